# Warnings, and the instrumented builds: sanitizers for the test suite, libFuzzer
# for the fuzz targets (whose coverage only the code they explore takes:
# zivaro_fuzzed_library in ZivaroTesting.cmake).
option(ZIVARO_WERROR "Treat compiler warnings as errors" OFF)
option(ZIVARO_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
option(ZIVARO_FUZZ "Build the fuzz targets (needs clang; implies the sanitizers)" OFF)

add_compile_options(-Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wno-sign-conversion)
if(ZIVARO_WERROR)
  add_compile_options(-Werror)
endif()
if(ZIVARO_SANITIZE OR ZIVARO_FUZZ)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=all)
  add_link_options(-fsanitize=address,undefined)
  add_compile_definitions(ZIVARO_SANITIZED=1)
  # GCC 12's maybe-uninitialized analysis misfires inside the standard library
  # (std::regex, std::function) once the sanitizers instrument it; the plain
  # build keeps the warning.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    add_compile_options(-Wno-maybe-uninitialized)
  endif()
else()
  add_compile_definitions(ZIVARO_SANITIZED=0)
  # The hardening Debian builds its packages with (dpkg-buildflags): checked
  # buffer functions, a guarded stack, relocations read-only from the start.
  add_compile_options(-fstack-protector-strong)
  add_compile_definitions($<$<NOT:$<CONFIG:Debug>>:_FORTIFY_SOURCE=2>)
  # Windows programs have no ELF relocations to protect; MinGW's stack guard
  # and checked functions live in libssp, which the flag links.
  if(WIN32)
    add_link_options(-fstack-protector-strong)
  else()
    add_link_options(LINKER:-z,relro,-z,now)
  endif()
endif()
