// Tests of reading arithmetic on typed quantities into its tree.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "quantity/quantity_arithmetic.h"

namespace kestu::test {
namespace {

// The tree in prefix form: "(* [2 m] [3 m])".
std::string Shape(const ArithmeticNode& node) {
    using Kind = ArithmeticNode::Kind;
    switch (node.kind) {
        case Kind::Operand: return "[" + node.text + "]";
        case Kind::Add: return "(+ " + Shape(*node.left) + " " + Shape(*node.right) + ")";
        case Kind::Subtract: return "(- " + Shape(*node.left) + " " + Shape(*node.right) + ")";
        case Kind::Multiply: return "(* " + Shape(*node.left) + " " + Shape(*node.right) + ")";
        case Kind::Divide: return "(/ " + Shape(*node.left) + " " + Shape(*node.right) + ")";
        case Kind::Power: return "(^" + std::to_string(node.power) + " " + Shape(*node.left) + ")";
    }
    return "?";
}

struct ShapeCase {
    const char* text;
    bool operators;
    const char* shape;  // empty: the text does not read
};

TEST(QuantityExpression, OperatorsBindAsTheyAreWritten) {
    const std::vector<ShapeCase> cases = {
        {"2 m * 3 m", true, "(* [2 m] [3 m])"},
        {"2 m*3 m", true, "(* [2 m] [3 m])"},
        {"100 W × 3 h", true, "(* [100 W] [3 h])"},
        {"2 m · 3 m", true, "(* [2 m] [3 m])"},
        {"10 km / 45 min", true, "(/ [10 km] [45 min])"},
        {"6 m ÷ 2", true, "(/ [6 m] [2])"},
        {"6 m × 2", true, "(* [6 m] [2])"},
        {"6 m · 2", true, "(* [6 m] [2])"},
        {"(5 ft 3 in) * 2", true, "(* [5 ft 3 in] [2])"},
        {"1 lb + 3 oz", true, "(+ [1 lb] [3 oz])"},
        {"1 + 2 * 3", true, "(+ [1] (* [2] [3]))"},
        {"(1 + 2) * 3", true, "(* (+ [1] [2]) [3])"},
        {"1 m - 2 m - 3 m", true, "(- (- [1 m] [2 m]) [3 m])"},
        {"8 m / 2 / 2", true, "(/ (/ [8 m] [2]) [2])"},
        {"(3 m)^2", true, "(^2 [3 m])"},
        {"(3 m)²", true, "(^2 [3 m])"},
        {"(2 s)^-1 * 4", true, "(* (^-1 [2 s]) [4])"},
        {"(10 km)/(2 h)", true, "(/ [10 km] [2 h])"},
        // A fraction is one number, also after a blank or a prime.
        {"1/2 in * 2", true, "(* [1/2 in] [2])"},
        {"3 - 1/2", true, "(- [3] [1/2])"},
        {"5'3-1/4\" * 2", true, "(* [5'3-1/4\"] [2])"},
        {"2 * 1 1/2 in", true, "(* [2] [1 1/2 in])"},
        // What stays a quantity for the quantity reader.
        {"3 m^2", false, "[3 m^2]"},
        {"1-1/2 in", false, "[1-1/2 in]"},
        {"60 km/h", false, "[60 km/h]"},
        {"1 N·m", false, "[1 N·m]"},
        {"1 ly / c", false, "[1 ly / c]"},
        {"8 L/100 km", false, "[8 L/100 km]"},
        {"5 1/s", false, "[5 1/s]"},
        {"5 ft-3 in", false, "[5 ft-3 in]"},
        {"5ft+3in", false, "[5ft+3in]"},
        {"1 UK Z+1 [ring]", false, "[1 UK Z+1 [ring]]"},
        {"3 -1/2", false, "[3 -1/2]"},
        {"1 m *", false, "[1 m *]"},
        {"1 W/(m^2*K) * 2", true, "(* [1 W/(m^2*K)] [2])"},
        // Texts that do not read.
        {"(1 m", true, ""},
        {"(1 m))", true, ""},
        {"()", true, ""},
        {"(3 m)^10", true, ""},
        {"(3 m)^", true, ""},
        {"((((((((((((((((((((((1 m))))))))))))))))))))))", true, ""},
    };
    for (const ShapeCase& c : cases) {
        SCOPED_TRACE(c.text);
        bool operators = false;
        std::string error;
        const std::unique_ptr<ArithmeticNode> tree = ParseQuantityExpression(c.text, FormatOptions{}, operators, error);
        EXPECT_EQ(operators, c.operators);
        // The quick look that spares plain quantities the parse never
        // passes over an operator.
        if (operators) {
            EXPECT_TRUE(MayHoldOperators(c.text));
        }
        if (std::string(c.shape).empty()) {
            EXPECT_EQ(tree, nullptr);
            EXPECT_FALSE(error.empty());
        } else {
            ASSERT_NE(tree, nullptr) << error;
            EXPECT_EQ(Shape(*tree), c.shape);
        }
    }
}

}  // namespace
}  // namespace kestu::test
