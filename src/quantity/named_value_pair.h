// Named values (sizes, grades) asked in a sizing system of their category or in another named value.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// Use:
//   if (std::optional<NamedValuePair> pair = ResolveNamedValue(resolver, converter, "US 10 men", "EU"))
//       if (pair->error == ResolveError::None)
//           if (const Unit* partner = NamedValuePartner(*pair)) ...  // EU 43.5 [men]
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "conversion/unit_converter.h"
#include "database/category_page.h"
#include "quantity/unit_resolver.h"

namespace kestu {

// What a named value FROM asked in TO stands for. With `error` None,
// `category` and `from` are set, and either `to` (a named value of the same
// category) or `toGroup` (one of the category's systems or groups, as the
// category writes it: "U.S." for a typed "US").
struct NamedValuePair {
    ResolveError error = ResolveError::None;
    std::string message;  // the finished message when `error` is set
    const CategoryPage* category = nullptr;
    const Unit* from = nullptr;
    LookupStep step = LookupStep::Exact;  // how FROM was read
    const Unit* to = nullptr;
    std::string toGroup;
    std::vector<UnitCandidate> candidates;  // for Ambiguous: the named values that each answer TO
};

// The system or group of `category` that `typed` names: one written exactly
// so, else the only one that is the same with letter case, blanks and full
// stops aside ("US" and "us" for "U.S."). Empty when there is none.
std::string GroupNamed(const CategoryPage& category, std::string_view typed);

// Reads FROM as a named value asked in TO: a named value of the same
// category as ResolvePair finds it, else one of the category's systems or
// groups. A FROM that stands for several named values answering TO (the
// "US 10" of men, women, children and rings in "UK") is Ambiguous, with
// the same message as any other ambiguous name: nothing is guessed. Nothing
// when FROM names no named value, so that the caller reads it otherwise.
std::optional<NamedValuePair> ResolveNamedValue(const UnitResolver& resolver, UnitConverter& converter,
                                                std::string_view from, std::string_view to);

// The answer of a resolved pair: TO when it has FROM's key, or the first
// named value of TO's group that has it, in list order; nullptr when there
// is none ("No conversion available.").
const Unit* NamedValuePartner(const CategoryPage& category, const Unit& from, const Unit* to,
                              std::string_view toGroup);
inline const Unit* NamedValuePartner(const NamedValuePair& pair) {
    return NamedValuePartner(*pair.category, *pair.from, pair.to, pair.toGroup);
}

// "No conversion available.", the answer of a named value without a
// partner, from the string table.
std::string NoConversionText();

}  // namespace kestu
