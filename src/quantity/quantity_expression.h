// The tree of a typed expression of quantities: "(5 ft 3 in) * 2" as a product of a quantity and a number.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "conversion/format_options.h"

namespace kestu {

// A typed expression of quantities, read into a tree whose leaves are the
// quantities the quantity reader reads ("5 ft 3 in", "3 h") and bare numbers.
//
// sum     -> product { " + " product | " - " product }
// product -> power { ("*" | "/" | "×" | "÷" | "·") power }
// power   -> "(" sum ")" [ "^" ["-"] digits | "²" | "³" ] | operand
// operand -> a quantity or a number, up to the next operator
//
// What binds closest stays with the quantity reader: a "^" written on a unit
// belongs to the unit ("3 m^2"), then the blank between a number and its
// unit ("1/2 in" is half an inch), then "^" on a parenthesised quantity,
// then "*" and "/", then "+" and "-". An operator counts only where an
// operand follows it (a number, or parentheses around one), so "km/h",
// "N·m", "W/(m^2*K)" and "1/s" stay units; a slash needs a blank or a
// parenthesis beside it ("L/100 km" is a unit); "+" and "-" need a blank on
// both sides ("1-1/2" is a number, "3 - 1/2" a difference).
struct ArithmeticNode {
    enum class Kind { Operand, Add, Subtract, Multiply, Divide, Power };
    Kind kind = Kind::Operand;
    std::string text;   // an operand's text, trimmed
    int power = 0;      // for Power
    std::unique_ptr<ArithmeticNode> left;
    std::unique_ptr<ArithmeticNode> right;
};

// The tree of `text`; nothing when it does not read (`error` says why).
// `operators` tells whether it holds an operator or parentheses at all: a
// text without is a plain quantity, for the quantity reader alone.
std::unique_ptr<ArithmeticNode> ParseQuantityExpression(std::string_view text, const FormatOptions& numbers,
                                                        bool& operators, std::string& error);

// False when ParseQuantityExpression could find no operator or parenthesis
// in `text`, because it holds none of the characters they are written with;
// true does not say that it finds one.
bool MayHoldOperators(std::string_view text);

}  // namespace kestu
