# Writes the compressed changelog of share/doc/kestuconvert from its template.
# Run as a script (cmake -P) at build time, and again by cpack with the
# maintainer the package is built for. Takes KESTU_CHANGELOG_TEMPLATE,
# KESTU_CHANGELOG_OUTPUT (the .gz file), KESTU_GZIP, PROJECT_VERSION and
# KESTU_PACKAGE_MAINTAINER.
# SPDX-FileCopyrightText: 2026 The KestuConvert developers
# SPDX-License-Identifier: GPL-3.0-or-later
get_filename_component(kestu_changelog_dir "${KESTU_CHANGELOG_OUTPUT}" DIRECTORY)
string(REGEX REPLACE "\\.gz$" "" kestu_changelog_text "${KESTU_CHANGELOG_OUTPUT}")
# A tree installed without a package maintainer names the project alone.
if(NOT KESTU_PACKAGE_MAINTAINER)
  set(KESTU_PACKAGE_MAINTAINER "The KestuConvert developers")
endif()
configure_file("${KESTU_CHANGELOG_TEMPLATE}" "${kestu_changelog_text}" @ONLY)
# gzip -n: no name or time in the header, so the same text gives the same bytes.
execute_process(COMMAND "${KESTU_GZIP}" -9nf "${kestu_changelog_text}" RESULT_VARIABLE kestu_gzip_result)
if(NOT kestu_gzip_result EQUAL 0)
  message(FATAL_ERROR "gzip failed on ${kestu_changelog_text}")
endif()
