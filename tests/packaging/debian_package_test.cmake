# SPDX-FileCopyrightText: 2026 The KestuConvert developers
# SPDX-License-Identifier: GPL-3.0-or-later
cmake_policy(VERSION 3.25)
# Builds the Debian package of the build tree with cpack and checks it: the
# files Debian expects (copyright, changelog, compressed manual pages,
# metainfo, completions), the maintainer given to cpack, a description
# wrapped for dpkg, the home page, each dependency named once, and lintian's
# verdict, which must hold no error and no hardening tag.
# Skipped (status 77) without dpkg-deb or lintian.
# Arguments: BUILD_DIR, WORK_DIR, CPACK, APP_ID, HOMEPAGE, HARDENED (ON when
# the build has Debian's flags; a Debug or sanitizer build has not).
find_program(DPKG_DEB dpkg-deb)
find_program(LINTIAN lintian)
if(NOT DPKG_DEB OR NOT LINTIAN)
  message(STATUS "skipped: dpkg-deb or lintian is not installed")
  cmake_language(EXIT 77)
endif()

set(maintainer "Package Test <package-test@example.org>")
file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${WORK_DIR}")
execute_process(COMMAND "${CPACK}" -G DEB -B "${WORK_DIR}" -D "CPACK_DEBIAN_PACKAGE_MAINTAINER=${maintainer}"
  WORKING_DIRECTORY "${BUILD_DIR}" RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cpack failed:\n${output}")
endif()
file(GLOB packages "${WORK_DIR}/*.deb")
list(LENGTH packages count)
if(NOT count EQUAL 1)
  message(FATAL_ERROR "expected one package in ${WORK_DIR}, found: ${packages}")
endif()

execute_process(COMMAND "${DPKG_DEB}" --contents "${packages}" OUTPUT_VARIABLE contents RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "dpkg-deb cannot read ${packages}")
endif()
foreach(path IN ITEMS
    usr/share/doc/kestuconvert/copyright
    usr/share/doc/kestuconvert/changelog.gz
    usr/share/man/man1/tovix.1.gz
    usr/share/man/man1/tovix-cli.1.gz
    usr/share/metainfo/${APP_ID}.metainfo.xml
    usr/share/applications/${APP_ID}.desktop
    usr/share/bash-completion/completions/tovix-cli
    usr/share/zsh/vendor-completions/_tovix-cli
    usr/share/fish/vendor_completions.d/tovix-cli.fish
    usr/bin/tovix-search-provider
    usr/share/man/man1/tovix-search-provider.1.gz
    usr/share/dbus-1/services/io.github.kestuconvert.KestuConvert.SearchProvider.service
    usr/share/gnome-shell/search-providers/io.github.kestuconvert.KestuConvert.search-provider.ini
    usr/share/krunner/dbusplugins/kestuconvert.desktop)
  string(FIND "${contents}" "./${path}\n" at)
  if(at LESS 0)
    message(FATAL_ERROR "the package lacks ${path}:\n${contents}")
  endif()
endforeach()
# The bus starts the provider where the package puts it.
execute_process(COMMAND "${DPKG_DEB}" -x "${packages}" "${WORK_DIR}/root" RESULT_VARIABLE result)
file(READ "${WORK_DIR}/root/usr/share/dbus-1/services/io.github.kestuconvert.KestuConvert.SearchProvider.service"
  service)
if(NOT service MATCHES "\nExec=/usr/bin/tovix-search-provider\n")
  message(FATAL_ERROR "the D-Bus service file does not start /usr/bin/tovix-search-provider:\n${service}")
endif()
if(contents MATCHES "man1/[^\n]*\\.1\n")
  message(FATAL_ERROR "an uncompressed manual page is in the package:\n${contents}")
endif()

execute_process(COMMAND "${DPKG_DEB}" --field "${packages}" Maintainer Description Homepage Depends
  OUTPUT_VARIABLE control RESULT_VARIABLE result)
string(FIND "${control}" "Homepage: ${HOMEPAGE}\n" at)
if(at LESS 0)
  message(FATAL_ERROR "the package does not name the home page ${HOMEPAGE}:\n${control}")
endif()
string(REGEX MATCH "Depends: [^\n]*" depends "${control}")
string(REGEX REPLACE "^Depends: " "" depends "${depends}")
string(REGEX REPLACE " *\\([^)]*\\)" "" depends "${depends}")
string(REGEX REPLACE ", *" ";" depends "${depends}")
set(once ${depends})
list(REMOVE_DUPLICATES once)
if(NOT depends STREQUAL once OR NOT "libqt6svg6" IN_LIST depends)
  message(FATAL_ERROR "Depends must name each package once, libqt6svg6 among them: ${depends}")
endif()

string(FIND "${control}" "Maintainer: ${maintainer}" at)
if(at LESS 0)
  message(FATAL_ERROR "the package does not name the maintainer given to cpack:\n${control}")
endif()
string(REPLACE "\n" ";" lines "${control}")
foreach(line IN LISTS lines)
  string(LENGTH "${line}" length)
  # The description is wrapped by hand; the dependencies are dpkg's.
  if(length GREATER 80 AND NOT line MATCHES "^Depends:")
    message(FATAL_ERROR "control line longer than 80 characters: ${line}")
  endif()
endforeach()

# lintian warns when run as root (as CI does) but checks all the same.
# Informational tags shown too, for the hardening ones.
execute_process(COMMAND "${LINTIAN}" --display-info --tag-display-limit 0 "${packages}"
  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE errors)
message(STATUS "lintian:\n${output}")
if("\n${output}" MATCHES "\nE: ")
  message(FATAL_ERROR "lintian reports errors:\n${output}")
endif()
# The flags of dpkg-buildflags (fortify, stack protector, relro, bindnow)
# leave lintian no hardening tag. A string the compiler cuts into immediates
# reads as a misspelling ("LengH" was "Length" copied into a temporary).
if(HARDENED AND (output MATCHES "hardening-[a-z-]*" OR output MATCHES "spelling-error-in-binary LengH"))
  message(FATAL_ERROR "lintian reports ${CMAKE_MATCH_0}:\n${output}")
endif()
