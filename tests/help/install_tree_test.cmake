# Installs the build into a fresh prefix and checks that the installed
# programs, started from another directory, find the database, the help and
# the read-me, and that every file of the layout is in its place.
# Arguments: BUILD_DIR, WORK_DIR, PROBE (install_probe), CLI (tovix-cli).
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

# The installed command line loads the installed database from anywhere.
execute_process(COMMAND "${prefix}/bin/tovix-cli" 12 inch foot WORKING_DIRECTORY "${elsewhere}"
  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE errors)
if(NOT result EQUAL 0 OR NOT output MATCHES "^1 ")
  message(FATAL_ERROR "installed tovix-cli could not convert 12 inch to foot:\n${output}${errors}")
endif()
