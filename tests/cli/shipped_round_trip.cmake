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
# The metadata file beside the database comes back byte for byte too.
string(REGEX REPLACE "\\.tvd$" ".tvm" metadata ${DATABASE})
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${metadata} ${WORK}/shipped-rebuilt.tvm
  RESULT_VARIABLE metadataDifferent)
if(NOT metadataDifferent EQUAL 0)
  message(FATAL_ERROR "the rebuilt metadata differs from ${metadata}")
endif()
