// The resolver's table of every name, abbreviation and alternative of every unit, in the forms the steps compare.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "quantity/name_forms_file.h"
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
        // Filled by FillForms, at the first lookup that reads another form
        // than the text as written.
        mutable std::string normalised;   // NormaliseName(text)
        mutable std::string unqualified;  // NormaliseName of the name without its qualifier, or empty
    };
    std::vector<Entry> entries;
    // The texts of names added beside the database (UnitResolver::AddNames),
    // which the entries' views point into.
    std::deque<std::string> ownTexts;

    // Works out every entry's normalised forms, once (also when several
    // threads ask at the same time): a run whose names are all found as
    // written never needs them.
    void FillForms() const;
    // The `unqualified` form of a name: NormaliseName of it without its
    // bracketed qualifier; empty for a name without one.
    static std::string UnqualifiedForm(std::string_view text);
    // Where FillForms takes the forms of the texts it holds from (the file
    // db build wrote beside the database), or null; set before the first
    // lookup. `formsFromFile` counts the entries it gave.
    mutable std::shared_ptr<const NameFormsFile> formsFile;
    mutable std::size_t formsFromFile = 0;

    mutable std::once_flag formsFilled;
    // The names that have a qualifier, filled with the forms: the few that
    // a qualifier typed without brackets may be read as.
    mutable std::vector<const Entry*> qualifiedNames;

    static std::shared_ptr<const NameIndex> Build(const std::vector<std::unique_ptr<CategoryPage>>& pages);
};

}  // namespace kestu
