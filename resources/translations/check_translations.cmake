# Fails when a translation lacks a text of the program: each .ts file is
# brought up to date on a copy, from the same sources lupdate reads, and the
# copy must have no unfinished entry.
# cmake -DLUPDATE=... -DLRELEASE=... -DSOURCES_LIST=... -DINCLUDE=src -DWORK=... -DTS_FILES="a.ts;b.ts" -P check_translations.cmake
# SPDX-FileCopyrightText: 2026 The KestuConvert developers
# SPDX-License-Identifier: GPL-3.0-or-later
file(MAKE_DIRECTORY ${WORK})
set(failures "")
foreach(ts IN LISTS TS_FILES)
  get_filename_component(name ${ts} NAME)
  set(copy ${WORK}/${name})
  configure_file(${ts} ${copy} COPYONLY)
  execute_process(COMMAND ${LUPDATE} -silent -locations none -no-obsolete -I ${INCLUDE} @${SOURCES_LIST} -ts ${copy}
                  RESULT_VARIABLE status ERROR_VARIABLE errors)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "lupdate failed on ${name}: ${errors}")
  endif()
  file(READ ${copy} text)
  # Entities and other semicolons would split the list below.
  string(REPLACE "&amp;" "&" text "${text}")
  string(REPLACE "&quot;" "\"" text "${text}")
  string(REPLACE "&apos;" "'" text "${text}")
  string(REPLACE "&lt;" "<" text "${text}")
  string(REPLACE "&gt;" ">" text "${text}")
  string(REPLACE ";" "," text "${text}")
  string(REGEX MATCHALL "<source>[^<]*</source>[ \n]*<translation type=\"unfinished\"" unfinished "${text}")
  foreach(entry IN LISTS unfinished)
    string(REGEX REPLACE "<source>([^<]*)</source>.*" "\\1" source "${entry}")
    string(APPEND failures "\n  ${name}: ${source}")
  endforeach()
  execute_process(COMMAND ${LRELEASE} ${copy} -qm ${WORK}/${name}.qm
                  RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE errors)
  if(NOT status EQUAL 0 OR NOT output MATCHES "finished and 0 unfinished")
    string(APPEND failures "\n  ${name}: ${output}${errors}")
  endif()
endforeach()
if(failures)
  message(FATAL_ERROR "Texts without a translation:${failures}")
endif()
