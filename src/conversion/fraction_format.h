// Answers as mixed numbers rounded to a fraction: "23 1/4", "7/8", the cook's "2/3".
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// Use:
//   const Fraction shown = RoundToFraction(23.228, FractionChoice::Nth(16));   // 23 1/4
//   FractionText(shown, options)                                           // "23 1/4"
//   shown.value - 23.228                                                   // the rounding error
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "conversion/format_options.h"

namespace kestu {

// What an answer is rounded to: the nearest 1/N for N a power of two from 2
// to 128, or the cook's fractions (the nearest of the eighths and the
// thirds, so 1/3 and 2/3 as well as 1/8 ... 7/8).
struct FractionChoice {
    int denominator = 16;  // 2, 4, ..., 128; unused for the cook's fractions
    bool cook = false;

    static FractionChoice Nth(int denominator) { return {denominator, false}; }
    static FractionChoice Cook() { return {0, true}; }
    friend bool operator==(const FractionChoice&, const FractionChoice&) = default;
};

// Reads "2", "4", ... "128" or "cook"; nothing for any other text.
std::optional<FractionChoice> ReadFractionChoice(std::string_view text);
// The text ReadFractionChoice reads back.
std::string FractionChoiceText(const FractionChoice& choice);

// A mixed number: whole + numerator/denominator, both parts carrying the
// sign, the fraction in lowest terms (7/8, never 14/16) and smaller than 1.
// A whole value has numerator 0 and denominator 1.
struct Fraction {
    double whole = 0.0;    // an integer; a double so that no answer overflows it
    int numerator = 0;     // 0 <= |numerator| < denominator, with the sign of the value
    int denominator = 1;
    double value = 0.0;    // whole + numerator/denominator, the value shown
};

// The fraction nearest to `value`; a value halfway between two rounds away
// from zero. A value too large for a fraction to mean anything (2^52 or
// more) or not finite is kept as it is, with numerator 0.
Fraction RoundToFraction(double value, const FractionChoice& choice);

// "23 1/4", "-1 1/2", "7/8", "-3/8", "5", "0": the whole number as
// FormatNumber shows a whole number with `options`' grouping, a blank, the
// fraction.
std::string FractionText(const Fraction& fraction, const FormatOptions& options);

// A rounding error rounded to at most two significant digits, as it is
// shown and given in JSON.
double RoundedError(double error);
// The error as shown: its sign always written ("+0.55", "-0.2"), at most two
// significant digits.
std::string FractionErrorText(double error, const FormatOptions& options);

}  // namespace kestu
