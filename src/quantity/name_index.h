// The resolver's table of every name, abbreviation and alternative of every unit, in the forms the steps compare.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "quantity/unit_resolver.h"

namespace kestu {

struct UnitResolver::NameIndex {
    enum class Kind { Name, Abbreviation, Alternative };
    struct Entry {
        const CategoryPage* category = nullptr;
        const Unit* unit = nullptr;
        int page = 0;       // position of the category in `pages`
        int position = 0;   // position of the unit in its category
        Kind kind = Kind::Name;
        std::string_view text;    // the piece, trimmed, without a leading or trailing "@" (into the unit)
        std::string normalised;   // NormaliseName(text)
        std::string unqualified;  // NormaliseName of the name without its qualifier, or empty
    };
    std::vector<Entry> entries;
    // The texts of names added beside the database (UnitResolver::AddNames),
    // which the entries' views point into.
    std::deque<std::string> ownTexts;

    static std::shared_ptr<const NameIndex> Build(const std::vector<std::unique_ptr<CategoryPage>>& pages);
};

}  // namespace kestu
