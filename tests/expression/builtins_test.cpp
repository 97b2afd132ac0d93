// The built-in functions: results, argument checks, the random generator.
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

using BuiltinsTest = EngineTest;

TEST_F(BuiltinsTest, NumericFunctions) {
    const ValueCase cases[] = {
        {"abs(-3)", 3.0},
        {"abs(2.5)", 2.5},
        {"abs(1 < 2)", 1.0},
        {"sqrt(16)", 4.0},
        {"log(1)", 0.0},
        {"floor(-2.5)", -3.0},
        {"ceil(-2.5)", -2.0},
        {"floor(2.5)", 2.0},
        {"ceil(2.1)", 3.0},
        {"atan(1)*4", kPi},
        {"cos(0)", 1.0},
        {"cosh(0)", 1.0},
        {"sin(0)", 0.0},
        {"tan(0)", 0.0},
        {"acos(1)", 0.0},
        {"asin(1)*2", kPi},
        {"acos(-1)", kPi},
        {"log(0)", -std::numeric_limits<double>::infinity()},
        {"SQRT(4) + Sqrt(9) + sqrt(16)", 9.0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ValueOf(c.text), c.expected) << c.text;
    }
    for (const char* text : {"acos(2)", "asin(-1.5)", "sqrt(-1)", "log(-1)"}) {
        EXPECT_TRUE(std::isnan(ValueOf(text))) << text;
    }
    // A string that reads as a number is still a string.
    EXPECT_EQ(ErrorOf("sqrt(\"4\")"), "Illegal type");
}

TEST_F(BuiltinsTest, AbsReturnsTheTypeItIsGiven) {
    // Appending to the empty text shows the type: "1" for an integer,
    // "1.000000" for a real.
    EXPECT_EQ(ValueOf("len(abs(1 < 2) + \"\")"), 1.0);
    EXPECT_EQ(ValueOf("len(abs(-1) + \"\")"), 8.0);
    EXPECT_EQ(ValueOf("len(floor(1) + \"\")"), 8.0);
    EXPECT_EQ(ValueOf("len(len(\"ab\") + \"\")"), 1.0);
    EXPECT_EQ(ErrorOf("abs(\"a\")"), "Illegal type");
}

TEST_F(BuiltinsTest, ArgumentsAreWholeExpressions) {
    Variable* x = Writable("x", ValueType::Real);
    EXPECT_EQ(ValueOf("sqrt(x = 16) + x"), 20.0);
    EXPECT_EQ(x->realValue, 16.0);
    EXPECT_EQ(ValueOf("sqrt((2+2)*4)"), 4.0);
    EXPECT_EQ(ValueOf("abs(sqrt(abs(-16)))"), 4.0);
}

TEST_F(BuiltinsTest, RandomNumbersFollowTheGenerator) {
    EXPECT_EQ(ValueOf("rnd(100)"), 41.0);
    EXPECT_EQ(ValueOf("rnd(100)"), 67.0);
    EXPECT_EQ(ValueOf("rnd(100)"), 34.0);

    // Each engine has its own generator, starting at state 1; the sign of
    // the argument does not matter and rnd(1) still draws.
    RecordingMessages otherMessages;
    ExpressionEngine other(otherMessages);
    double r = 0.0;
    EXPECT_TRUE(other.Evaluate("rnd(-100)", "Test", &r));
    EXPECT_EQ(r, 41.0);
    EXPECT_TRUE(other.Evaluate("rnd(1)", "Test", &r));
    EXPECT_EQ(r, 0.0);
    EXPECT_TRUE(other.Evaluate("rnd(\"100 \")", "Test", &r));
    EXPECT_EQ(r, 34.0);
    EXPECT_TRUE(other.Evaluate("rnd(-2147483648)", "Test", &r));
    EXPECT_GE(r, 0.0);
    EXPECT_LE(r, 32767.0);
    EXPECT_TRUE(otherMessages.Take().empty());

    // The draws of the generator, for larger ranges.
    ExpressionEngine third(otherMessages);
    std::uint32_t state = 1;
    for (int i = 0; i < 100; ++i) {
        state = state * 214013U + 2531011U;
        ASSERT_TRUE(third.Evaluate("rnd(40000)", "Test", &r));
        ASSERT_EQ(r, static_cast<double>((state >> 16) & 32767U));
    }
}

TEST_F(BuiltinsTest, RandomNumbersInARangeOfZeroAreReportedWithoutADraw) {
    EXPECT_EQ(ErrorOf("rnd(0)"), "Illegal type");
    EXPECT_EQ(ErrorOf("rnd(0.9)"), "Illegal type");
    EXPECT_EQ(ValueOf("rnd(100)"), 41.0);
}

