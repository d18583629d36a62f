# The real app in its window loop, each case in fresh processes: the program's own set-up and
# loop (App, WindowLoop) are built in.
add_library(bench_frames_app OBJECT ${CMAKE_SOURCE_DIR}/programs/skinshelf/App.cpp
                                    ${CMAKE_SOURCE_DIR}/programs/skinshelf/AppOptions.cpp
                                    ${CMAKE_SOURCE_DIR}/programs/skinshelf/PictureArguments.cpp ${CMAKE_SOURCE_DIR}/programs/skinshelf/CapeArguments.cpp
                                    ${CMAKE_SOURCE_DIR}/programs/skinshelf/TerminationSignals.cpp
                                    ${CMAKE_SOURCE_DIR}/programs/skinshelf/WindowLoop.cpp
                                    ${CMAKE_SOURCE_DIR}/programs/skinshelf/WindowScreenshot.cpp
                                    ${CMAKE_SOURCE_DIR}/programs/skinshelf/SingleInstance.cpp)
target_include_directories(bench_frames_app PRIVATE ${CMAKE_SOURCE_DIR})
target_link_libraries(bench_frames_app PUBLIC skinshelf_scenes skinshelf_player skinshelf_services skinshelf_services_desktop
                                              skinshelf_render_gl skinshelf_window)
add_dependencies(bench_frames_app skinshelf_resources)
set(bench_frames_DEPS bench_frames_app PkgConfig::EPOXY PkgConfig::SDL2 skinshelf_scenes skinshelf_player skinshelf_services skinshelf_services_desktop skinshelf_render_gl
    skinshelf_window)
