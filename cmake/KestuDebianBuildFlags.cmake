# The compiler and linker flags Debian builds its packages with, hardening
# included: fortified string functions, a strong stack protector, relocations
# read-only and bound at start (relro, now), and position-independent
# programs. dpkg-buildflags gives them (honouring DEB_CXXFLAGS_APPEND and the
# like); they go in front of the flags of the build type, as debhelper passes
# them, into every target of an optimised build, which is the tree cpack
# packs. Debug, sanitizer and fuzz builds leave them out: _FORTIFY_SOURCE
# needs optimisation and stands in the sanitizers' way.
# SPDX-FileCopyrightText: 2026 The KestuConvert developers
# SPDX-License-Identifier: GPL-3.0-or-later
include_guard(GLOBAL)

find_program(KESTU_DPKG_BUILDFLAGS dpkg-buildflags)
set(kestu_buildflags_default OFF)
if(KESTU_DPKG_BUILDFLAGS AND NOT KESTU_SANITIZE AND NOT KESTU_FUZZ AND NOT CMAKE_BUILD_TYPE STREQUAL "Debug")
  set(kestu_buildflags_default ON)
endif()
option(KESTU_DEBIAN_BUILDFLAGS "Build with the flags of dpkg-buildflags, hardening=+all"
  ${kestu_buildflags_default})

# Position-independent code for every target, and -pie for the programs.
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
include(CheckPIESupported)
check_pie_supported()

if(NOT KESTU_DEBIAN_BUILDFLAGS)
  return()
endif()
if(NOT KESTU_DPKG_BUILDFLAGS)
  message(FATAL_ERROR "KESTU_DEBIAN_BUILDFLAGS=ON but dpkg-buildflags (dpkg-dev) was not found")
endif()

# Read from the source folder, whose path -ffile-prefix-map then drops from
# the programs, so that two builds of the same sources give the same bytes.
function(kestu_debian_buildflag name out)
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all ${KESTU_DPKG_BUILDFLAGS} --get ${name}
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
    OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "dpkg-buildflags --get ${name} failed")
  endif()
  set(${out} "${flags}" PARENT_SCOPE)
endfunction()
kestu_debian_buildflag(CPPFLAGS kestu_cppflags)
kestu_debian_buildflag(CXXFLAGS kestu_cxxflags)
kestu_debian_buildflag(LDFLAGS kestu_ldflags)
set(CMAKE_CXX_FLAGS "${kestu_cppflags} ${kestu_cxxflags} ${CMAKE_CXX_FLAGS}")
foreach(kind IN ITEMS EXE SHARED MODULE)
  set(CMAKE_${kind}_LINKER_FLAGS "${kestu_ldflags} ${CMAKE_${kind}_LINKER_FLAGS}")
endforeach()
message(STATUS "Debian build flags: ${kestu_cppflags} ${kestu_cxxflags} | ${kestu_ldflags}")
