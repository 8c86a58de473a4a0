# How the tests are built and run: GoogleTest programs, windows on Qt's
# offscreen platform or on a private X server, and fuzz targets.
enable_testing()
if(CMAKE_CROSSCOMPILING)
  # Debian ships GoogleTest built for the build machine only: a cross build
  # compiles its sources (libgtest-dev) for the target.
  set(ZIVARO_GTEST_SOURCE_DIR /usr/src/googletest/googletest CACHE PATH "GoogleTest's sources, for cross builds")
  # It names its targets GTest::gtest and GTest::gtest_main itself.
  add_subdirectory(${ZIVARO_GTEST_SOURCE_DIR} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL SYSTEM)
else()
  find_package(GTest REQUIRED)
endif()
include(GoogleTest)

# zivaro_unit_test(NAME SOURCES source... [LIBRARIES library...] [PROPERTIES property value...]):
# a GoogleTest program with GoogleTest's own main, each of its tests a ctest
# test. PROPERTIES go to every discovered test (LABELS, TIMEOUT, ...).
function(zivaro_unit_test name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;LIBRARIES;PROPERTIES")
  if(NOT arg_SOURCES OR arg_UNPARSED_ARGUMENTS)
    message(FATAL_ERROR "zivaro_unit_test(${name}): give SOURCES, and nothing but LIBRARIES and PROPERTIES besides")
  endif()
  add_executable(${name} ${arg_SOURCES})
  target_link_libraries(${name} PRIVATE ${arg_LIBRARIES} GTest::gtest_main)
  if(CMAKE_CROSSCOMPILING)
    # Each start of the emulator costs time: the program runs once, as one test.
    add_test(NAME ${name} COMMAND ${name})
    if(arg_PROPERTIES)
      set_tests_properties(${name} PROPERTIES ${arg_PROPERTIES})
    endif()
    return()
  endif()
  # Programs that read a whole dictionary list their tests slowly on a busy machine.
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES ${arg_PROPERTIES})
endfunction()

# zivaro_offscreen_test(NAME SOURCE... [PROPERTIES property value...]): a test
# program with widgets on Qt's offscreen platform, which needs no display. Link
# what it tests to NAME.
function(zivaro_offscreen_test name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "PROPERTIES")
  add_executable(${name} ${arg_UNPARSED_ARGUMENTS})
  target_link_libraries(${name} PRIVATE zivaro_platform_testing zivaro_qt_test_main)
  gtest_discover_tests(${name} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" ${arg_PROPERTIES} DISCOVERY_TIMEOUT 60)
endfunction()

# zivaro_x_server_test(NAME COMMAND...): runs COMMAND on a private Xvfb server
# (label "xvfb"), for tests that need a real window system.
function(zivaro_x_server_test name)
  add_test(NAME ${name} COMMAND ${PROJECT_SOURCE_DIR}/scripts/with-xvfb ${ARGN})
  set_tests_properties(${name} PROPERTIES LABELS xvfb ENVIRONMENT "QT_QPA_PLATFORM=xcb" TIMEOUT 180)
endfunction()

# zivaro_fuzzed_library(TARGET): the fuzz targets explore TARGET's code, so a
# fuzzing build compiles it with libFuzzer's coverage. The tests and the
# literal references, built alongside in the same sanitized build, are left
# without: its bookkeeping would slow them several times over for nothing.
function(zivaro_fuzzed_library target)
  if(ZIVARO_FUZZ)
    target_compile_options(${target} PRIVATE -fsanitize=fuzzer-no-link)
  endif()
endfunction()

# zivaro_fuzzer(NAME SOURCE LIBRARY...): a libFuzzer target, run by ctest for a
# bounded time (label "fuzz") from its seed corpus in tests/fuzz-corpus/NAME.
set(ZIVARO_FUZZ_SECONDS 60 CACHE STRING "How long ctest runs each fuzz target")
if(ZIVARO_FUZZ)
  add_custom_target(fuzzers)
endif()
function(zivaro_fuzzer name source)
  if(NOT ZIVARO_FUZZ)
    return()
  endif()
  add_executable(${name} ${source})
  target_link_libraries(${name} PRIVATE ${ARGN})
  target_compile_options(${name} PRIVATE -fsanitize=fuzzer-no-link)
  target_link_options(${name} PRIVATE -fsanitize=fuzzer)
  add_dependencies(fuzzers ${name})
  add_test(NAME ${name} COMMAND ${PROJECT_SOURCE_DIR}/scripts/fuzz ${CMAKE_BINARY_DIR} ${ZIVARO_FUZZ_SECONDS} ${name})
  set_tests_properties(${name} PROPERTIES LABELS fuzz TIMEOUT 600)
endfunction()
