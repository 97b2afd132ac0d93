// The desktop program's search over every unit and category of the database.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

//   UnitSearch search(sheet.pages);               // once per database state
//   search.Find("mph", {.limit = 50})          -> hits, best first
//   search.Suggestions("metr", 5)              -> the closest unit names

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "database/category_page.h"

namespace kestu {

struct ExtraUnitName;

// How a hit's best key matched the query; a lower value is a closer match.
enum class MatchKind : int {
    Exact = 0,        // a whole name or abbreviation
    NameStart = 1,    // the start of a name or abbreviation
    WordStart = 2,    // the start of a later word in it
    Inside = 3,       // anywhere else in it
    Suggestion = 4,   // no match: one of the closest names
};

struct SearchHit {
    MatchKind kind = MatchKind::Inside;
    // True when the match needed the query without its plural ending.
    bool plural = false;
    const CategoryPage* category = nullptr;
    // nullptr for a hit on the category itself.
    const Unit* unit = nullptr;
    // What the row shows: the unit's first name (or the category's name)
    // and its first abbreviation as a reader sees it, without the "@"
    // that marks where the number goes.
    std::string name;
    std::string abbreviation;
};

struct SearchLimits {
    std::size_t limit = 50;
    // Units marked as infrequently used prefixes are left out unless set:
    // the page would refuse to go to them.
    bool withInfrequentPrefixes = false;
};

// Where a question read in the search field leads: the number as typed
// (or the whole quantity), the category and the two units of the page.
struct SearchQuestion {
    std::string value;
    const CategoryPage* category = nullptr;
    const Unit* from = nullptr;
    const Unit* to = nullptr;
};

// Holds every name and abbreviation of the categories, normalised once, so
// a keystroke costs one pass of substring tests. The categories must
// outlive the search and stay unchanged; rebuild it after an edit.
class UnitSearch {
public:
    // `shownCategoryName`, when given, is the name a category shows (the
    // desktop program's translation): hits carry it, and the category is
    // found by it as well as by its stored name.
    explicit UnitSearch(const std::vector<std::unique_ptr<CategoryPage>>& pages,
                        const std::function<std::string(const CategoryPage&)>& shownCategoryName = {});

    // The units and categories whose names or abbreviations hold the query
    // (normalised, also without a plural ending), best first: by MatchKind,
    // categories before units, then units of larger categories (the broad,
    // everyday ones: Speed before Pace, Temperature before Temperature
    // difference), units listed in more System/Groups (a mile per hour
    // before a milliphot), units converted by factor before those with
    // expressions, shorter names, database order. One hit per unit.
    std::vector<SearchHit> Find(std::string_view query, const SearchLimits& limits) const;

    // The units whose names are closest to the query by edit distance, for
    // a query nothing holds; at most `count`, each within a third of the
    // query's length (and at least 2).
    std::vector<SearchHit> Suggestions(std::string_view query, std::size_t count,
                                       const SearchLimits& limits) const;

    // Makes the units found by names the database does not hold (the
    // translated names) as by their own; a name of a unit not in the
    // search is left out.
    void AddUnitNames(const std::vector<ExtraUnitName>& names);

    std::size_t KeyCount() const { return keys_.size(); }

private:
    struct Key {
        std::string text;  // normalised
        std::size_t entry;
    };
    struct Entry {
        const CategoryPage* category;
        const Unit* unit;  // nullptr for the category
        std::size_t order;
        std::string name;
        std::string abbreviation;
    };

    void AddKey(std::string_view text, std::size_t entry);
    static int CategorySize(const Entry& entry);
    SearchHit HitOf(const Entry& entry, MatchKind kind, bool plural) const;
    std::vector<Entry> entries_;
    std::vector<Key> keys_;
};

}  // namespace kestu
