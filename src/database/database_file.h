// Whole database files as lists of categories, in file order, without merging or settings.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "database/category_page.h"
#include "database/file_operations.h"
#include "database/file_replacement.h"

namespace kestu {

using CategoryList = std::vector<std::unique_ptr<CategoryPage>>;

// Reads every category record of a database image, in file order, each
// unit with editState `unitState`. Raises ArchiveError when the data ends
// early; bytes after the last record are ignored.
CategoryList ReadDatabaseBytes(std::span<const std::uint8_t> bytes,
                               std::int32_t unitState = MainFile);

// The image of a database file holding `pages` in order; with `userOnly`
// each category holds only its units whose editState is not MainFile.
// Raises ArchiveError when a count does not fit the format.
std::vector<std::uint8_t> WriteDatabaseBytes(const CategoryList& pages, bool userOnly);

// Reads the file at `path` into `out` (replacing its contents). False when
// the file cannot be opened or read or is not a complete database; `status`,
// when given, tells which.
bool ReadDatabaseFile(const std::string& path, CategoryList& out,
                      ReadResult* status = nullptr);

// Writes `pages` to `path` through a temporary file renamed into place, so
// a failure leaves any previous file as it was. No backup is made; a link
// at `path` is replaced, not followed. With `expected`, a file that no longer
// holds what it describes is left alone (status Changed).
bool WriteDatabaseFile(const std::string& path, const CategoryList& pages, bool userOnly,
                       WriteResult* status = nullptr, const FileSnapshot* expected = nullptr);

}  // namespace kestu
