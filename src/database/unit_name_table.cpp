// The hash tables behind CategoryPage::FindUnit on a category whose units are fixed.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "database/unit_name_table.h"

#include "database/category_page.h"
#include "database/text_operations.h"

namespace kestu {

namespace {

// Calls `visit` with every "|" piece of `list`, empty ones included, as
// ListHasPiece compares them.
template <typename Visit>
void ForEachListPiece(std::string_view list, Visit visit) {
    for (;;) {
        const std::size_t bar = list.find('|');
        visit(list.substr(0, bar));
        if (bar == std::string_view::npos) return;
        list.remove_prefix(bar + 1);
    }
}

}  // namespace

UnitNameTable::UnitNameTable(const CategoryPage& category) {
    std::size_t pieces = 0;
    for (const auto& unit : category.units) pieces += static_cast<std::size_t>(unit->GetNameCount());
    names_.reserve(pieces);
    // emplace keeps the first unit for a piece, as the scan in list order
    // finds it first.
    for (const auto& unit : category.units)
        ForEachListPiece(unit->names, [&](std::string_view piece) { names_.emplace(piece, unit.get()); });
    for (const auto& unit : category.units) {
        if (unit->abbreviations.empty()) continue;
        ForEachListPiece(unit->abbreviations,
                         [&](std::string_view piece) { abbreviations_.emplace(SkipSpaces(piece), unit.get()); });
    }
}

Unit* UnitNameTable::Find(std::string_view trimmed, bool withAbbreviations) const {
    if (const auto found = names_.find(trimmed); found != names_.end()) return found->second;
    if (!withAbbreviations) return nullptr;
    if (const auto found = abbreviations_.find(trimmed); found != abbreviations_.end()) return found->second;
    return nullptr;
}

}  // namespace kestu
