// An answer rounded to a fraction, in one unit or a mixed answer, with the error the rounding makes.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// Use:
//   converter.SetInput(cm, "59");
//   std::optional<FractionAnswer> shown = AnswerInFraction(converter, length, metadata, {&inch},
//                                                          FractionChoice::Nth(16));
//   shown->text  -> "23 1/4 in (≈, +0.55 mm)"
#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "conversion/fraction_format.h"
#include "conversion/unit_converter.h"
#include "database/category_page.h"
#include "database/unit.h"
#include "quantity/category_metadata.h"

namespace kestu {

struct FractionAnswer {
    std::string text;    // "23 1/4 in (≈, +0.55 mm)", or "12 in" when the fraction is exact
    Fraction fraction;   // the number in the last unit
    bool exact = true;    // the fraction is the answer itself: the text has no "≈" part
    // The shown value minus the exact one, rounded to two significant
    // digits, in `errorUnit`; 0 when exact.
    double error = 0.0;
    std::string errorUnit;  // the unit's abbreviation as shown ("mm")
    // For a mixed answer, each unit's number as shown (signed as the
    // quantity is) and its text ("6 ft", "0 in"); empty for one unit.
    std::vector<double> partValues;
    std::vector<std::string> partTexts;
};

// BASE in `units` (one unit, or the units of a mixed answer from the
// largest down, all converted by factors) with the last unit's number
// rounded to `choice`: "5 ft 3 in (≈, +0.2 mm)". The rounding error is
// given in millimetres for a length, grams for a mass and millilitres for a
// volume when `category` has that dimension (in `metadata`, its entry,
// which may be null) and holds that unit, otherwise
// in the last unit. Nothing when a unit's value cannot be had (the
// converter has then shown why).
std::optional<FractionAnswer> AnswerInFraction(UnitConverter& converter, const CategoryPage& category,
                                               const CategoryMetadata* metadata, std::span<const Unit* const> units,
                                               const FractionChoice& choice);

}  // namespace kestu
