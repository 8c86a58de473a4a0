# Cross-building the Qt-free part for 64-bit Windows with Debian's MinGW-w64
# (g++-mingw-w64-x86-64-posix: its threads are the ones std::thread needs).
# The programs are linked statically, so that they need only Windows' own
# libraries, and run on the build machine through Wine (the tests' emulator).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(ZIVARO_MINGW_PREFIX x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${ZIVARO_MINGW_PREFIX}-gcc-posix)
set(CMAKE_CXX_COMPILER ${ZIVARO_MINGW_PREFIX}-g++-posix)
set(CMAKE_RC_COMPILER ${ZIVARO_MINGW_PREFIX}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${ZIVARO_MINGW_PREFIX})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/../scripts/with-wine ${CMAKE_BINARY_DIR}/wine-prefix
    CACHE STRING "Runs the Windows programs on the build machine: Wine, in a prefix of the build's own")
