# The boot benchmark runs the program's own set-up (App), so App.cpp and AppOptions.cpp are built in,
# and it needs the packaged resources of this build (strings, thumbnails) to copy from.
add_library(bench_boot_app OBJECT ${CMAKE_SOURCE_DIR}/programs/skinshelf/App.cpp
                                  ${CMAKE_SOURCE_DIR}/programs/skinshelf/AppOptions.cpp
                                  ${CMAKE_SOURCE_DIR}/programs/skinshelf/PictureArguments.cpp ${CMAKE_SOURCE_DIR}/programs/skinshelf/CapeArguments.cpp)
target_include_directories(bench_boot_app PRIVATE ${CMAKE_SOURCE_DIR})
target_link_libraries(bench_boot_app PUBLIC skinshelf_scenes skinshelf_player skinshelf_services skinshelf_services_desktop)
add_dependencies(bench_boot_app skinshelf_resources)

# Every picture decode (engine::ImageCodec::Decode, called from Texture2D) goes through a counter
# in bench_boot.cpp, so the benchmark can tell which pictures reaching the menu decoded.
set(bench_boot_DEPS skinshelf_scenes skinshelf_player skinshelf_services skinshelf_services_desktop bench_boot_app
    "-Wl,--wrap=_ZN6engine10ImageCodec6DecodeESt4spanIKhLm18446744073709551615EEim")
