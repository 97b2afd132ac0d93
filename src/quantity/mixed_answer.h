// A quantity shown in several units at once, as "5 ft 8.897 637 795 in".
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <span>
#include <string>
#include <vector>

#include "conversion/format_options.h"

namespace kestu {

// One unit of a mixed answer.
struct AnswerUnit {
    double size = 1.0;  // the unit in the base unit of the quantity's category; positive
    // The text the number is shown with, as an abbreviation piece: "@"
    // marks where the number goes, else the number comes first (" ft", "@″").
    std::string piece;
};

// `base` (in base units) as a whole number of each unit but the last and the
// rest in the last unit, rounded to `options.significantDigits` and grouped
// as `options` asks: "5 ft 8.897 637 795 in". The units come in the order
// given, normally from the largest down. A negative quantity is shown with
// one sign in front: "-5 ft 3 in". A last part that rounds to a whole one of
// the unit before it is carried into that unit, so that 6 ft reads
// "6 ft 0 in" and never "5 ft 12 in".
std::string FormatMixedAnswer(double base, std::span<const AnswerUnit> units, const FormatOptions& options);

// The numbers FormatMixedAnswer shows, one per unit, before rounding for
// display (the whole numbers are whole; the last carries the rest), and
// whether the quantity is negative. Empty for no units or a quantity that
// is not finite.
struct MixedParts {
    bool negative = false;
    std::vector<double> values;
};
MixedParts SplitMixedAnswer(double base, std::span<const AnswerUnit> units, int significantDigits);

}  // namespace kestu
