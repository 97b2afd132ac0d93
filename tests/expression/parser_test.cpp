// Evaluation of expression texts: precedence, operators, assignment and failures.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine_fixture.h"

namespace kestu::test {
namespace {

using ParserTest = EngineTest;

TEST_F(ParserTest, PrecedenceAndAssociativity) {
    const ValueCase cases[] = {
        {"2+3*4", 14.0},
        {"(2+3)*4", 20.0},
        {"2^3^2", 64.0},
        {"-2^2", -4.0},
        {"2*-3", -6.0},
        {"6/-3", -2.0},
        {"7%-2", 1.0},
        {"10-4-3", 3.0},
        {"7/2", 3.5},
        {"1+2 == 3", 1.0},
        {"1 < 2 == 1", 1.0},
        {"1 < 2 < 3", 1.0},
        {"3 > 2 > 1", 0.0},
        {"-(2+3)", -5.0},
        {"((((1))))", 1.0},
        {"3 *(0.3048)", 3 * 0.3048},
        {"1200 / 3937", 1200.0 / 3937.0},
        {"pi*2", 6.283185307179586},
        {"Pi + PI - pi", kPi},
        {"input*9/5+32", 212.0},
        {"base * 9 / 5 - 459.67", 1.0 * 9 / 5 - 459.67},
        {" 2 \n * \n 3 ", 6.0},
        {"2 ' a remark", 2.0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ValueOf(c.text), c.expected) << c.text;
    }
}

TEST_F(ParserTest, ComparisonsAndLogicalNot) {
    const ValueCase cases[] = {
        {"1 < 2", 1.0},
        {"2 <= 1", 0.0},
        {"2 >= 2", 1.0},
        {"1 > 2", 0.0},
        {"1 == 1", 1.0},
        {"1 != 1", 0.0},
        {"!0", 1.0},
        {"!2.5", 0.0},
        {"!0.5", 1.0},
        {"!\"0x\"", 1.0},  // the text's leading integer is 0
        {"!\"3\"", 0.0},
        {"\"abc\" == \"ABC\"", 0.0},
        {"\"abc\" < \"abd\"", 1.0},
        {"\"abc\" < \"abcd\"", 1.0},
        {"\"b\" > \"abc\"", 1.0},
        {"\"\xC3\xA9\" > \"z\"", 1.0},  // bytes compare unsigned
        {"\"1.5\" == 1.5", 0.0},
        {"\"1.500000\" == 1.5", 1.0},
        {"\"7\" == (1<2) + len(\"abcdef\")", 1.0},  // an integer sum is the text 7
        {"(1<2) == 1", 1.0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ValueOf(c.text), c.expected) << c.text;
    }
}

TEST_F(ParserTest, NotANumberSatisfiesEqualAndGreaterButNotTheirOpposites) {
    // sqrt(-1) is a not-a-number: ==, > and >= hold, !=, < and <= do not.
    const ValueCase cases[] = {
        {"sqrt(-1) == 1", 1.0}, {"sqrt(-1) > 1", 1.0},  {"sqrt(-1) >= 1", 1.0},
        {"sqrt(-1) != 1", 0.0}, {"sqrt(-1) < 1", 0.0},  {"sqrt(-1) <= 1", 0.0},
        {"1 == sqrt(-1)", 1.0}, {"1 != sqrt(-1)", 0.0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ValueOf(c.text), c.expected) << c.text;
    }
    EXPECT_TRUE(std::isnan(ValueOf("sqrt(-1) + 1")));
}

TEST_F(ParserTest, RemainderWorksOnTruncatedIntegers) {
    const ValueCase cases[] = {
        {"7 % 3", 1.0},   {"-7 % 3", -1.0}, {"-7 % 2", -1.0}, {"7 % -2", 1.0},
        {"7.9 % 2.5", 1.0}, {"\"17x\" % 5", 2.0}, {"1e300 % 7", 0.0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ValueOf(c.text), c.expected) << c.text;
    }
}

TEST_F(ParserTest, RealArithmeticFollowsIeee) {
    EXPECT_EQ(ValueOf("1/0"), std::numeric_limits<double>::infinity());
    EXPECT_EQ(ValueOf("-1/0"), -std::numeric_limits<double>::infinity());
    EXPECT_TRUE(std::isnan(ValueOf("0/0")));
    EXPECT_EQ(ValueOf("1e308*10"), std::numeric_limits<double>::infinity());
    EXPECT_TRUE(std::isnan(ValueOf("(-8)^(1/3)")));
    EXPECT_EQ(ValueOf("0^(-1)"), std::numeric_limits<double>::infinity());
}

// Integers arise from comparisons, built-ins and !; on them the operators
// work in 32-bit two's complement. The string form shows that a result is
// an integer ("7") and not a real ("7.000000").
TEST_F(ParserTest, IntegerArithmeticWrapsAt32Bits) {
    const ValueCase cases[] = {
        {"len(\"abcd\") * len(\"abc\") + \"\" == \"12\"", 1.0},
        {"len(\"abcd\") / len(\"abc\") + \"\" == \"1\"", 1.0},
        {"-len(\"abcd\") / len(\"abc\")", -1.0},
        {"len(\"ab\") ^ len(\"abc\") + \"\" == \"8\"", 1.0},
        {"abs(1<2) + \"\" == \"1\"", 1.0},
        {"abs(-3) + \"\" == \"3.000000\"", 1.0},
        {"(1<2) - (1<2) - (1<2)", -1.0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ValueOf(c.text), c.expected) << c.text;
    }

    Writable("n", ValueType::Integer)->intValue = 2147483647;
    Writable("m", ValueType::Integer)->intValue = -2147483647 - 1;
    Writable("minus", ValueType::Integer)->intValue = -1;
    const ValueCase wrapping[] = {
        {"n + (1<2)", -2147483648.0},
        {"m - (1<2)", 2147483647.0},
        {"n * n", 1.0},
        {"-m", -2147483648.0},
        {"abs(m)", -2147483648.0},
        {"m / minus", -2147483648.0},  // wraps like negation
        {"m % minus", 0.0},
        {"m % n", -1.0},
        {"n ^ n", 0.0},  // beyond 2^63: truncation gives 0
        {"minus ^ n", -1.0},
    };
    for (const auto& c : wrapping) {
        EXPECT_EQ(ValueOf(c.text), c.expected) << c.text;
    }
}

TEST_F(ParserTest, IntegerDivisionByZeroIsReported) {
    const ErrorCase cases[] = {
        {"(1<2) / (1>2)", "Illegal type"},
        {"5 % 0", "Illegal type"},
        {"5 % 0.5", "Illegal type"},
        {"5 % \"x\"", "Illegal type"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ErrorOf(c.text), c.message) << c.text;
    }
    // With a real on either side the division is a real one.
    EXPECT_EQ(ValueOf("1 / (1>2)"), std::numeric_limits<double>::infinity());
}

TEST_F(ParserTest, StringOperators) {
    Writable("s", ValueType::String);
    const ValueCase cases[] = {
        {"len(\"ab\" + \"cd\")", 4.0},
        {"len(\"ab\" + 1)", 10.0},          // ab1.000000
        {"len(1 + \"ab\")", 10.0},          // 1.000000ab
        {"len((1<2) + \"ab\")", 3.0},       // 1ab
        {"len(\"ab\" - 1)", 2.0},           // left unchanged
        {"len(\"ab\" * \"cd\" / 2 ^ 3)", 2.0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ValueOf(c.text), c.expected) << c.text;
    }
}

TEST_F(ParserTest, Failures) {
    const ErrorCase cases[] = {
        {"", "Syntax Error"},
        {"   ", "Syntax Error"},
        {"' only a remark", "Syntax Error"},
        {"1 2", "Syntax Error"},
        {"1)", "Syntax Error"},
        {"(1", ") expected"},
        {"(1 2)", ") expected"},
        {"()", "Syntax Error"},
        {"1+", "Syntax Error"},
        {"1++2", "Syntax Error"},
        {"2^-1", "Syntax Error"},
        {"--1", "Syntax Error"},
        {"!!1", "Syntax Error"},
        {"-!1", "Syntax Error"},
        {"{1}", "Syntax Error"},
        {"1]", "Syntax Error"},
        {"1,2", "Syntax Error"},
        {".", "Syntax Error"},
        {"a = b = 1", "Syntax Error"},
        {"x", "Syntax Error"},
        {"pi = 3", "Identifier cannot be changed"},
        {"(pi) = 3", "Identifier cannot be changed"},
        {"pi + 1 = 3", "Identifier cannot be changed"},
        {"-pi = 3", "Identifier cannot be changed"},
        {"base = base * 2", "Identifier cannot be changed"},
        {"1 = 3", "LValue required"},
        {"1 + pi = 3", "LValue required"},
        {"sqrt(pi) = 3", "LValue required"},
        {"\"abc\"", "Illegal type"},
        {"\"ab\"+1", "Illegal type"},
        {"-\"ab\"", "LValue required"},
        {"pi = 1 = 2", "Identifier cannot be changed"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ErrorOf(c.text), c.message) << c.text;
    }
}

TEST_F(ParserTest, TheResultIsWrittenOnlyAfterTheWholeEvaluation) {
    base->realValue = 10.0;
    EXPECT_TRUE(engine.Evaluate("base * base + base", "Test", &base->realValue));
    EXPECT_EQ(base->realValue, 110.0);
    EXPECT_FALSE(engine.Evaluate("base * 2 +", "Test", &base->realValue));
    EXPECT_EQ(base->realValue, 110.0);
    EXPECT_EQ(messages.Take().size(), 1U);
}

TEST_F(ParserTest, AssignmentToWritableVariables) {
    Variable* x = Writable("x", ValueType::Real);
    x->realValue = 1.0;
    EXPECT_EQ(ValueOf("x = 5"), 5.0);
    EXPECT_EQ(x->type, ValueType::Real);
    EXPECT_EQ(x->realValue, 5.0);
    EXPECT_EQ(ValueOf("(x = x + 1) * 2"), 12.0);
    EXPECT_EQ(x->realValue, 6.0);
    // The sum refers to X, so the assignment stores into X.
    EXPECT_EQ(ValueOf("x + 100 = 2"), 2.0);
    EXPECT_EQ(x->realValue, 2.0);
    // An integer assigned to a real variable is balanced to a real first.
    EXPECT_EQ(ValueOf("x = 1 < 2"), 1.0);
    EXPECT_EQ(x->type, ValueType::Real);
    EXPECT_EQ(x->realValue, 1.0);

    // An integer variable takes the integer; its real keeps what it held.
    Variable* k = Writable("k", ValueType::Integer);
    k->realValue = 8.5;
    EXPECT_EQ(ValueOf("k = 2 > 1"), 1.0);
    EXPECT_EQ(k->type, ValueType::Integer);
    EXPECT_EQ(k->intValue, 1);
    EXPECT_EQ(k->realValue, 8.5);

    // A variable holding a string receives a number's text.
    Variable* s = Writable("s", ValueType::String);
    s->stringValue = "old";
    EXPECT_EQ(ValueOf("len(s = 2.5)"), 8.0);
    EXPECT_EQ(s->type, ValueType::String);
    EXPECT_EQ(s->stringValue, "2.500000");
    EXPECT_EQ(ErrorOf("s = \"new\""), "Illegal type");  // the result is a string
    EXPECT_EQ(s->stringValue, "new");                      // but the store happened
    // A real variable given a string becomes a string.
    EXPECT_EQ(ErrorOf("x = s"), "Illegal type");
    EXPECT_EQ(x->type, ValueType::String);
    EXPECT_EQ(x->stringValue, "new");
}

TEST_F(ParserTest, FixedTypeVariablesConvertWhatTheyAreGiven) {
    Variable* count = Writable("count", ValueType::Integer, 1);
    EXPECT_EQ(ValueOf("count = 7.9"), 7.0);
    EXPECT_EQ(count->type, ValueType::Integer);
    EXPECT_EQ(count->intValue, 7);
    EXPECT_EQ(ValueOf("count = \"42abc\""), 42.0);
    EXPECT_EQ(count->intValue, 42);

    Variable* real = Writable("r", ValueType::Real, 1);
    EXPECT_EQ(ErrorOf("r = \"1.5\""), "Illegal type");
    EXPECT_EQ(real->type, ValueType::Real);

    // The conversion is checked before the read-only flag.
    Variable* locked = Writable("locked", ValueType::Real, 1);
    locked->readOnly = 1;
    EXPECT_EQ(ErrorOf("locked = \"a\""), "Illegal type");
    EXPECT_EQ(ErrorOf("locked = 1"), "Identifier cannot be changed");
}

TEST_F(ParserTest, NothingIsStoredOnceAnErrorIsReported) {
    Variable* x = Writable("x", ValueType::Real);
    x->realValue = 1.0;
    EXPECT_EQ(ErrorOf("x = #"), "Syntax Error");
    EXPECT_EQ(ErrorOf("x = (2"), ") expected");
    EXPECT_EQ(x->realValue, 1.0);
    EXPECT_EQ(ErrorOf("x = 2 2"), "Syntax Error");  // stored, then text left over
    EXPECT_EQ(x->realValue, 2.0);
    EXPECT_EQ(ErrorOf("x = sqrt(\"a\")"), "Illegal type");
    EXPECT_EQ(ErrorOf("(x = 3) + nothing"), "Syntax Error");
    EXPECT_EQ(x->realValue, 3.0);
    EXPECT_EQ(ErrorOf("x = 4 + nothing"), "Syntax Error");
    EXPECT_EQ(x->realValue, 3.0);
}

TEST_F(ParserTest, VariablesOfTypeNoneCannotBeTheResult) {
    Writable("void", ValueType::None);
    EXPECT_EQ(ErrorOf("void"), "Illegal type");
    EXPECT_EQ(ErrorOf("-void"), "LValue required");
    EXPECT_EQ(ErrorOf("!void"), "Illegal type");
    EXPECT_EQ(ErrorOf("void + 1"), "Illegal type");
    EXPECT_EQ(ErrorOf("void == void"), "Illegal type");
    EXPECT_EQ(ErrorOf("(1 < 2) < void"), "Illegal type");
    EXPECT_EQ(ErrorOf("void % 2"), "Illegal type");
}

}  // namespace
}  // namespace kestu::test
