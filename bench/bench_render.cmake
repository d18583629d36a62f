# The real app's scenes through the window path: the program's own set-up (App) is built in.
add_library(bench_render_app OBJECT ${CMAKE_SOURCE_DIR}/programs/skinshelf/App.cpp
                                    ${CMAKE_SOURCE_DIR}/programs/skinshelf/AppOptions.cpp
                                    ${CMAKE_SOURCE_DIR}/programs/skinshelf/PictureArguments.cpp ${CMAKE_SOURCE_DIR}/programs/skinshelf/CapeArguments.cpp)
target_include_directories(bench_render_app PRIVATE ${CMAKE_SOURCE_DIR})
target_link_libraries(bench_render_app PUBLIC skinshelf_scenes skinshelf_player skinshelf_services skinshelf_services_desktop)
add_dependencies(bench_render_app skinshelf_resources)
set(bench_render_DEPS bench_render_app skinshelf_scenes skinshelf_player skinshelf_services skinshelf_services_desktop skinshelf_render_gl
    skinshelf_window PkgConfig::EPOXY)
