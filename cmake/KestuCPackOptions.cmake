# Read by cpack before it builds a package: a Debian package needs a real
# maintainer, which only the person building it can name.
if(CPACK_GENERATOR STREQUAL "DEB" AND NOT CPACK_DEBIAN_PACKAGE_MAINTAINER)
  message(FATAL_ERROR "The Debian package needs a maintainer: configure with "
    "-DKESTU_PACKAGE_MAINTAINER=\"Your Name <you@example.org>\"")
endif()
