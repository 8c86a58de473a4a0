# The system a build is for, and the programs the build runs on its own machine.

# Where the system is reached, the code keeps a file of each pair side by side,
# NAME_posix.cpp and NAME_windows.cpp; a target takes NAME_${ZIVARO_SYSTEM_SIDE}.cpp.
if(WIN32)
  set(ZIVARO_SYSTEM_SIDE windows)
else()
  set(ZIVARO_SYSTEM_SIDE posix)
endif()

# Programs the build runs (the code page 936 table generator, the dictionary
# compiler) must run on the build machine. A native build exports them to
# host-tools.cmake in its build folder; a cross build imports them from there
# (ZIVARO_HOST_TOOLS). A native build may import them too: the sanitized build
# runs the plain build's generators, which write the same files many times
# faster than instrumented ones. Either way the build calls them host::NAME.
set(ZIVARO_HOST_TOOLS "" CACHE FILEPATH "host-tools.cmake of a native build of this source, whose generators this build runs")
if(CMAKE_CROSSCOMPILING AND NOT EXISTS "${ZIVARO_HOST_TOOLS}")
  message(FATAL_ERROR "A cross build runs the generators of a native build: build one first and give its "
                      "host-tools.cmake as ZIVARO_HOST_TOOLS (got '${ZIVARO_HOST_TOOLS}')")
endif()
if(ZIVARO_HOST_TOOLS)
  include(${ZIVARO_HOST_TOOLS})
endif()

# zivaro_host_tool(TARGET): TARGET, built here, is a generator the build runs,
# unless the build imports that generator from another build.
function(zivaro_host_tool target)
  if(NOT TARGET host::${target})
    add_executable(host::${target} ALIAS ${target})
  endif()
  set_property(GLOBAL APPEND PROPERTY ZIVARO_HOST_TOOL_TARGETS ${target})
endfunction()

# Called last: writes what another build of the same source imports; a build
# that imports its generators exports none.
function(zivaro_export_host_tools)
  if(NOT ZIVARO_HOST_TOOLS)
    get_property(targets GLOBAL PROPERTY ZIVARO_HOST_TOOL_TARGETS)
    export(TARGETS ${targets} NAMESPACE host:: FILE ${PROJECT_BINARY_DIR}/host-tools.cmake)
  endif()
endfunction()
