// The forms of a unit name that the lookup steps compare: normalised, without plural ending, without qualifier.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace kestu {

// The name as the normalised step compares it: ASCII letters and the capitals
// of Latin-1 ("Å", "Ö") lower-cased,
// "µ" and "μ" as "u", "°", "degree" and "degrees" as "deg" joined to the
// next word, blanks, "_", "-", "·", "*" and "." between words as one blank,
// "per" as "/" without blanks around it, "hr" as "h",
// and a power after a unit symbol ("^2", "2", "²", "sq ", "square ", and
// the same for 3) written "^2".
std::string NormaliseName(std::string_view name);

// True for ASCII letters.
inline bool IsAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// True when the text holds both upper- and lower-case letters ("Mb", "kWh",
// "Kilograms"); letters of Latin-1 count as well.
bool MixedLetterCase(std::string_view text);

// True when the text is written as a product, quotient or power of units
// ("A*s", "N·m", "m/s", "m^2", "m²") rather than as one name.
bool WrittenAsProduct(std::string_view text);

// The text without a trailing "s" and without a trailing "es" (or "S",
// "ES" after capitals), each when what is left has at least two
// characters; longest first.
std::vector<std::string> PluralStems(std::string_view text);

// The name piece without its bracketed qualifier ("gallon [US]" gives
// "gallon"); empty when the piece has none.
std::string WithoutQualifier(std::string_view piece);

// ASCII letters and the capitals of Latin-1 ("É", "Å", not "×") lower-cased
// in place, from byte `from` on; other bytes, broken UTF-8 among them, stay.
void FoldLetterCase(std::string& text, std::size_t from = 0);

// The form in which the search compares typed text with names: letter case
// folded as FoldLetterCase does, "µ" and "μ" read as "u", "-", "_" and tabs
// read as blanks, runs of blanks made one and blanks at either end
// dropped. Other characters, "/" and "°" among them, stay.
std::string FoldForSearch(std::string_view text);

// How far apart two texts are, by bytes: the least number of characters
// inserted, removed, changed or two neighbours swapped that makes one into
// the other; `limit` + 1 when that is more than `limit`. With `foldCase`,
// ASCII letters of `b` compare as lower case (`a` is given lower-cased).
std::size_t EditDistance(std::string_view a, std::string_view b, std::size_t limit, bool foldCase = false);

// Up to `count` of `names` closest to `typed` by EditDistance of their
// search forms, nearest first (then in the order given): those within one
// edit in three characters of `typed`, at least one.
std::vector<std::string> ClosestNames(std::string_view typed, const std::vector<std::string>& names,
                                      std::size_t count);

// How often each ASCII letter occurs in a text, upper and lower case alike,
// with every other byte counted in one more bucket.
struct LetterCounts {
    explicit LetterCounts(std::string_view text);
    std::array<int, 27> counts{};
};

// A lower bound of EditDistance(a, b, ..., true) where `counts` are a's:
// each edit takes away at most one of the bytes that one text has more of
// than the other (a swap none), so the larger of the two surpluses cannot exceed the
// distance. Costs a pass over `b`, where the distance costs a table.
std::size_t BagDistance(const LetterCounts& counts, std::string_view b);

}  // namespace kestu
