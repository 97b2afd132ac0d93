// A category's units by name and by abbreviation, for lookups in constant time.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>
#include <unordered_map>

namespace kestu {

class CategoryPage;
class Unit;

// Answers as CategoryPage's scan over the units does (the first unit in
// list order with a name piece equal to the wanted text; else, when asked,
// the first with such an abbreviation piece, its leading white space
// skipped), from two hash tables built once. The keys point into the
// units' own texts, so the table holds only while the category's units and
// their names and abbreviations stay as they were when it was built.
class UnitNameTable {
public:
    explicit UnitNameTable(const CategoryPage& category);

    // `trimmed` has neither leading nor trailing white space.
    Unit* Find(std::string_view trimmed, bool withAbbreviations) const;

private:
    std::unordered_map<std::string_view, Unit*> names_;
    std::unordered_map<std::string_view, Unit*> abbreviations_;
};

}  // namespace kestu
