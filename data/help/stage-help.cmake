# Copies the help sources into the folder the help compiler works in, with the
# version filled in and turned from UTF-8 into GBK: help viewers read the
# contents and index in the code page of the help file's language, and the
# pages say so in their charset.
#
#   cmake -DSOURCE_DIR=... -DSTAGE_DIR=... -DZIVARO_VERSION_TEXT=... -P stage-help.cmake
include(${CMAKE_CURRENT_LIST_DIR}/help-files.cmake)
zivaro_help_files(${SOURCE_DIR}/zivaro.hhp files)

file(MAKE_DIRECTORY ${STAGE_DIR})
foreach(name IN LISTS files)
  file(READ ${SOURCE_DIR}/${name} text)
  string(CONFIGURE "${text}" text @ONLY)
  string(REPLACE "charset=utf-8" "charset=gb2312" text "${text}")
  file(WRITE ${STAGE_DIR}/${name}.utf-8 "${text}")
  execute_process(
    COMMAND iconv -f UTF-8 -t CP936 ${STAGE_DIR}/${name}.utf-8
    OUTPUT_FILE ${STAGE_DIR}/${name}
    ERROR_VARIABLE problem
    RESULT_VARIABLE result)
  file(REMOVE ${STAGE_DIR}/${name}.utf-8)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "help page ${name} cannot be written in GBK: ${problem}")
  endif()
endforeach()
