// Conversions between value types, type balancing and the variable table.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <bit>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine_fixture.h"

namespace kestu::test {
namespace {

Value IntegerValue(std::int32_t number) {
    Value value;
    value.type = ValueType::Integer;
    value.intValue = number;
    return value;
}

Value RealValue(double number) {
    Value value;
    value.type = ValueType::Real;
    value.realValue = number;
    return value;
}

Value StringValue(const std::string& text) {
    Value value;
    value.type = ValueType::String;
    value.stringValue = text;
    return value;
}

TEST(ConvertValue, RealToIntegerTruncatesAndKeepsTheLow32Bits) {
    const struct {
        double real;
        std::int32_t expected;
    } cases[] = {
        {3.99, 3},
        {-3.99, -3},
        {4294967297.5, 1},
        {2147483648.0, -2147483647 - 1},
        {-2147483649.0, 2147483647},
        {0.5, 0},
        {-0.0, 0},
        {9223372036854774784.0, -1024},  // the largest double below 2^63
        {9223372036854775808.0, 0},  // 2^63 has no 64-bit integer
        {-9223372036854775808.0, 0},
        {1e300, 0},
        {std::numeric_limits<double>::infinity(), 0},
        {-std::numeric_limits<double>::infinity(), 0},
        {std::numeric_limits<double>::quiet_NaN(), 0},
    };
    for (const auto& c : cases) {
        Value value = RealValue(c.real);
        EXPECT_TRUE(ExpressionEngine::ConvertValue(value, ValueType::Integer)) << c.real;
        EXPECT_EQ(value.type, ValueType::Integer);
        EXPECT_EQ(value.intValue, c.expected) << c.real;
    }
}

TEST(ConvertValue, NumbersToText) {
    const struct {
        Value value;
        const char* expected;
    } cases[] = {
        {IntegerValue(7), "7"},
        {IntegerValue(-12), "-12"},
        {IntegerValue(-2147483647 - 1), "-2147483648"},
        {RealValue(2.5), "2.500000"},
        {RealValue(-0.1), "-0.100000"},
        {RealValue(1234.5), "1234.500000"},
        {RealValue(1e-7), "0.000000"},
        {RealValue(0.125), "0.125000"},
        {RealValue(1e15 + 0.5), "1000000000000000.500000"},
        {RealValue(1e20), "100000000000000000000.000000"},
        {RealValue(std::numeric_limits<double>::infinity()), "inf"},
    };
    for (auto c : cases) {
        EXPECT_TRUE(ExpressionEngine::ConvertValue(c.value, ValueType::String));
        EXPECT_EQ(c.value.type, ValueType::String);
        EXPECT_EQ(c.value.stringValue, c.expected);
    }
}

TEST(ConvertValue, TheLargestRealGivesItsWholeFixedText) {
    Value value = RealValue(-std::numeric_limits<double>::max());
    ASSERT_TRUE(ExpressionEngine::ConvertValue(value, ValueType::String));
    EXPECT_EQ(value.stringValue.size(), 1U + 309U + 7U);
    EXPECT_EQ(value.stringValue.substr(0, 6), "-17976");
    EXPECT_EQ(value.stringValue.substr(value.stringValue.size() - 7), ".000000");
}

TEST(ConvertValue, TextToIntegerReadsTheLeadingInteger) {
    const struct {
        const char* text;
        std::int32_t expected;
    } cases[] = {
        {"12abc", 12},
        {" -7", -7},
        {"\t\n+42x", 42},
        {"abc", 0},
        {"", 0},
        {"-", 0},
        {"1.9", 1},
        {"2147483647", 2147483647},
        {"2147483648", 2147483647},  // beyond 32 bits: saturated
        {"-2147483648", -2147483647 - 1},
        {"-99999999999999999999999", -2147483647 - 1},
    };
    for (const auto& c : cases) {
        Value value = StringValue(c.text);
        EXPECT_TRUE(ExpressionEngine::ConvertValue(value, ValueType::Integer)) << c.text;
        EXPECT_EQ(value.type, ValueType::Integer);
        EXPECT_EQ(value.intValue, c.expected) << '"' << c.text << '"';
    }
}

TEST(ConvertValue, UndefinedConversionsFailAndChangeNothing) {
    Value text = StringValue("1.5");
    text.realValue = 9.0;
    EXPECT_FALSE(ExpressionEngine::ConvertValue(text, ValueType::Real));
    EXPECT_EQ(text.type, ValueType::String);
    EXPECT_EQ(text.realValue, 9.0);

    for (ValueType target : {ValueType::Integer, ValueType::Real, ValueType::String, ValueType::None}) {
        Value none;
        EXPECT_FALSE(ExpressionEngine::ConvertValue(none, target));
        EXPECT_EQ(none.type, ValueType::None);
    }
    Value number = IntegerValue(5);
    EXPECT_FALSE(ExpressionEngine::ConvertValue(number, ValueType::None));
    EXPECT_FALSE(ExpressionEngine::ConvertValue(number, static_cast<ValueType>(9)));
    EXPECT_EQ(number.type, ValueType::Integer);
    EXPECT_EQ(number.intValue, 5);
}

TEST(ConvertValue, ConversionToItsOwnTypeTouchesNothing) {
    Value real = RealValue(2.5);
    real.intValue = 77;
    real.stringValue = "stale";
    EXPECT_TRUE(ExpressionEngine::ConvertValue(real, ValueType::Real));
    EXPECT_EQ(real.realValue, 2.5);
    EXPECT_EQ(real.intValue, 77);
    EXPECT_EQ(real.stringValue, "stale");

    // Other payloads keep what they held when the type changes.
    EXPECT_TRUE(ExpressionEngine::ConvertValue(real, ValueType::Integer));
    EXPECT_EQ(real.intValue, 2);
    EXPECT_EQ(real.realValue, 2.5);
    EXPECT_EQ(real.stringValue, "stale");
}

TEST(BalanceTypes, BringsBothOperandsToTheCommonType) {
    Value one = IntegerValue(1);
    Value a = StringValue("a");
    EXPECT_EQ(ExpressionEngine::BalanceTypes(one, a), ValueType::String);
    EXPECT_EQ(one.type, ValueType::String);
    EXPECT_EQ(one.stringValue, "1");
    EXPECT_EQ(a.stringValue, "a");

    Value two = IntegerValue(2);
    Value half = RealValue(0.5);
    EXPECT_EQ(ExpressionEngine::BalanceTypes(two, half), ValueType::Real);
    EXPECT_EQ(two.type, ValueType::Real);
    EXPECT_EQ(two.realValue, 2.0);
    EXPECT_EQ(half.realValue, 0.5);

    Value x = IntegerValue(3);
    x.realValue = 8.5;
    Value y = IntegerValue(4);
    EXPECT_EQ(ExpressionEngine::BalanceTypes(x, y), ValueType::Integer);
    EXPECT_EQ(x.realValue, 8.5);  // nothing converted
    EXPECT_EQ(y.type, ValueType::Integer);

    Value none;
    Value real = RealValue(1.0);
    EXPECT_EQ(ExpressionEngine::BalanceTypes(none, real), ValueType::Real);
    EXPECT_EQ(none.type, ValueType::None);  // its conversion failed, unexamined
}

TEST_F(EngineTest, NamesAreCaseInsensitiveAndStoredUpperCased) {
    EXPECT_EQ(engine.LookupVariable("Pi"), pi);
    EXPECT_EQ(engine.LookupVariable("pi"), pi);
    EXPECT_EQ(engine.LookupVariable("PI"), pi);
    EXPECT_EQ(engine.LookupVariable("pie"), nullptr);
    EXPECT_EQ(engine.LookupVariable("never_defined"), nullptr);
    EXPECT_EQ(pi->type, ValueType::Real);
    EXPECT_EQ(std::bit_cast<std::uint64_t>(pi->realValue), 0x400921FB54442D18ULL);
}

TEST_F(EngineTest, NamesOfAnyLengthAreFoundInEveryCase) {
    Variable source;
    source.type = ValueType::Real;
    source.realValue = 2.5;
    // Around the length up to which a name is upper-cased on the stack.
    for (const std::size_t length : std::vector<std::size_t>{2, 31, 32, 33, 200}) {
        std::string lower(length, 'q');
        lower.back() = '7';  // a character that no case change touches
        std::string upper(length, 'Q');
        upper.back() = '7';
        SCOPED_TRACE(length);
        Variable* stored = engine.DefineVariable(lower, source);
        ASSERT_NE(stored, nullptr);
        EXPECT_EQ(engine.LookupVariable(upper), stored);
        EXPECT_EQ(engine.LookupVariable(lower), stored);
        std::string other = upper;
        other.back() = '8';
        EXPECT_EQ(engine.LookupVariable(other), nullptr);
        double result = 0.0;
        ASSERT_TRUE(engine.Evaluate(lower + " * 2", "Test", &result));
        EXPECT_EQ(result, 5.0);
    }
}

TEST_F(EngineTest, DefiningAgainUpdatesTheSameRecord) {
    Variable source;
    source.type = ValueType::String;
    source.intValue = 3;
    source.realValue = 2.5;
    source.stringValue = "new";
    source.readOnly = 0;
    source.fixedType = 1;
    EXPECT_EQ(engine.DefineVariable("INPUT", source), input);
    EXPECT_EQ(input->type, ValueType::String);
    EXPECT_EQ(input->intValue, 3);
    EXPECT_EQ(input->realValue, 2.5);
    EXPECT_EQ(input->stringValue, "new");
    EXPECT_EQ(input->readOnly, 0);
    EXPECT_EQ(input->fixedType, 1);

    // Passing the record itself as its own source leaves it as it is.
    EXPECT_EQ(engine.DefineVariable("Input", *input), input);
    EXPECT_EQ(input->stringValue, "new");
}

TEST_F(EngineTest, RecordsAndTheirRealsNeverMove) {
    double* baseReal = &base->realValue;
    std::vector<Variable*> records;
    Variable source;
    for (int i = 0; i < 5000; ++i) {
        records.push_back(engine.DefineVariable("v" + std::to_string(i), source));
    }
    EXPECT_EQ(engine.LookupVariable("base"), base);
    EXPECT_EQ(&engine.LookupVariable("BASE")->realValue, baseReal);
    for (int i = 0; i < 5000; ++i) {
        ASSERT_EQ(engine.LookupVariable("V" + std::to_string(i)), records[static_cast<std::size_t>(i)]);
    }
}

}  // namespace
}  // namespace kestu::test
