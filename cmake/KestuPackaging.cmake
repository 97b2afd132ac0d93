# The help topics and the read-me beside the programs of the build tree, the
# install rules that complete those of the folders, and the Debian package.
# SPDX-FileCopyrightText: 2026 The KestuConvert developers
# SPDX-License-Identifier: GPL-3.0-or-later
include_guard(GLOBAL)

set(KESTU_DATA_INSTALL_DIR ${CMAKE_INSTALL_DATADIR}/kestuconvert)

# The build tree: bin/help and bin/tovix.txt, beside bin/Tovix.tvd, so that a
# program started from bin finds them the way an installed one does.
file(GLOB kestu_help_sources CONFIGURE_DEPENDS
  ${PROJECT_SOURCE_DIR}/resources/help/*.html
  ${PROJECT_SOURCE_DIR}/resources/help/*.css
  ${PROJECT_SOURCE_DIR}/resources/help/*.txt
  ${PROJECT_SOURCE_DIR}/resources/help/*.svg
  ${PROJECT_SOURCE_DIR}/resources/help/*.png)
set(kestu_help_outputs)
foreach(source IN LISTS kestu_help_sources)
  get_filename_component(name ${source} NAME)
  set(output ${CMAKE_BINARY_DIR}/bin/help/${name})
  add_custom_command(OUTPUT ${output}
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${source} ${output}
    DEPENDS ${source} VERBATIM)
  list(APPEND kestu_help_outputs ${output})
endforeach()
# The contents pages in other languages, one folder per language code; their
# links lead to the English topics one folder up.
file(GLOB kestu_translated_help RELATIVE ${PROJECT_SOURCE_DIR}/resources/help CONFIGURE_DEPENDS
  ${PROJECT_SOURCE_DIR}/resources/help/*/*.html)
foreach(relative IN LISTS kestu_translated_help)
  set(source ${PROJECT_SOURCE_DIR}/resources/help/${relative})
  set(output ${CMAKE_BINARY_DIR}/bin/help/${relative})
  add_custom_command(OUTPUT ${output}
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${source} ${output}
    DEPENDS ${source} VERBATIM)
  list(APPEND kestu_help_outputs ${output})
endforeach()
set(kestu_readme_output ${CMAKE_BINARY_DIR}/bin/tovix.txt)
add_custom_command(OUTPUT ${kestu_readme_output}
  COMMAND ${CMAKE_COMMAND} -E copy_if_different ${PROJECT_SOURCE_DIR}/resources/tovix.txt ${kestu_readme_output}
  DEPENDS ${PROJECT_SOURCE_DIR}/resources/tovix.txt VERBATIM)
add_custom_target(kestu_help_files ALL DEPENDS ${kestu_help_outputs} ${kestu_readme_output})

# The manual pages are installed compressed, as Debian's policy asks; gzip -n
# keeps the name and time out of the header, so that two builds give the
# same bytes.
find_program(KESTU_GZIP gzip REQUIRED)
set(kestu_man_pages ${PROJECT_SOURCE_DIR}/src/cli/tovix-cli.1)
if(KESTU_HAVE_GUI)
  list(APPEND kestu_man_pages ${PROJECT_SOURCE_DIR}/packaging/tovix.1
    ${PROJECT_SOURCE_DIR}/src/launcher/tovix-search-provider.1)
