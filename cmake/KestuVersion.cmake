# Version strings shown in the About box and by --version: the project
# version plus the git revision the build was made from.
# SPDX-FileCopyrightText: 2026 The KestuConvert developers
# SPDX-License-Identifier: GPL-3.0-or-later
find_package(Git QUIET)
set(KESTU_GIT_REVISION "unknown")
if(GIT_FOUND AND EXISTS ${CMAKE_SOURCE_DIR}/.git)
  execute_process(COMMAND ${GIT_EXECUTABLE} rev-parse --short HEAD
    WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
    OUTPUT_VARIABLE KESTU_GIT_REVISION OUTPUT_STRIP_TRAILING_WHITESPACE
    ERROR_QUIET RESULT_VARIABLE _kestu_git_result)
  if(NOT _kestu_git_result EQUAL 0 OR KESTU_GIT_REVISION STREQUAL "")
    set(KESTU_GIT_REVISION "unknown")
  endif()
endif()
configure_file(${CMAKE_SOURCE_DIR}/cmake/kestu_version.h.in
  ${CMAKE_BINARY_DIR}/generated/kestu_version.h @ONLY)
add_library(kestu_version INTERFACE)
add_library(Kestu::version ALIAS kestu_version)
target_include_directories(kestu_version INTERFACE ${CMAKE_BINARY_DIR}/generated)
