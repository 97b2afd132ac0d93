// The forms of a unit name that the lookup steps compare: normalised, without plural ending, without qualifier.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace kestu {

// The name as the normalised step compares it: ASCII letters lower-cased,
// "µ" and "μ" as "u", "°", "degree" and "degrees" as "deg" joined to the
// next word, blanks, "_", "-", "·", "*" and "." between words as one blank,
// "per" as "/" without blanks around it, "hr" as "h",
// and a power after a unit symbol ("^2", "2", "²", "sq ", "square ", and
// the same for 3) written "^2".
std::string NormaliseName(std::string_view name);

// The text without a trailing "s" and without a trailing "es", each when
// what is left has at least two characters; longest first.
std::vector<std::string> PluralStems(std::string_view text);

// The name piece without its bracketed qualifier ("gallon [US]" gives
// "gallon"); empty when the piece has none.
std::string WithoutQualifier(std::string_view piece);

// Levenshtein distance of two texts by bytes, or `limit` + 1 when it is
// more than `limit`; with `foldCase`, ASCII letters of `b` compare as
// lower case (`a` is given lower-cased).
std::size_t EditDistance(std::string_view a, std::string_view b, std::size_t limit, bool foldCase = false);

// How often each ASCII letter occurs in a text, upper and lower case alike,
// with every other byte counted in one more bucket.
struct LetterCounts {
    explicit LetterCounts(std::string_view text);
    std::array<int, 27> counts{};
};

// A lower bound of EditDistance(a, b, ..., true) where `counts` are a's:
// each edit takes away at most one of the bytes that one text has more of
// than the other, so the larger of the two surpluses cannot exceed the
// distance. Costs a pass over `b`, where the distance costs a table.
std::size_t BagDistance(const LetterCounts& counts, std::string_view b);

}  // namespace kestu
