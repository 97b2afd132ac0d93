# Configures the sources as on a machine without Qt 6 and checks that the
# configure run says, once, that the desktop program is left out and which
# packages bring it back, and that the command line is still built.
# Arguments: SOURCE_DIR, WORK_DIR.
# SPDX-FileCopyrightText: 2026 The KestuConvert developers
# SPDX-License-Identifier: GPL-3.0-or-later
file(REMOVE_RECURSE "${WORK_DIR}")
execute_process(COMMAND ${CMAKE_COMMAND} -S "${SOURCE_DIR}" -B "${WORK_DIR}"
    -DCMAKE_DISABLE_FIND_PACKAGE_Qt6=ON -DKESTU_BENCH=OFF
  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE errors)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "configure without Qt failed:\n${output}${errors}")
endif()
string(REGEX MATCHALL "[^\n]*qt6-base-dev[^\n]*" notes "${output}${errors}")
list(LENGTH notes count)
if(NOT count EQUAL 1)
  message(FATAL_ERROR "expected one message naming qt6-base-dev, found ${count}:\n${output}${errors}")
endif()
if(NOT notes MATCHES "tovix" OR NOT notes MATCHES "qt6-svg-dev")
  message(FATAL_ERROR "the message does not name the program and both packages: ${notes}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} --build "${WORK_DIR}" --target help OUTPUT_VARIABLE targets)
if(NOT targets MATCHES "\\.\\.\\. tovix-cli\n" OR targets MATCHES "\\.\\.\\. tovix\n")
  message(FATAL_ERROR "without Qt the build must hold tovix-cli and not tovix:\n${targets}")
endif()
file(REMOVE_RECURSE "${WORK_DIR}")
