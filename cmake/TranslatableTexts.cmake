# Writes the texts of the string table and the category names and
# descriptions of the database sources as QT_TRANSLATE_NOOP rows (the texts
# with a count as QT_TRANSLATE_N_NOOP, for their plural forms), so that
# lupdate offers them for translation: context "strings" for the table,
# "categories" for the database. The file is never compiled.
# SPDX-FileCopyrightText: 2026 The KestuConvert developers
# SPDX-License-Identifier: GPL-3.0-or-later
include_guard(GLOBAL)

# The lines of `file` as a list. ";" and square brackets would split or join
# list items, so they travel as placeholders until kestu_restore_marks.
function(kestu_read_lines file out)
  file(READ ${file} content ENCODING UTF-8)
  string(REPLACE ";" "@KESTU_SEMICOLON@" content "${content}")
  string(REPLACE "[" "@KESTU_OPEN@" content "${content}")
  string(REPLACE "]" "@KESTU_CLOSE@" content "${content}")
  string(REPLACE "\n" ";" content "${content}")
  set(${out} "${content}" PARENT_SCOPE)
endfunction()

function(kestu_restore_marks value out)
  string(REPLACE "@KESTU_SEMICOLON@" ";" value "${value}")
  string(REPLACE "@KESTU_OPEN@" "[" value "${value}")
  string(REPLACE "@KESTU_CLOSE@" "]" value "${value}")
  set(${out} "${value}" PARENT_SCOPE)
endfunction()

function(kestu_write_translatable_texts output strings_file)
  set(body "// Generated from resources/strings.inc and data/*.tvs for lupdate; not compiled.\n")
  kestu_read_lines(${strings_file} rows)
  foreach(row IN LISTS rows)
    if(row MATCHES "^{[0-9]+, (\".*\")},$")
      kestu_restore_marks("${CMAKE_MATCH_1}" literal)
      string(APPEND body "QT_TRANSLATE_NOOP(\"strings\", ${literal});\n")
    elseif(row MATCHES "^{[0-9]+, (\".*\"),$")
      # A text with a count: its first line is the source of its plural forms.
      kestu_restore_marks("${CMAKE_MATCH_1}" literal)
      string(APPEND body "QT_TRANSLATE_N_NOOP(\"strings\", ${literal});\n")
    endif()
  endforeach()
  foreach(source IN LISTS ARGN)
    kestu_read_lines(${source} lines)
    set(in_category FALSE)
    foreach(line IN LISTS lines)
      if(line MATCHES "^@KESTU_OPEN@category@KESTU_CLOSE@")
        set(in_category TRUE)
      elseif(line MATCHES "^@KESTU_OPEN@")
        set(in_category FALSE)
      elseif(in_category AND line MATCHES "^(name|description) = ([^\"].*)$")
        string(STRIP "${CMAKE_MATCH_2}" value)
        kestu_restore_marks("${value}" value)
        # A bare value as a C++ string literal.
        string(REPLACE "\\" "\\\\" value "${value}")
        string(REPLACE "\"" "\\\"" value "${value}")
        string(APPEND body "QT_TRANSLATE_NOOP(\"categories\", \"${value}\");\n")
      endif()
    endforeach()
  endforeach()
  # Rewritten only when a text changed, so lupdate does not run for nothing.
  file(WRITE ${output}.new "${body}")
  configure_file(${output}.new ${output} COPYONLY)
endfunction()
