// One unit of measure and its stored fields.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace kestu {

class ArchiveReader;
class ArchiveWriter;
class CategoryPage;

// Where a unit's current data is stored; decides what the user additions
// file receives. Not stored in the database files.
enum EditState : std::int32_t { MainFile = 0, UserAdded = 1, Overwrite = 2 };

// A unit of measure, owned by its category. Texts are UTF-8; lists inside a
// text are separated by "|".
class Unit {
public:
    explicit Unit(CategoryPage* owner) : category(owner) {}

    // Name piece `index` of `names`; with `cut`, the piece ends before its
    // first "[" (a blank before it stays). An index past the end gives the
    // last piece.
    std::string GetName(int index, bool cut) const;
    // The number of "|" in `names` plus one.
    int GetNameCount() const;
    // Calls `visit` with each of the GetNameCount() pieces in order, each as
    // GetName(i, cut) gives it, in one pass over `names`: asking for the
    // pieces one index at a time rescans the text and made a unit of many
    // names quadratic to list.
    template <typename Visit>
    void ForEachName(bool cut, Visit&& visit) const {
        std::string_view rest = names;
        for (;;) {
            const std::size_t bar = rest.find('|');
            std::string_view piece = rest.substr(0, bar);
            if (cut) piece = piece.substr(0, piece.find('['));
            visit(piece);
            if (bar == std::string_view::npos) return;
            rest.remove_prefix(bar + 1);
        }
    }
    std::string GetAbbreviations() const { return abbreviations; }

    // Reads or writes the stored fields after `names`, in file order. The
    // reader raises ArchiveError when the data ends early.
    void SerializeUnit(ArchiveReader& archive);
    void SerializeUnit(ArchiveWriter& archive) const;

    std::string names;
    std::string description;
    std::string systems;
    std::string abbreviations;
    std::string subunits;
    std::string superunits;
    std::string factor = "0.0";
    std::int32_t isBase = 0;
    std::int32_t useExpressions = 0;
    std::string toExpression;
    std::string fromExpression;
    std::int32_t numeric = 1;
    std::int32_t infrequentPrefix = 0;
    std::int32_t editState = MainFile;
    // Decimals an amount of this unit is shown with instead of the
    // significant digits (a currency's minor unit); -1 for none. Set only on
    // units made in memory, never stored.
    std::int32_t fixedDecimals = -1;
    std::int32_t categoryIndex = 0;
    CategoryPage* category = nullptr;  // the owning category, not owned
};

}  // namespace kestu
