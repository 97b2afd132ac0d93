// Arithmetic on typed quantities: "2 m * 3 m", "100 W * 3 h", "(5 ft 3 in) * 2", "20 °C + 5 K".
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// Use:
//   QuantityArithmetic arithmetic(resolver, converter);
//   ArithmeticAnswer answer = arithmetic.Evaluate("100 W * 3 h", "kWh");
//   if (answer.error == QuantityError::None) converter.SetBaseValue(answer.base);  // then format in answer.to
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "conversion/unit_converter.h"
#include "quantity/dimension.h"
#include "quantity/quantity_expression.h"
#include "quantity/quantity_answer.h"
#include "quantity/unit_resolver.h"

namespace kestu {

// What an expression of quantities comes to in its TO units.
struct ArithmeticAnswer {
    QuantityError error = QuantityError::None;
    std::string message;
    const CategoryPage* category = nullptr;  // the category of the TO units
    std::vector<const Unit*> to;             // one unit, or the units of a mixed answer
    std::vector<std::shared_ptr<Unit>> made; // units made for composed TO texts, which `to` may point to
    double base = 0.0;                       // the value in the category's base unit
    bool reciprocal = false;                 // `base` is the reciprocal of the quantity asked
};

// What a typed text is to the arithmetic: a plain quantity for the
// quantity reader; a sum of quantities, which the reader reads too ("5 ft +
// 3 in") where the arithmetic cannot (a unit without a dimension); or other
// arithmetic, which the reader must never answer: it finds "m *" and "in -"
// as names and would add "2 m * 3 m" or subtract nothing from "3 in - 1 in".
enum class ExpressionForm { Quantity, Sum, Arithmetic };

class QuantityArithmetic {
public:
    QuantityArithmetic(const UnitResolver& resolver, UnitConverter& converter);

    // Quantity for a text without operators or parentheses, which only the
    // quantity reader answers.
    ExpressionForm FormOf(std::string_view text);

    // Evaluates `text` and finds its value in the TO units (one, or
    // several separated by ";"). The result's dimension must be the TO
    // unit's, which picks the category. Sums need one dimension; a
    // temperature on a scale (°C) plus or minus a difference (K, or a unit
    // of a category of temperature differences) is a temperature, two
    // temperatures differ by a difference, and are never added; a
    // temperature on a scale is never multiplied. A name read several ways
    // is taken in the one reading whose answer fits TO; readings that give
    // different answers are ambiguous. With `reciprocal`, a quantity whose
    // dimension is the inverse of TO's answers as its reciprocal ("2 s" in
    // Hz is 0.5 Hz), and says so in the answer.
    ArithmeticAnswer Evaluate(std::string_view text, std::string_view to, bool reciprocal = false);

    // What a unit text may stand for in a computation.
    struct Reading {
        enum class Kind { Plain, Scale, Difference };  // a temperature on a scale, a temperature difference
        UnitCandidate candidate;        // the listed unit; a composed one has `made`
        std::shared_ptr<Unit> made;
        double siFactor = 1.0;          // one unit in coherent SI units, for a unit by factor
        double siSize = 1.0;            // the category's base unit in coherent SI units
        Dimension dimension;
        Kind kind = Kind::Plain;
        bool byExpressions = false;
        const Unit& unit() const { return made ? *made : *candidate.unit; }
    };

private:
    const std::vector<Reading>& ReadingsOf(const std::string& unitText, std::string& error);
    // The tree of `text`, the last one kept: a text is asked for its form
    // and then evaluated.
    const ArithmeticNode* Parsed(std::string_view text);

    struct Parse {
        std::unique_ptr<ArithmeticNode> tree;
        bool operators = false;
        std::string error;
    };
    struct KeptAnswer {
        ArithmeticAnswer answer;
        double siSize = 1.0;
    };

    const UnitResolver& resolver_;
    UnitConverter& converter_;
    // The database cannot change while an object lives, so a unit text
    // reads the same every time.
    std::unordered_map<std::string, std::vector<Reading>> readings_;
    std::unordered_map<std::string, std::string> unreadable_;
    std::unordered_map<std::string, bool> unitTexts_;
    std::unordered_map<std::string, KeptAnswer> answers_;
    std::string answerKey_;
    std::string parsedText_;
    std::optional<Parse> parsed_;
};

}  // namespace kestu
