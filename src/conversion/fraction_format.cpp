// Rounding answers to fractions and showing them as mixed numbers.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "conversion/fraction_format.h"

#include <array>
#include <charconv>
#include <cmath>
#include <numeric>

#include "conversion/number_format.h"

namespace kestu {

namespace {

// Beyond this a double has no bits left for a fraction of one.
constexpr double largestFractional = 4503599627370496.0;  // 2^52

// Whole numbers are shown in full, as the whole parts of a mixed answer are.
constexpr int wholeDigits = 17;

struct CookFraction {
    int numerator;
    int denominator;
};
// The cook's fractions from 0 to 1 in increasing order: the eighths and the thirds.
constexpr std::array<CookFraction, 11> cookFractions = {{
    {0, 1}, {1, 8}, {1, 4}, {1, 3}, {3, 8}, {1, 2}, {5, 8}, {2, 3}, {3, 4}, {7, 8}, {1, 1},
}};

}  // namespace

std::optional<FractionChoice> ReadFractionChoice(std::string_view text) {
    if (text == "cook") return FractionChoice::Cook();
    for (int denominator = 2; denominator <= 128; denominator *= 2)
        if (text == std::to_string(denominator)) return FractionChoice::Nth(denominator);
    return std::nullopt;
}

std::string FractionChoiceText(const FractionChoice& choice) {
    return choice.cook ? "cook" : std::to_string(choice.denominator);
}

Fraction RoundToFraction(double value, const FractionChoice& choice) {
    Fraction fraction;
    fraction.value = value;
    fraction.whole = value;
    if (!std::isfinite(value) || std::fabs(value) >= largestFractional) return fraction;
    const double magnitude = std::fabs(value);
    double whole = std::floor(magnitude);
    const double rest = magnitude - whole;  // exact: the whole part is at least half of a magnitude of 1 or more
    int numerator = 0;
    int denominator = 1;
    if (choice.cook) {
        // The nearest; of two as near, the larger, as halves round up.
        double best = 2.0;
        for (const CookFraction& cook : cookFractions) {
            const double distance =
                std::fabs(rest - static_cast<double>(cook.numerator) / cook.denominator);
            if (distance <= best) {
                best = distance;
                numerator = cook.numerator;
                denominator = cook.denominator;
            }
        }
    } else {
        denominator = choice.denominator > 0 ? choice.denominator : 1;
        // rest * denominator is exact for a power of two; std::round takes
        // halves away from zero.
        numerator = static_cast<int>(std::round(rest * denominator));
    }
    if (numerator == denominator) {
        whole += 1.0;
        numerator = 0;
    }
    const int common = std::gcd(numerator, denominator);
    numerator /= common;
    denominator /= common;
    if (numerator == 0) denominator = 1;

    const bool negative = value < 0;
    fraction.whole = negative && whole != 0.0 ? -whole : whole;
    fraction.numerator = negative ? -numerator : numerator;
    fraction.denominator = denominator;
    const double shown = whole + static_cast<double>(numerator) / denominator;
    fraction.value = negative ? -shown : shown;
    return fraction;
}

std::string FractionText(const Fraction& fraction, const FormatOptions& options) {
    if (!std::isfinite(fraction.value) || std::fabs(fraction.value) >= largestFractional)
        return FormatNumber(fraction.value, options.significantDigits, options);
    if (fraction.numerator == 0) return FormatNumber(fraction.whole, wholeDigits, options);
    std::string text = fraction.value < 0 ? "-" : "";
    if (fraction.whole != 0.0) {
        text += FormatNumber(std::fabs(fraction.whole), wholeDigits, options);
        text += ' ';
    }
    text += std::to_string(std::abs(fraction.numerator));
    text += '/';
    text += std::to_string(fraction.denominator);
    return text;
}

double RoundedError(double error) {
    if (!std::isfinite(error) || error == 0.0) return error;
    char text[32];
    const auto printed = std::to_chars(text, text + sizeof text, error, std::chars_format::scientific, 1);
    double rounded = error;
    std::from_chars(text, printed.ptr, rounded);
    return rounded;
}

std::string FractionErrorText(double error, const FormatOptions& options) {
    const double rounded = RoundedError(error);
    return (rounded > 0 ? "+" : "") + FormatNumber(rounded, 2, options);
}

}  // namespace kestu
