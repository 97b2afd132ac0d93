// Joining what another program saved to a database file into this program's categories.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <memory>

#include "database/database_file.h"

namespace kestu {

// Merges into `ours` the changes another program made to the file since
// this program read (or last wrote) it as `base`, the file now being
// `theirs`. Compared record by record, categories by name and units by
// their names text:
// - a category or unit that they added and we do not have is added (a
//   unit of the main data file that they overwrote is overwritten too);
// - one that only they changed takes their version;
// - where both changed one record, ours stays and theirs is returned;
// - what we deleted (in `base`, gone from `ours`) stays deleted; their
//   changed version of it is returned.
// With `userOnly` only units whose editState is not MainFile count as
// ours, as in the user additions file. New categories are handed to
// `insert`, which puts them in their place in `ours`. The records returned
// are the other program's versions that lost, for the conflict file.
CategoryList MergeSavedChanges(CategoryList& ours, const CategoryList& base,
                               const CategoryList& theirs, bool userOnly,
                               const std::function<void(std::unique_ptr<CategoryPage>)>& insert);

}  // namespace kestu
