// The readable source form of a units database: [category] and [unit] records of key = value lines.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "database/database_file.h"
#include "quantity/category_metadata.h"

namespace kestu {

// A fault in a source text, with the file and the line (counted from 1) it
// was found on. what() reads "file:line: message".
class SourceError : public std::runtime_error {
public:
    SourceError(std::string fileName, int lineNumber, const std::string& message);

    std::string file;
    int line;
    std::string message;
};

// Reads the records of one source text and appends its categories, in
// order, to `out`; every unit gets editState MainFile. `fileName` names the
// text in errors. Raises SourceError on the first fault: an unknown or
// repeated key, a malformed line or value, a number out of range, a unit
// before any category of the text, a category without a name, or more units
// in one category than the file format can count.
// With `metadata`, the keys "dimension", "si-size" and "common-unit" of
// the category records are added to it; without, they are unknown keys.
void ReadDatabaseSource(std::string_view text, const std::string& fileName, CategoryList& out,
                        CategoryMetadataTable* metadata = nullptr);

// The source text of `pages`: every field of every category and unit, in
// file order, each value written so that ReadDatabaseSource gives it back
// exactly.
// With `metadata`, a category's keys from it follow its own fields.
std::string WriteDatabaseSource(const CategoryList& pages, const CategoryMetadataTable* metadata = nullptr);

// One value as it is written after "key = ": bare when it reads back as
// itself, otherwise quoted with escapes; the empty text gives nothing.
std::string SourceValue(std::string_view text);

}  // namespace kestu
