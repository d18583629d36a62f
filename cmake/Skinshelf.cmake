# skinshelf_library(<name> [DEPS <targets...>])
# A static library of every .cpp in the calling folder; its headers are included as
# "<folder>/<Header>.h" from the source root.
function(skinshelf_library name)
  cmake_parse_arguments(ARG "" "" "DEPS;PRIVATE_DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT sources)
    message(STATUS "${name}: no sources yet")
    return()
  endif()
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARG_DEPS} PRIVATE ${ARG_PRIVATE_DEPS})
endfunction()

# skinshelf_test(<name> [SYSTEM_GRAPHICS] [DEPS <targets...>] [ENV <VAR=value...>])
# One GoogleTest program of every .cpp in the calling folder, registered with CTest; ENV adds
# VAR=value pairs to its environment.
# SYSTEM_GRAPHICS: the tests drive OpenGL, SDL and fontconfig, whose drivers keep process-long
# caches that the leak checker would report; leak checks are off for them (ASan stays on).
function(skinshelf_test name)
  cmake_parse_arguments(ARG "SYSTEM_GRAPHICS" "" "DEPS;ENV" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT sources)
    message(STATUS "${name}: no tests yet")
    return()
  endif()
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} skinshelf_testsupport GTest::gtest GTest::gtest_main GTest::gmock)
  target_compile_definitions(${name} PRIVATE
    SKINSHELF_SOURCE_DIR="${CMAKE_SOURCE_DIR}" SKINSHELF_BINARY_DIR="${CMAKE_BINARY_DIR}")
  if(ARG_SYSTEM_GRAPHICS)
    target_sources(${name} PRIVATE ${CMAKE_SOURCE_DIR}/tests/support/NoLeakCheck.cpp)
  endif()
  # The rest of the environment is set by the program itself (tests/support/TestEnvironment.cpp).
  string(JOIN " " environment ${ARG_ENV})
  target_sources(${name} PRIVATE ${CMAKE_SOURCE_DIR}/tests/support/TestEnvironment.cpp)
  target_compile_definitions(${name} PRIVATE SKINSHELF_TEST_ENVIRONMENT="${environment}")
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST
    PROPERTIES ENVIRONMENT "SKINSHELF_RESOURCES=${CMAKE_BINARY_DIR}/resources")
endfunction()

# skinshelf_strict_warnings(<target>)
# -Wshadow and -Wconversion on one of the product's own targets, when SKINSHELF_STRICT_WARNINGS
# is on. Tests, benchmarks and fuzzers keep the project's usual warnings.
function(skinshelf_strict_warnings target)
  if(SKINSHELF_STRICT_WARNINGS)
    target_compile_options(${target} PRIVATE -Wshadow -Wconversion)
    # CI's sanitizer build makes them errors, so a new one cannot land unseen.
    if(SKINSHELF_STRICT_ERRORS)
      target_compile_options(${target} PRIVATE -Werror=shadow -Werror=conversion)
    endif()
  endif()
endfunction()

# skinshelf_strict_warnings_under(<folder> [EXCEPT <folders...>])
# skinshelf_strict_warnings on every library and program declared in <folder> and the folders
# below it, except those under an EXCEPT folder; called once every folder is added, so a new
# library or program is covered without a line of its own.
function(skinshelf_strict_warnings_under folder)
  cmake_parse_arguments(ARG "" "" "EXCEPT" ${ARGN})
  foreach(skipped IN LISTS ARG_EXCEPT)
    cmake_path(ABSOLUTE_PATH skipped BASE_DIRECTORY ${CMAKE_SOURCE_DIR} NORMALIZE)
    cmake_path(IS_PREFIX skipped ${folder} NORMALIZE under_skipped)
    if(under_skipped)
      return()
    endif()
  endforeach()
  get_property(targets DIRECTORY ${folder} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    if(type MATCHES "^(STATIC_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY|OBJECT_LIBRARY|EXECUTABLE)$")
      skinshelf_strict_warnings(${target})
    endif()
  endforeach()
  get_property(subfolders DIRECTORY ${folder} PROPERTY SUBDIRECTORIES)
  foreach(subfolder IN LISTS subfolders)
    skinshelf_strict_warnings_under(${subfolder} EXCEPT ${ARG_EXCEPT})
  endforeach()
endfunction()
