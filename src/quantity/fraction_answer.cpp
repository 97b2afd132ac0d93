// Rounding an answer to a fraction and saying how far the rounding moved it.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "quantity/fraction_answer.h"

#include <cmath>
#include <vector>

#include "quantity/dimension.h"
#include "quantity/mixed_answer.h"
#include "quantity/quantity_answer.h"

namespace kestu {

namespace {

constexpr std::string_view almostEqual = "\xe2\x89\x88";  // ≈ U+2248

// A rounding error this small beside the value is the arithmetic's, not
// the fraction's: 12.7 mm is 0.499 999 999 999 999 94 in, and 1/2 in is
// exact.
constexpr double exactShare = 1e-12;

bool ByFactor(const Unit& unit) { return unit.numeric != 0 && unit.useExpressions == 0; }

// The unit people read small differences of this dimension in, in
// `category`: the millimetre for a length, the gram for a mass, the
// millilitre for a volume. Nullptr for any other dimension.
const Unit* ErrorUnitIn(const CategoryMetadata* metadata, const CategoryPage& category) {
    if (metadata == nullptr || !metadata->dimension) return nullptr;
    Dimension length;
    length.exponents[Dimension::Length] = 1;
    Dimension mass;
    mass.exponents[Dimension::Mass] = 1;
    const Dimension& dimension = *metadata->dimension;
    const char* name = dimension == length              ? "millimetre"
                       : dimension == mass              ? "gram"
                       : dimension == length.Power(3)   ? "millilitre"
                                                        : nullptr;
    if (name == nullptr) return nullptr;
    const Unit* unit = category.FindUnit(name, false);
    return unit != nullptr && ByFactor(*unit) ? unit : nullptr;
}

// The piece's text without its number mark and blanks: "mm".
std::string PieceName(const std::string& piece) {
    std::string name;
    for (char c : piece)
        if (c != '@') name += c;
    const std::size_t first = name.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    return name.substr(first, name.find_last_not_of(' ') - first + 1);
}

}  // namespace

std::optional<FractionAnswer> AnswerInFraction(UnitConverter& converter, const CategoryPage& category,
                                               const CategoryMetadata* metadata, std::span<const Unit* const> units,
                                               const FractionChoice& choice) {
    if (units.empty()) return std::nullopt;
    const Unit& last = *units.back();
    const FormatOptions& options = converter.Options();
    FractionAnswer answer;
    double exact = 0.0;  // in the last unit
    double shownValue = 0.0;
    if (units.size() == 1) {
        const std::optional<double> value = converter.GetValueInUnit(last);
        if (!value) return std::nullopt;
        exact = *value;
        answer.fraction = RoundToFraction(exact, choice);
        answer.text = NumberWithPiece(FractionText(answer.fraction, options), AnswerPieceOf(last));
        shownValue = answer.fraction.value;
    } else {
        std::vector<AnswerUnit> shown;
        for (const Unit* unit : units) {
            if (!ByFactor(*unit)) return std::nullopt;
            shown.push_back(AnswerUnitOf(converter, *unit));
        }
        // The whole quantity is rounded in the last unit and then split, so
        // that a carry (5 ft 11 63/64 in to sixteenths) comes out as 6 ft 0 in.
        exact = converter.BaseValue() / shown.back().size;
        shownValue = RoundToFraction(exact, choice).value;
        MixedParts parts = SplitMixedAnswer(shownValue * shown.back().size, shown, 15);
        if (parts.values.empty()) return std::nullopt;
        // The split leaves the last part a whole number of fractions but
        // for the arithmetic's last bits.
        const Fraction lastPart = RoundToFraction(parts.values.back(), choice);
        parts.values.back() = lastPart.value;
        answer.text = FormatMixedParts(parts, shown, FractionText(lastPart, options), options);
        answer.fraction = parts.negative ? RoundToFraction(-lastPart.value, choice) : lastPart;
        for (std::size_t i = 0; i < shown.size(); ++i) {
            const bool lastUnit = i + 1 == shown.size();
            const MixedParts one{false, {parts.values[i]}};
            answer.partValues.push_back(parts.negative ? -parts.values[i] : parts.values[i]);
            answer.partTexts.push_back(FormatMixedParts(
                one, std::span(&shown[i], 1),
                lastUnit ? FractionText(lastPart, options) : FractionText(RoundToFraction(parts.values[i], choice), options),
                options));
        }
    }

    const Unit* errorUnit = ByFactor(last) ? ErrorUnitIn(metadata, category) : nullptr;
    const std::string piece = AnswerPieceOf(errorUnit != nullptr ? *errorUnit : last);
    answer.errorUnit = PieceName(piece);
    const double error = shownValue - exact;
    if (std::fabs(error) <= exactShare * std::fmax(std::fabs(exact), 1.0)) return answer;
    const double inErrorUnit =
        errorUnit != nullptr ? error * converter.GetFactorValue(last) / converter.GetFactorValue(*errorUnit) : error;
    answer.exact = false;
    answer.error = RoundedError(inErrorUnit);
    answer.text += " (" + std::string(almostEqual) + ", " +
                   NumberWithPiece(FractionErrorText(inErrorUnit, options), piece) + ")";
    return answer;
}

}  // namespace kestu
