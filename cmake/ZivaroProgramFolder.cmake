# Every program lands in one folder, with the dictionaries in img/ beside them,
# so that each finds its data the way the installed program does.
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)
set(ZIVARO_PROGRAM_DIR ${CMAKE_RUNTIME_OUTPUT_DIRECTORY})

# zivaro_reads_program_folder(TARGET): TARGET is a test or benchmark that reads
# the real generated data; it learns the folder as ZIVARO_PROGRAM_DIR and is
# built after the data.
function(zivaro_reads_program_folder target)
  target_compile_definitions(${target} PRIVATE ZIVARO_PROGRAM_DIR="${ZIVARO_PROGRAM_DIR}")
  add_dependencies(${target} dictionary_files)
endfunction()
