# The header-only libraries the command-line tool uses: CLI11 and nlohmann-json.
# Debian's CMake packages for them name /usr/include, whose C library headers a
# cross compiler must never see, so a cross build copies just their folders
# and includes the copy.
function(zivaro_header_library target package folder)
  if(TARGET ${target})
    return()
  endif()
  if(NOT CMAKE_CROSSCOMPILING)
    find_package(${package} REQUIRED)
    return()
  endif()
  set(copy ${CMAKE_BINARY_DIR}/header-libraries)
  if(NOT EXISTS /usr/include/${folder})
    message(FATAL_ERROR "${package}'s headers are not in /usr/include/${folder}")
  endif()
  file(COPY /usr/include/${folder} DESTINATION ${copy})
  add_library(${target} INTERFACE IMPORTED GLOBAL)
  set_target_properties(${target} PROPERTIES INTERFACE_INCLUDE_DIRECTORIES ${copy})
endfunction()
