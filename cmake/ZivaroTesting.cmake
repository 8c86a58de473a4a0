# How the tests are built and run: GoogleTest programs, windows on Qt's
# offscreen platform or on a private X server, and fuzz targets.
enable_testing()
find_package(GTest REQUIRED)
include(GoogleTest)

# zivaro_offscreen_test(NAME SOURCE...): a test program with widgets on Qt's
# offscreen platform, which needs no display. Link what it tests to NAME.
function(zivaro_offscreen_test name)
  add_executable(${name} ${ARGN})
  target_link_libraries(${name} PRIVATE zivaro_platform_testing zivaro_qt_test_main)
  gtest_discover_tests(${name} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" DISCOVERY_TIMEOUT 60)
endfunction()

# zivaro_x_server_test(NAME COMMAND...): runs COMMAND on a private Xvfb server
# (label "xvfb"), for tests that need a real window system.
function(zivaro_x_server_test name)
  add_test(NAME ${name} COMMAND ${PROJECT_SOURCE_DIR}/scripts/with-xvfb ${ARGN})
  set_tests_properties(${name} PROPERTIES LABELS xvfb ENVIRONMENT "QT_QPA_PLATFORM=xcb" TIMEOUT 180)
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
  target_link_options(${name} PRIVATE -fsanitize=fuzzer)
  add_dependencies(fuzzers ${name})
  add_test(NAME ${name} COMMAND ${PROJECT_SOURCE_DIR}/scripts/fuzz ${CMAKE_BINARY_DIR} ${ZIVARO_FUZZ_SECONDS} ${name})
  set_tests_properties(${name} PROPERTIES LABELS fuzz TIMEOUT 600)
endfunction()
