// The lines of the Show All listing and of "convert.txt": every unit of every category with its abbreviations and factor.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "database/category_page.h"
#include "database/unit.h"

namespace kestu {

// The first line of the listing.
inline constexpr std::string_view showAllTitle = "KestuConvert Available Conversions";
// The line under each category's description: 56 hyphens.
inline constexpr std::size_t showAllRuleWidth = 56;

// One line of the listing and the unit it describes; header, rule, category
// description and blank lines carry none.
struct ShowAllLine {
    std::string text;
    Unit* unit = nullptr;
};

// The listing line for name piece `nameIndex` of the unit, its bracketed
// qualifier kept: "name[abbreviations], factor" (without the brackets when
// there are no abbreviations) for a numeric unit, "name(systems)" for a named
// value.
std::string ShowAllUnitLine(const Unit& unit, int nameIndex);

// Every line of the listing, in order: the title, `noticeLine`, a blank line,
// then for each category of `tabs` (the categories in tab order) its
// description, the rule, one line per name of each of its units in `units`
// order, and a blank line. Sets each listed unit's `categoryIndex` to the
// position of its category in `tabs`, which is what a jump from the
// listing uses. The desktop program and the command line both pass the
// product's copyright line as `noticeLine`, so their lists agree.
std::vector<ShowAllLine> BuildShowAllListing(std::span<CategoryPage* const> tabs,
                                             std::string_view noticeLine);

// The same lines, handed to `visit` one at a time as they are made, so that a
// caller that writes them out holds one line in memory, not the listing: a
// unit of many names with a long abbreviation text lists to gigabytes.
void ForEachShowAllLine(std::span<CategoryPage* const> tabs, std::string_view noticeLine,
                        const std::function<void(const ShowAllLine&)>& visit);

// The contents of "convert.txt": every line's text followed by a carriage
// return and a line feed.
std::string ConvertTextFile(const std::vector<ShowAllLine>& lines);

}  // namespace kestu
