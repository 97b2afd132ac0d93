# Installs the build into a fresh prefix and checks that the installed
# programs, started from another directory, find the database, the help and
# the read-me, and that every file of the layout is in its place.
# Arguments: BUILD_DIR, WORK_DIR, PROBE (install_probe), CLI (tovix-cli),
# TRANSLATIONS (1 when the build makes the translations).
# SPDX-FileCopyrightText: 2026 The KestuConvert developers
# SPDX-License-Identifier: GPL-3.0-or-later
set(prefix "${WORK_DIR}/prefix dir")
set(elsewhere "${WORK_DIR}/elsewhere")
file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${elsewhere}")

execute_process(COMMAND ${CMAKE_COMMAND} --install "${BUILD_DIR}" --prefix "${prefix}"
  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cmake --install failed:\n${output}")
endif()

set(expected
  bin/tovix
  bin/tovix-cli
  share/kestuconvert/Tovix.tvd
  share/kestuconvert/Tovix.tvm
  share/kestuconvert/Tovix.tvn
  share/kestuconvert/Tovix.tvc
  share/kestuconvert/tovix.txt
  share/kestuconvert/help/contexts.txt
  share/kestuconvert/help/index.html
  share/kestuconvert/help/help.css
  share/applications/io.github.kestuconvert.KestuConvert.desktop
  share/metainfo/io.github.kestuconvert.KestuConvert.metainfo.xml
  share/icons/hicolor/scalable/apps/tovix.svg
  share/icons/hicolor/16x16/apps/tovix.png
  share/icons/hicolor/48x48/apps/tovix.png
  share/icons/hicolor/256x256/apps/tovix.png
  share/man/man1/tovix.1.gz
  share/man/man1/tovix-cli.1.gz
  share/doc/kestuconvert/copyright
  share/doc/kestuconvert/changelog.gz
  share/bash-completion/completions/tovix-cli
  share/zsh/site-functions/_tovix-cli
  share/fish/vendor_completions.d/tovix-cli.fish)
foreach(path IN LISTS expected)
  if(NOT EXISTS "${prefix}/${path}")
    message(FATAL_ERROR "not installed: ${path}")
  endif()
endforeach()

# Every topic the installed index names is installed too.
file(STRINGS "${prefix}/share/kestuconvert/help/contexts.txt" lines REGEX "^0x")
foreach(line IN LISTS lines)
  string(REGEX REPLACE "^[^\t]*\t" "" topic "${line}")
  if(NOT EXISTS "${prefix}/share/kestuconvert/help/${topic}")
    message(FATAL_ERROR "topic listed but not installed: ${topic}")
  endif()
endforeach()

# The probe, put where the installed programs are, finds what they find.
file(COPY "${PROBE}" DESTINATION "${prefix}/bin")
get_filename_component(probe_name "${PROBE}" NAME)
execute_process(COMMAND "${prefix}/bin/${probe_name}" WORKING_DIRECTORY "${elsewhere}"
  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE errors)
message(STATUS "${output}")
if(NOT result EQUAL 0)
  message(FATAL_ERROR "the installed tree is incomplete:\n${output}${errors}")
endif()
if(NOT output MATCHES "database ${prefix}/share/kestuconvert/Tovix.tvd")
  message(FATAL_ERROR "the database was not found in the installed tree:\n${output}")
endif()
if(NOT output MATCHES "help ${prefix}/share/kestuconvert/help")
  message(FATAL_ERROR "the help was not found in the installed tree:\n${output}")
endif()
if(TRANSLATIONS AND NOT output MATCHES "german &Umrechnen")
  message(FATAL_ERROR "the translations were not found in the installed tree:\n${output}")
endif()

# The installed command line loads the installed database from anywhere.
execute_process(COMMAND "${prefix}/bin/tovix-cli" 12 inch foot WORKING_DIRECTORY "${elsewhere}"
  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE errors)
if(NOT result EQUAL 0 OR NOT output MATCHES "^1 ")
  message(FATAL_ERROR "installed tovix-cli could not convert 12 inch to foot:\n${output}${errors}")
endif()

# Install Group & Icons in the installed tree, started from another
# directory: every item starts a file that exists, the program item the
# running executable. The probe stands in for tovix, whose code it runs.
function(check_program_group data_dirs expect_program_item)
  set(xdg "${WORK_DIR}/xdg")
  file(REMOVE_RECURSE "${xdg}")
  execute_process(COMMAND ${CMAKE_COMMAND} -E env
      "XDG_DATA_HOME=${xdg}/data" "XDG_CONFIG_HOME=${xdg}/config" "XDG_DATA_DIRS=${data_dirs}"
      "${prefix}/bin/${probe_name}" program-group
    WORKING_DIRECTORY "${elsewhere}" RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE errors)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "Install Group & Icons failed in the installed tree:\n${output}${errors}")
  endif()
  file(GLOB items "${xdg}/data/applications/*.desktop")
  set(program_item OFF)
  foreach(item IN LISTS items)
    file(STRINGS "${item}" exec REGEX "^Exec=")
    string(REGEX REPLACE "^Exec=(xdg-open )?" "" target "${exec}")
    string(REGEX REPLACE "^\"(.*)\"$" "\\1" target "${target}")
    if(NOT EXISTS "${target}")
      message(FATAL_ERROR "${item} starts ${target}, which does not exist")
    endif()
    if(NOT exec MATCHES "^Exec=xdg-open ")
      set(program_item ON)
      if(NOT target STREQUAL "${prefix}/bin/${probe_name}")
        message(FATAL_ERROR "the program item starts ${target}, not the running program")
      endif()
    endif()
  endforeach()
  if(NOT program_item STREQUAL expect_program_item)
    message(FATAL_ERROR "program item written: ${program_item}, expected ${expect_program_item} (XDG_DATA_DIRS ${data_dirs})")
  endif()
endfunction()
# Without the installed entry in the menus' directories the group holds the
# program item; with it, the installed entry is the only one.
check_program_group("${WORK_DIR}/no-such-share" ON)
check_program_group("${prefix}/share" OFF)
