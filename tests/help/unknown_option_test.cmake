# The desktop program refuses an unknown option with its usage line and status 2 before it needs a display.
# SPDX-FileCopyrightText: 2026 The KestuConvert developers
# SPDX-License-Identifier: GPL-3.0-or-later
# cmake -DTOVIX=... -P unknown_option_test.cmake
unset(ENV{DISPLAY})
unset(ENV{WAYLAND_DISPLAY})
unset(ENV{QT_QPA_PLATFORM})
set(failures "")
foreach(arguments "--bogus" "-platform;offscreen;--bogus" "--convert" "-style=Fusion;-x")
  execute_process(COMMAND ${TOVIX} ${arguments} RESULT_VARIABLE status
                  OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 20)
  if(NOT status STREQUAL "2" OR NOT out STREQUAL "" OR NOT err MATCHES "^tovix: [^\n]+\nUsage: tovix [^\n]+\n$")
    string(APPEND failures "\n  tovix ${arguments}: status ${status}, output '${out}', errors '${err}'")
  endif()
endforeach()
if(failures)
  message(FATAL_ERROR "Unknown options were not refused as they should be:${failures}")
endif()
