// Small databases written out in a test: categories of units by name and abbreviation.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>
#include <string>

#include "database/category_page.h"
#include "database/database_file.h"

namespace kestu::test {

// Appends a unit of factor 1 to the last category of `pages`, or to a new
// category when the last one has another name.
inline Unit& AppendUnit(CategoryList& pages, const std::string& category, const std::string& names,
                        const std::string& abbreviations) {
    if (pages.empty() || pages.back()->name != category) {
        pages.push_back(std::make_unique<CategoryPage>());
        pages.back()->name = category;
    }
    Unit* unit = pages.back()->AddUnit();
    unit->names = names;
    unit->abbreviations = abbreviations;
    unit->factor = "1";
    return *unit;
}

}  // namespace kestu::test
