# Read by cpack before it installs the tree it packs. A Debian package needs
# a real maintainer, which only the person building it can name: from
# -DKESTU_PACKAGE_MAINTAINER at configure time, or cpack's own
# -D CPACK_DEBIAN_PACKAGE_MAINTAINER. The package's changelog names the same
# person; it is written beside the package, so the build tree stays as it is.
# SPDX-FileCopyrightText: 2026 The KestuConvert developers
# SPDX-License-Identifier: GPL-3.0-or-later
if(NOT CPACK_GENERATOR STREQUAL "DEB")
  return()
endif()
if(NOT CPACK_DEBIAN_PACKAGE_MAINTAINER)
  message(FATAL_ERROR "The Debian package needs a maintainer: configure with "
    "-DKESTU_PACKAGE_MAINTAINER=\"Your Name <you@example.org>\"")
endif()
set(KESTU_CHANGELOG_TEMPLATE "${CPACK_KESTU_CHANGELOG_TEMPLATE}")
set(KESTU_CHANGELOG_OUTPUT "${CPACK_PACKAGE_DIRECTORY}/changelog.gz")
set(KESTU_GZIP "${CPACK_KESTU_GZIP}")
set(PROJECT_VERSION "${CPACK_PACKAGE_VERSION}")
set(KESTU_PACKAGE_MAINTAINER "${CPACK_DEBIAN_PACKAGE_MAINTAINER}")
include("${CPACK_KESTU_CHANGELOG_SCRIPT}")
set(ENV{KESTU_PACKAGE_CHANGELOG} "${KESTU_CHANGELOG_OUTPUT}")