endif()
set(kestu_compressed_docs)
foreach(page IN LISTS kestu_man_pages)
  get_filename_component(name ${page} NAME)
  set(output ${CMAKE_BINARY_DIR}/man/${name}.gz)
  add_custom_command(OUTPUT ${output}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/man
    COMMAND ${KESTU_GZIP} -9nc ${page} > ${output}
    DEPENDS ${page})
  list(APPEND kestu_compressed_docs ${output})
  install(FILES ${output} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endforeach()

# share/doc/kestuconvert: the machine-readable copyright file and the
# changelog, which names the maintainer the package is built for.
set(KESTU_PACKAGE_MAINTAINER "" CACHE STRING
  "Maintainer of the Debian package, as \"Name <address>\"; cpack -G DEB needs it")
set(kestu_doc_dir ${CMAKE_INSTALL_DATADIR}/doc/kestuconvert)
set(kestu_changelog ${CMAKE_BINARY_DIR}/doc/changelog.gz)
add_custom_command(OUTPUT ${kestu_changelog}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/doc
  COMMAND ${CMAKE_COMMAND}
    -DKESTU_CHANGELOG_TEMPLATE=${PROJECT_SOURCE_DIR}/packaging/debian/changelog.in
    -DKESTU_CHANGELOG_OUTPUT=${kestu_changelog} -DKESTU_GZIP=${KESTU_GZIP}
    -DPROJECT_VERSION=${PROJECT_VERSION} "-DKESTU_PACKAGE_MAINTAINER=${KESTU_PACKAGE_MAINTAINER}"
    -P ${PROJECT_SOURCE_DIR}/cmake/KestuChangelog.cmake
  DEPENDS ${PROJECT_SOURCE_DIR}/packaging/debian/changelog.in ${PROJECT_SOURCE_DIR}/cmake/KestuChangelog.cmake
  VERBATIM)
list(APPEND kestu_compressed_docs ${kestu_changelog})
add_custom_target(kestu_compressed_docs ALL DEPENDS ${kestu_compressed_docs})
install(FILES ${PROJECT_SOURCE_DIR}/packaging/debian/copyright DESTINATION ${kestu_doc_dir})
# cpack writes a changelog of its own, naming the maintainer it was given,
# and passes it on through the environment of its install step.
install(CODE "
  set(kestu_changelog \"${kestu_changelog}\")
  if(DEFINED ENV{KESTU_PACKAGE_CHANGELOG})
    set(kestu_changelog \"\$ENV{KESTU_PACKAGE_CHANGELOG}\")
  endif()
  file(INSTALL DESTINATION \"\${CMAKE_INSTALL_PREFIX}/${kestu_doc_dir}\" TYPE FILE FILES \"\${kestu_changelog}\")")

# Shell completion of tovix-cli, in the directories each shell searches.
install(FILES ${PROJECT_SOURCE_DIR}/packaging/completion/tovix-cli.bash
  DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions RENAME tovix-cli)
# Debian's zsh reads the completions of the system's packages from
# /usr/share/zsh/vendor-completions, and those installed by hand from
# site-functions under /usr/local (or another prefix): left empty, the folder
# is chosen by the prefix the tree is installed to, which for the Debian
# package is /usr.
set(KESTU_ZSH_COMPLETION_DIR "" CACHE STRING
  "Folder for the zsh completion, relative to the prefix (default: share/zsh/vendor-completions for /usr, else share/zsh/site-functions)")
if(KESTU_ZSH_COMPLETION_DIR)
  install(FILES ${PROJECT_SOURCE_DIR}/packaging/completion/_tovix-cli DESTINATION ${KESTU_ZSH_COMPLETION_DIR})
else()
  install(CODE "
    set(kestu_zsh_folder site-functions)
    string(REGEX REPLACE \"/+$\" \"\" kestu_prefix \"\${CMAKE_INSTALL_PREFIX}\")
    if(kestu_prefix STREQUAL \"/usr\")
      set(kestu_zsh_folder vendor-completions)
    endif()
    file(INSTALL DESTINATION \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DATADIR}/zsh/\${kestu_zsh_folder}\"
      TYPE FILE FILES \"${PROJECT_SOURCE_DIR}/packaging/completion/_tovix-cli\")")
endif()
install(FILES ${PROJECT_SOURCE_DIR}/packaging/completion/tovix-cli.fish
  DESTINATION ${CMAKE_INSTALL_DATADIR}/fish/vendor_completions.d)

if(NOT KESTU_HAVE_GUI)
  return()
endif()
add_dependencies(kestu_app kestu_help_files)

# Installed: <prefix>/share/kestuconvert holds Tovix.tvd (data/), the read-me
# (resources/) and the help topics.
install(FILES ${kestu_help_sources} DESTINATION ${KESTU_DATA_INSTALL_DIR}/help)
foreach(relative IN LISTS kestu_translated_help)
  get_filename_component(folder ${relative} DIRECTORY)
  install(FILES ${PROJECT_SOURCE_DIR}/resources/help/${relative} DESTINATION ${KESTU_DATA_INSTALL_DIR}/help/${folder})
endforeach()

# The program icon in the hicolor theme: scalable (resources/) and the
# fixed sizes the menus ask for, drawn from the same picture at build time.
set(kestu_icon_sizes 16 22 24 32 48 64 128 256)
if(TARGET tovix)
  add_executable(kestu_icon_renderer ${PROJECT_SOURCE_DIR}/packaging/render_icon.cpp)
  target_link_libraries(kestu_icon_renderer PRIVATE Qt6::Gui Qt6::Svg Kestu::warnings)
  set(kestu_icon_outputs)
  foreach(size IN LISTS kestu_icon_sizes)
    set(output ${CMAKE_BINARY_DIR}/icons/hicolor/${size}x${size}/apps/tovix.png)
    add_custom_command(OUTPUT ${output}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/icons/hicolor/${size}x${size}/apps
      COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen
              $<TARGET_FILE:kestu_icon_renderer> ${PROJECT_SOURCE_DIR}/resources/icons/tovix.svg ${size} ${output}
      DEPENDS kestu_icon_renderer ${PROJECT_SOURCE_DIR}/resources/icons/tovix.svg VERBATIM)
    list(APPEND kestu_icon_outputs ${output})
  endforeach()
  add_custom_target(kestu_program_icons ALL DEPENDS ${kestu_icon_outputs})
  install(DIRECTORY ${CMAKE_BINARY_DIR}/icons/hicolor DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)
  # The category icons, for an icon file chosen by path in the editors.
  install(DIRECTORY ${PROJECT_SOURCE_DIR}/resources/icons/categories
    DESTINATION ${KESTU_DATA_INSTALL_DIR}/icons FILES_MATCHING PATTERN "*.svg")
endif()

# The software centres' description of the program, under the id its
# desktop entry is named after.
configure_file(${PROJECT_SOURCE_DIR}/packaging/${KESTU_APP_ID}.metainfo.xml.in
  ${CMAKE_BINARY_DIR}/packaging/${KESTU_APP_ID}.metainfo.xml @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/packaging/${KESTU_APP_ID}.metainfo.xml
  DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# cpack -G DEB: a Debian package of the same tree, its library dependencies
# found by dpkg-shlibdeps (from dpkg-dev).
set(CPACK_PACKAGE_NAME kestuconvert)
set(CPACK_PACKAGE_VENDOR "KestuConvert")
set(CPACK_PACKAGE_CONTACT "${KESTU_PACKAGE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${KESTU_PACKAGE_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "converter between units of measure")
# The extended description, below the summary; dpkg shows it as it stands,
# so it is wrapped here.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "KestuConvert converts values between the units of many categories of
measure: lengths, masses, temperatures, pressures, shoe sizes and a
hundred more. It has a Qt desktop program (tovix) and a command line
(tovix-cli) on the same engine and units database, and answers
conversions typed in GNOME Shell's search and in KRunner.")
set(CPACK_PROJECT_CONFIG_FILE ${PROJECT_SOURCE_DIR}/cmake/KestuCPackOptions.cmake)
# What KestuCPackOptions.cmake needs to write the changelog again.
set(CPACK_KESTU_CHANGELOG_TEMPLATE ${PROJECT_SOURCE_DIR}/packaging/debian/changelog.in)
set(CPACK_KESTU_CHANGELOG_SCRIPT ${PROJECT_SOURCE_DIR}/cmake/KestuChangelog.cmake)
set(CPACK_KESTU_GZIP ${KESTU_GZIP})
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_INSTALL_DIRECTORY kestuconvert)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${KESTU_HOMEPAGE_URL}")
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt's platform plugins are loaded, never linked, and libcurl is loaded when
# a download starts (src/rates/curl_library.h): the shared-library scan sees
# neither. It finds libqt6svg6, whose library tovix links and which also
# holds the SVG plugins that draw the icons.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, libcurl4")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils, qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "gnome-calculator | kcalc | qalculate-gtk | galculator | mate-calc | x11-apps")
set(CPACK_GENERATOR DEB)
include(CPack)
