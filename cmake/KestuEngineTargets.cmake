# kestu_link_engine(target): links `target` with every engine library that
# this tree defines (expression, database, conversion, quantity, search) and the
# command line's core, which holds the database source reader.
# SPDX-FileCopyrightText: 2026 The KestuConvert developers
# SPDX-License-Identifier: GPL-3.0-or-later
function(kestu_link_engine target)
  foreach(lib Kestu::expression Kestu::database Kestu::conversion Kestu::tables Kestu::history Kestu::quantity Kestu::search Kestu::rates Kestu::cli_core)
    if(TARGET ${lib})
      target_link_libraries(${target} PRIVATE ${lib})
    endif()
  endforeach()
  target_link_libraries(${target} PRIVATE Kestu::platform_interfaces Kestu::strings Kestu::warnings)
endfunction()