TEST_F(BuiltinsTest, StringFunctions) {
    const ValueCase cases[] = {
        {"len(\"abcdef\")", 6.0},
        {"len(\"\")", 0.0},
        {"left(\"abcdef\", 2) == \"ab\"", 1.0},
        {"right(\"abcdef\", 2) == \"ef\"", 1.0},
        {"mid(\"abcdef\", 1, 3) == \"bcd\"", 1.0},
        {"mid(\"abcdef\", 4, 10) == \"ef\"", 1.0},
        {"mid(\"abcdef\", 7, 1) == \"\"", 1.0},
        {"mid(\"abcdef\", 6, 1) == \"\"", 1.0},
        {"mid(\"abcdef\", 0, 6) == \"abcdef\"", 1.0},
        {"left(\"abcdef\", 10) == \"abcdef\"", 1.0},
        {"right(\"abcdef\", 10) == \"abcdef\"", 1.0},
        {"left(\"abcdef\", 0) == \"\"", 1.0},
        {"right(\"abcdef\", 0) == \"\"", 1.0},
        {"left(\"abcdef\", 2.9) == \"ab\"", 1.0},
        {"left(\"abcdef\", \"3x\") == \"abc\"", 1.0},
        {"mid(\"abcdef\", 2147483647, 2147483647) == \"\"", 1.0},
        {"mid(\"abcdef\", 5, 2147483647) == \"f\"", 1.0},
        {"left(\"abc\" + \"def\", 4) == \"abcd\"", 1.0},
        {"len(left(\"abcdef\", len(\"abc\")))", 3.0},
        // Negative counts and starts are taken as 0.
        {"left(\"abcdef\", -1) == \"\"", 1.0},
        {"right(\"abcdef\", -2147483648) == \"\"", 1.0},
        {"mid(\"abcdef\", -3, 2) == \"ab\"", 1.0},
        {"mid(\"abcdef\", 2, -1) == \"\"", 1.0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ValueOf(c.text), c.expected) << c.text;
    }
}

TEST_F(BuiltinsTest, StringFunctionsCountUtf8Characters) {
    // "°C" is three bytes and two characters; "é" two bytes and one.
    const ValueCase cases[] = {
        {"len(\"\xC2\xB0" "C\")", 2.0},
        {"left(\"\xC2\xB0" "C\", 1) == \"\xC2\xB0\"", 1.0},
        {"right(\"\xC2\xB0" "C\", 1) == \"C\"", 1.0},
        {"mid(\"a\xC3\xA9z\", 1, 1) == \"\xC3\xA9\"", 1.0},
        {"mid(\"a\xC3\xA9z\", 2, 5) == \"z\"", 1.0},
        // Malformed text: stray continuation bytes join the character
        // before them, and a lead byte without its continuation stands alone.
        {"len(\"\x80\x80" "a\xC3\")", 3.0},
        {"len(right(\"\x80\x80" "a\xC3\", 2))", 2.0},
        {"len(mid(\"\x80\x80" "a\xC3\", 1, 9))", 2.0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ValueOf(c.text), c.expected) << c.text;
    }
}

TEST_F(BuiltinsTest, Failures) {
    const ErrorCase cases[] = {
        {"sqrt 4", "( expected"},
        {"sqrt", "( expected"},
        {"sqrt # 4", "Syntax Error"},
        {"sqrt(4, 5)", ") expected"},
        {"sqrt(4", ") expected"},
        {"sqrt()", "Syntax Error"},
        {"sqrt(\"a\")", "Illegal type"},
        {"len(5)", "Illegal type"},
        {"len(\"ab\", 1)", ") expected"},
        {"left(\"abc\")", "Parameter expected"},
        {"left(\"abc\" 2)", "Parameter expected"},
        {"left(5, 2)", "Illegal type"},
        {"left(5)", "Illegal type"},
        {"left(\"abc\", )", "Syntax Error"},
        {"right(\"abc\", 1, 2)", ") expected"},
        {"mid(\"abc\", 1)", "Parameter expected"},
        {"mid(\"abc\")", "Parameter expected"},
        {"mid(1, 1, 1)", "Illegal type"},
        {"mid(\"abc\", 1, 1, 1)", ") expected"},
        {"sqrt(4) = 2", "LValue required"},
        {"sqrt = 2", "( expected"},
        {"left(\"abcdef\", 2)", "Illegal type"},  // a string result
        {"sqrt(sqrt(\"x\"))", "Illegal type"},
        {"sqrt((1)", ") expected"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ErrorOf(c.text), c.message) << c.text;
    }
}

// A derived engine that evaluates LEN itself, as an extension would.
class OverridingEngine : public ExpressionEngine {
public:
    using ExpressionEngine::ExpressionEngine;
    std::vector<int> asked;

protected:
    int OverrideBuiltin(int builtin, Token& result) override {
        asked.push_back(builtin);
        if (builtin != 14) return 0;
        result.kind = TokenKind::IntegerLiteral;
        result.intValue = 42;
        return 1;
    }
};

TEST(BuiltinOverride, TheDerivedEngineIsAskedFirst) {
    RecordingMessages messages;
    OverridingEngine engine(messages);
    double r = 0.0;
    // After "(" the override sees ")" as the current token and reads nothing.
    EXPECT_TRUE(engine.Evaluate("len() + sqrt(4)", "Test", &r));
    EXPECT_EQ(r, 44.0);
    EXPECT_EQ(engine.asked, (std::vector<int>{14, 10}));
    EXPECT_TRUE(messages.Take().empty());

    EXPECT_FALSE(engine.Evaluate("len(1)", "Test", &r));
    EXPECT_EQ(messages.Take(), std::vector<std::string>{"Test(line 1): ) expected"});
}

}  // namespace
}  // namespace kestu::test
