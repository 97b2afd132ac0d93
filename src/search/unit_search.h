// The desktop program's search over every unit and category of the database.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

//   UnitSearch search(sheet.pages);               // once per database state
//   search.Find("mph", {.limit = 50})          -> hits, best first
//   search.ReadQuestion("60 mph to km/h")      -> the pair and the typed value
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

// A conversion question such as "60 mph to km/h": a number, a unit, "to" or
// "in", and a second unit of the same category.
struct SearchQuestion {
    std::string value;  // the number as typed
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
    // `namedOnly`, when given, marks the categories a question uses only
    // when one of its words names them (the ingredients of cooking by
    // weight, which hold cups and grams alike).
    explicit UnitSearch(const std::vector<std::unique_ptr<CategoryPage>>& pages,
                        const std::function<std::string(const CategoryPage&)>& shownCategoryName = {},
                        const std::function<bool(const CategoryPage&)>& namedOnly = {});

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

    // The question the text asks, when it reads as one: each unit is a
    // whole name or abbreviation (also without a plural ending), and the
    // two share a category. Of several such categories the one with more
    // units wins, then the one whose pair converts by factor rather than by
    // expressions, then the first. A category marked named-only takes part
    // only when words after the FROM unit name it ("3 cups flour in g",
    // "1 cup brown sugar in g"): the one whose name has the most of those
    // words, the first in name order among equals (flour: all-purpose).
    std::optional<SearchQuestion> ReadQuestion(std::string_view text) const;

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
    std::vector<const Entry*> ExactUnits(const std::string& normalised) const;

    // The named-only category the trailing words of `fromText` name, with
    // `fromText` cut before them; nullptr (and no cut) when none.
    const CategoryPage* NamedCategory(std::string& fromText) const;
    bool IsNamedOnly(const CategoryPage& category) const;

    std::vector<Entry> entries_;
    std::vector<Key> keys_;
    // The named-only categories, in page order, with their names'
    // normalised words.
    std::vector<std::pair<const CategoryPage*, std::vector<std::string>>> namedOnly_;
};

}  // namespace kestu
