// Reading a typed quantity such as "5 ft 3 in" into its terms.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "conversion/format_options.h"

namespace kestu {

// One term of a typed quantity: a number and the unit text after it.
struct QuantityTerm {
    double number = 0.0;     // never negative: the sign belongs to the whole quantity
    std::string numberText;  // the number as typed, for reading it again as a Value box does
    std::string unit;     // trimmed; a lone "'" or "\"" is given as "′" or "″"
};

// A typed quantity: the sum of its terms, negated when `negative`.
struct TypedQuantity {
    bool negative = false;
    std::vector<QuantityTerm> terms;
};

// Tells whether a text names a unit; the reader asks it where a number could
// either start a new term or belong to a unit's name ("inch of mercury at
// 32 °F").
using UnitTextCheck = std::function<bool(std::string_view)>;

// quantity -> [sign] term {["+"] term}
// term     -> number unit
//
// Blanks may stand around every part but between the sign and the first
// number. Numbers are read by ReadNumberPrefix with `numbers`' decimal point
// and grouping. A unit runs to the next place where a new term starts: a
// number that follows a blank, a "+" or a prime (the "3" of "5'3\"") and is
// not the start of a quotient such as "1/s". Where such a number could also
// belong to the unit before it, the longest text that `isUnit` accepts
// wins; so words without a number between them form one unit text ("kW h")
// and the caller decides what it names. Nothing when the text does not read
// as a quantity: no number at its start, a term without a unit, a second
// sign.
std::optional<TypedQuantity> SplitQuantity(std::string_view text, const FormatOptions& numbers,
                                           const UnitTextCheck& isUnit);

}  // namespace kestu
