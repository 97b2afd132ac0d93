# A database of one unit with many names and a long abbreviation text lists to
# hundreds of megabytes; `list`, `units` and `find` must still run in a
# small, fixed amount of memory. Run by CTest with CLI and WORK set.
# SPDX-FileCopyrightText: 2026 The KestuConvert developers
# SPDX-License-Identifier: GPL-3.0-or-later
set(names "n0")
foreach(i RANGE 1 20000)
  string(APPEND names "|n${i}")
endforeach()
string(REPEAT "a" 20000 abbreviation)
file(WRITE ${WORK}/many-names.tvs
  "[category]\nname = Many\ndescription = One unit of many names.\n\n"
  "[unit]\nnames = ${names}\nabbreviations = \" ${abbreviation}\"\nfactor = 1\nbase = 1\n")
execute_process(COMMAND ${CLI} db build ${WORK}/many-names.tvs ${WORK}/many-names.tvd RESULT_VARIABLE built)
if(NOT built EQUAL 0)
  message(FATAL_ERROR "db build of the many-names database failed: ${built}")
endif()
# 200 MiB of address space: the listing is about 400 MB of text.
foreach(command "list" "units --tsv" "find n1")
  execute_process(
    COMMAND sh -c "ulimit -v 204800 && exec \"$0\" --database \"$1\" --user none ${command} | wc -c"
            ${CLI} ${WORK}/many-names.tvd
    OUTPUT_VARIABLE bytes RESULT_VARIABLE status ERROR_VARIABLE errors)
  string(STRIP "${bytes}" bytes)
  if(NOT status EQUAL 0 OR bytes LESS 100000)
    message(FATAL_ERROR "${command} under a 200 MiB limit: status ${status}, ${bytes} bytes, ${errors}")
  endif()
  message(STATUS "${command}: ${bytes} bytes")
endforeach()
