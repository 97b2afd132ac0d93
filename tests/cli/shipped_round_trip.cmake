# Dumps the shipped database to its source form and builds that again: the
# bytes must come back unchanged. Run by CTest with CLI, DATABASE and WORK set.
# SPDX-FileCopyrightText: 2026 The KestuConvert developers
# SPDX-License-Identifier: GPL-3.0-or-later
execute_process(COMMAND ${CLI} db dump ${DATABASE}
  OUTPUT_FILE ${WORK}/shipped-dump.tvs RESULT_VARIABLE dumped)
if(NOT dumped EQUAL 0)
  message(FATAL_ERROR "db dump ${DATABASE} failed: ${dumped}")
endif()
execute_process(COMMAND ${CLI} db build ${WORK}/shipped-dump.tvs ${WORK}/shipped-rebuilt.tvd
  RESULT_VARIABLE built)
if(NOT built EQUAL 0)
  message(FATAL_ERROR "db build of the dump failed: ${built}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${DATABASE} ${WORK}/shipped-rebuilt.tvd
  RESULT_VARIABLE different)
if(NOT different EQUAL 0)
  message(FATAL_ERROR "the rebuilt dump differs from ${DATABASE}")
endif()
# The files beside the database (its metadata, the forms of its names, its
# completion names) come back byte for byte too.
foreach(extension tvm tvn tvc)
  string(REGEX REPLACE "\\.tvd$" ".${extension}" beside ${DATABASE})
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${beside} ${WORK}/shipped-rebuilt.${extension}
    RESULT_VARIABLE besideDifferent)
  if(NOT besideDifferent EQUAL 0)
    message(FATAL_ERROR "the rebuilt .${extension} file differs from ${beside}")
  endif()
endforeach()
