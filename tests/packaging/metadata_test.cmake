# Installs the build into a fresh prefix and validates what the software
# centres and the menus read there: the AppStream metainfo with
# appstreamcli (without network) and every desktop entry with
# desktop-file-validate.
# Arguments: BUILD_DIR, WORK_DIR, APP_ID, VERSION, HOMEPAGE.
# SPDX-FileCopyrightText: 2026 The KestuConvert developers
# SPDX-License-Identifier: GPL-3.0-or-later
find_program(APPSTREAMCLI appstreamcli)
find_program(DESKTOP_FILE_VALIDATE desktop-file-validate)
if(NOT APPSTREAMCLI OR NOT DESKTOP_FILE_VALIDATE)
  message(STATUS "skipped: appstreamcli (appstream) or desktop-file-validate (desktop-file-utils) missing")
  cmake_language(EXIT 77)
endif()

set(prefix "${WORK_DIR}/prefix")
file(REMOVE_RECURSE "${WORK_DIR}")
execute_process(COMMAND ${CMAKE_COMMAND} --install "${BUILD_DIR}" --prefix "${prefix}"
  RESULT_VARIABLE result OUTPUT_QUIET ERROR_VARIABLE errors)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cmake --install failed:\n${errors}")
endif()

set(metainfo "${prefix}/share/metainfo/${APP_ID}.metainfo.xml")
set(desktop "${prefix}/share/applications/${APP_ID}.desktop")
foreach(file IN ITEMS "${metainfo}" "${desktop}")
  if(NOT EXISTS "${file}")
    message(FATAL_ERROR "not installed: ${file}")
  endif()
endforeach()

execute_process(COMMAND "${APPSTREAMCLI}" validate --no-net "${metainfo}"
  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "appstreamcli validate failed:\n${output}")
endif()

# The metainfo names the desktop entry it launches, the licence, and the
# release of this build.
file(READ "${metainfo}" text)
foreach(pattern IN ITEMS
    "<id>${APP_ID}</id>"
    "<launchable type=\"desktop-id\">${APP_ID}.desktop</launchable>"
    "<project_license>GPL-3.0-or-later</project_license>"
    "<release version=\"${VERSION}\""
    "<url type=\"homepage\">${HOMEPAGE}</url>")
  string(FIND "${text}" "${pattern}" at)
  if(at LESS 0)
    message(FATAL_ERROR "the metainfo lacks ${pattern}")
  endif()
endforeach()

# Every text a software centre shows comes in German, French and Spanish
# too: the name, the summary, each paragraph and item of the description,
# and keywords.
string(REGEX MATCH "<description>.*</description>" description "${text}")
string(REGEX REPLACE "<releases>.*" "" description "${description}")
foreach(element IN ITEMS name summary p li)
  if(element STREQUAL "p" OR element STREQUAL "li")
    string(REGEX MATCHALL "<${element}>" original "${description}")
  else()
    string(REGEX MATCHALL "<${element}>" original "${text}")
  endif()
  list(LENGTH original expected)
  foreach(language IN ITEMS de fr es)
    string(REGEX MATCHALL "<${element} xml:lang=\"${language}\">" translated "${text}")
    list(LENGTH translated count)
    if(NOT count EQUAL expected)
      message(FATAL_ERROR "the metainfo has ${expected} <${element}> but ${count} in ${language}")
    endif()
  endforeach()
endforeach()
foreach(language IN ITEMS de fr es)
  if(NOT text MATCHES "<keyword xml:lang=\"${language}\">")
    message(FATAL_ERROR "the metainfo has no keywords in ${language}")
  endif()
endforeach()

# The software centre files the program under the categories the menus do.
file(READ "${desktop}" entry_text)
string(REGEX MATCH "\nCategories=([^\n]*)" categories_line "${entry_text}")
string(REGEX REPLACE ";$" "" desktop_categories "${CMAKE_MATCH_1}")
string(REGEX MATCHALL "<category>[^<]*</category>" metainfo_categories "${text}")
string(REGEX REPLACE "</?category>" "" metainfo_categories "${metainfo_categories}")
if(NOT desktop_categories STREQUAL metainfo_categories)
  message(FATAL_ERROR "categories differ: desktop entry ${desktop_categories}, metainfo ${metainfo_categories}")
endif()

file(GLOB_RECURSE entries "${prefix}/*.desktop")
list(LENGTH entries count)
if(count EQUAL 0)
  message(FATAL_ERROR "no desktop entry installed")
endif()
foreach(entry IN LISTS entries)
  execute_process(COMMAND "${DESKTOP_FILE_VALIDATE}" "${entry}"
    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(NOT result EQUAL 0 OR output MATCHES "error:")
    message(FATAL_ERROR "desktop-file-validate refused ${entry}:\n${output}")
  endif()
endforeach()
message(STATUS "validated ${metainfo} and ${count} desktop entries")
