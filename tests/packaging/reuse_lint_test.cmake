# Runs `reuse lint` on the source tree: every file must name its copyright
# and licence, in its own first lines or through .reuse/dep5. The licence
# texts are not copied into LICENSES/ (COPYING says where they are), so the
# one complaint accepted is that of those missing texts.
# Skipped (status 77) without reuse, or outside a git checkout, where the
# build folders would be linted too.
# Arguments: SOURCE_DIR.
# SPDX-FileCopyrightText: 2026 The KestuConvert developers
# SPDX-License-Identifier: GPL-3.0-or-later
find_program(REUSE reuse)
if(NOT REUSE)
  message(STATUS "skipped: reuse is not installed")
  cmake_language(EXIT 77)
endif()
if(NOT EXISTS "${SOURCE_DIR}/.git")
  message(STATUS "skipped: ${SOURCE_DIR} is not a git checkout")
  cmake_language(EXIT 77)
endif()
execute_process(COMMAND "${REUSE}" --root "${SOURCE_DIR}" lint
  OUTPUT_VARIABLE output ERROR_VARIABLE output RESULT_VARIABLE result)

# The summary lists each kind of problem, empty where there is none.
foreach(kind IN ITEMS "Bad licenses" "Deprecated licenses" "Licenses without file extension" "Unused licenses")
  if(NOT output MATCHES "\n\\* ${kind}:\n")
    message(FATAL_ERROR "reuse lint reports ${kind}:\n${output}")
  endif()
endforeach()
if(NOT output MATCHES "\n\\* Read errors: 0\n")
  message(FATAL_ERROR "reuse lint could not read every file:\n${output}")
endif()
foreach(kind IN ITEMS copyright license)
  if(NOT output MATCHES "\n\\* Files with ${kind} information: ([0-9]+) / ([0-9]+)\n"
     OR NOT CMAKE_MATCH_1 EQUAL CMAKE_MATCH_2)
    message(FATAL_ERROR "reuse lint finds files without ${kind} information:\n${output}")
  endif()
endforeach()
# Only the texts of the licences the project uses may be missing.
if(output MATCHES "\n\\* Missing licenses: ([^\n]*)\n")
  string(REPLACE ", " ";" missing "${CMAKE_MATCH_1}")
  list(REMOVE_ITEM missing GPL-3.0-or-later FSFAP)
  if(missing)
    message(FATAL_ERROR "reuse lint finds licences no file should use: ${missing}\n${output}")
  endif()
endif()
message(STATUS "reuse lint: every file names its copyright and licence")
