// Mixed answers: whole numbers of the larger units and the rest in the last.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "quantity/mixed_answer.h"

#include <charconv>
#include <cmath>
#include <cstddef>
#include <vector>

#include "conversion/number_format.h"

namespace kestu {

namespace {

// A whole number is shown with all of its digits up to this many; larger
// ones take the exponent form, as FormatNumber gives them.
constexpr int wholeDigits = 17;

// Residues of the subtractions below this share of the whole quantity are
// rounding errors of the arithmetic, not a remainder anybody typed: a few
// units in the last place of a double.
constexpr double residueShare = 1e-12;

// The value as it shows with `digits` significant digits.
double Rounded(double value, int digits) {
    char text[64];
    const auto printed = std::to_chars(text, text + sizeof text, value, std::chars_format::general, digits);
    double result = value;
    std::from_chars(text, printed.ptr, result);
    return result;
}

// Appends one part, after a blank unless it is the first.
void AppendPart(std::string& text, bool first, const std::string& number, const std::string& piece) {
    if (!first) text += ' ';
    const std::size_t at = piece.find('@');
    if (at == std::string::npos) {
        text += number;
        text += piece;
    } else {
        text.append(piece, 0, at);
        text += number;
        text.append(piece, at + 1);
    }
}

}  // namespace

MixedParts SplitMixedAnswer(double base, std::span<const AnswerUnit> units, int digits) {
    MixedParts parts;
    if (units.empty() || !std::isfinite(base)) return parts;
    const double magnitude = std::fabs(base);
    std::vector<double> wholes(units.size() - 1, 0.0);
    double rest = magnitude;
    for (std::size_t i = 0; i + 1 < units.size(); ++i) {
        wholes[i] = std::floor(rest / units[i].size);
        // One rounding for the product and the difference together.
        rest = std::fma(-wholes[i], units[i].size, rest);
    }
    if (rest < magnitude * residueShare) rest = 0.0;
    double last = rest / units.back().size;

    // Carries: a last part that shows as a whole unit before it, and then
    // whole numbers that reach a whole unit before them.
    if (units.size() > 1 && std::isfinite(last)) {
        const std::size_t before = units.size() - 2;
        const double ratio = units[before].size / units.back().size;
        if (Rounded(last, digits) >= Rounded(ratio, digits)) {
            wholes[before] += 1.0;
            last = std::fmax(0.0, last - ratio);
            if (last < ratio * residueShare) last = 0.0;
        }
        for (std::size_t i = before; i > 0; --i) {
            if (wholes[i] * units[i].size < units[i - 1].size * (1.0 - residueShare)) break;
            wholes[i - 1] += 1.0;
            wholes[i] = std::fmax(0.0, std::round((wholes[i] * units[i].size - units[i - 1].size) / units[i].size));
        }
    }

    parts.negative = base < 0;
    parts.values = std::move(wholes);
    parts.values.push_back(last);
    return parts;
}

std::string FormatMixedAnswer(double base, std::span<const AnswerUnit> units, const FormatOptions& options) {
    if (units.empty()) return {};
    std::string text;
    if (!std::isfinite(base)) {
        AppendPart(text, true, FormatNumber(base, options.significantDigits, options), units.back().piece);
        return text;
    }
    const MixedParts parts = SplitMixedAnswer(base, units, options.significantDigits);
    if (parts.negative) text += '-';
    for (std::size_t i = 0; i + 1 < units.size(); ++i)
        AppendPart(text, i == 0, FormatNumber(parts.values[i], wholeDigits, options), units[i].piece);
    AppendPart(text, units.size() == 1, FormatNumber(parts.values.back(), options.significantDigits, options),
               units.back().piece);
    return text;
}

}  // namespace kestu
