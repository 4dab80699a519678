# Warnings and sanitizers for our own targets only.
option(DELVARIN_WERROR "Treat warnings in our own targets as errors" OFF)
add_library(project_warnings INTERFACE)
target_compile_options(project_warnings INTERFACE -Wall -Wextra -ffp-contract=off)
if(DELVARIN_WERROR)
  target_compile_options(project_warnings INTERFACE -Werror)
endif()
target_include_directories(project_warnings INTERFACE ${PROJECT_SOURCE_DIR})

# Debug sections are compressed: a build tree with its many test executables stays a few hundred
# megabytes rather than gigabytes, and debuggers still read every line.
include(CheckCXXSourceCompiles)
set(CMAKE_REQUIRED_FLAGS "-gz")
set(CMAKE_REQUIRED_LINK_OPTIONS "-gz")
check_cxx_source_compiles("int main() { return 0; }" DELVARIN_HAS_GZ)
unset(CMAKE_REQUIRED_FLAGS)
unset(CMAKE_REQUIRED_LINK_OPTIONS)
if(DELVARIN_HAS_GZ)
  add_compile_options(-gz)
  add_link_options(-gz)
endif()

# The sanitizer build links the engine and the game as shared libraries: each of its thirty-odd
# test executables would otherwise carry its own instrumented copy of them, 13 GB for the tree.
if(DELVARIN_SANITIZE)
  set(DELVARIN_LIBRARY_KIND SHARED)
else()
  set(DELVARIN_LIBRARY_KIND STATIC)
endif()

if(DELVARIN_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()
# The fuzz build (clang only): everything carries the fuzzer's coverage hooks and both sanitizers; the
# fuzz targets alone link the fuzzer's own main. Clang's function-type check trips over coroutines.
if(DELVARIN_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    message(FATAL_ERROR "DELVARIN_FUZZ needs clang (CXX=clang++)")
  endif()
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize=function
                      -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()
if(DELVARIN_TSAN)
  add_compile_options(-fsanitize=thread -fno-omit-frame-pointer)
  add_link_options(-fsanitize=thread)
endif()

# A case's time limit: the sanitizer builds (unoptimised, instrumented) run the same cases many times slower.
if(DELVARIN_SANITIZE OR DELVARIN_TSAN)
  set(DELVARIN_TEST_TIMEOUT 300)
else()
  set(DELVARIN_TEST_TIMEOUT 60)
endif()

# One test executable per top-level source folder; every case is listed by ctest.
function(delvarin_add_test name)
  cmake_parse_arguments(ARG "" "LABEL" "SRCS;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SRCS})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} eng_testing project_warnings GTest::gmock GTest::gtest_main)
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST PROPERTIES TIMEOUT ${DELVARIN_TEST_TIMEOUT} LABELS "${ARG_LABEL}")
endfunction()
