// Tests of SetInput: reading typed values into INPUT and BASE.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "conversion_fixture.h"
#include "platform/string_table.h"

namespace kestu::test {
namespace {

struct InputCase {
    const char* text;
    bool accepted;
    double input;       // what INPUT holds afterwards
    int message;        // string shown, 0 for none
};

class SetInputTest : public ConversionTest {
protected:
    void Check(const std::vector<InputCase>& cases) {
        for (const InputCase& c : cases) {
            SCOPED_TRACE(std::string("typed '") + c.text + "'");
            converter.SetBaseValue(-99.0);
            EXPECT_EQ(converter.SetInput(*metre, c.text), c.accepted);
            if (std::isinf(c.input)) {
                EXPECT_EQ(converter.InputValue(), c.input);
            } else {
                EXPECT_DOUBLE_EQ(converter.InputValue(), c.input);
            }
            EXPECT_EQ(converter.BaseValue(), c.accepted ? c.input : -99.0);
            const std::vector<RecordedMessage> shown = messages.messages;
            messages.messages.clear();
            if (c.message == 0) {
                EXPECT_TRUE(shown.empty());
            } else {
                ASSERT_EQ(shown.size(), 1u);
                EXPECT_EQ(shown[0].text, StringText(c.message));
                EXPECT_EQ(shown[0].buttons, MessageButtons::Ok);
                EXPECT_EQ(shown[0].icon, MessageIcon::Stop);
            }
        }
    }
};

constexpr double infinity = std::numeric_limits<double>::infinity();

TEST_F(SetInputTest, ReadsNumbersWithSeparatorsBlanksAndExponents) {
    Check({
        {"12", true, 12, 0},
        {"1,234.5", true, 1234.5, 0},
        {"1 000", true, 1000, 0},
        {"1d3", true, 1000, 0},
        {"1D-2", true, 0.01, 0},
        {"2.5E+2", true, 250, 0},
        {"-2.5e-3", true, -0.0025, 0},
        {"+7", true, 7, 0},
        {"\t\r\n5", true, 5, 0},
        {".5", true, 0.5, 0},
        {"5.", true, 5, 0},
        {"", true, 0, 0},
        {"   ", true, 0, 0},
        {"1 234.567 8", true, 1234.5678, 0},
        {"1e-400", true, 0, 0},
        {"1e308", true, 1e308, 0},
        {"000123", true, 123, 0},
        {"1e0000000000000000000000000002", true, 100, 0},
    });
}

TEST_F(SetInputTest, ReadsFractionsAsPeopleWriteThem) {
    Check({
        {"1/2", true, 0.5, 0},
        {"3/4", true, 0.75, 0},
        {"1/3", true, 1.0 / 3.0, 0},
        {"1 1/2", true, 1.5, 0},
        {"1-1/2", true, 1.5, 0},
        {"23 3/16", true, 23.1875, 0},
        {"-1 1/2", true, -1.5, 0},
        {"+3/8", true, 0.375, 0},
        {" 7/8 ", true, 0.875, 0},
        {"\xc2\xbd", true, 0.5, 0},              // ½
        {"1\xc2\xbd", true, 1.5, 0},             // 1½
        {"1 \xe2\x85\x93", true, 1 + 1.0 / 3.0, 0},  // 1 ⅓
        {"2\xe2\x85\x9e", true, 2.875, 0},      // 2⅞
        {"-\xc2\xbe", true, -0.75, 0},           // -¾
        // A blank before digits over a slash never groups thousands.
        {"1 125/128", true, 1 + 125.0 / 128.0, 0},
        {"4/1", true, 4, 0},
        // A fraction over 0 has a message of its own.
        {"1/0", false, 0, 475},
        {"0/0", false, 0, 475},
        {"2 3/0", false, 0, 475},
        // Only digits over digits, and nothing but a blank after them.
        {"1/2in", false, 1, 300},
        {"1 /2", false, 1, 300},
        {"1/ 2", false, 1, 300},
        {"1.5/2", false, 1.5, 300},
        {"1/2.5", false, 1, 300},
        {"1/2/3", false, 1, 300},
        {"1 1/2 1/2", false, 1.5, 300},
        {"3 - 1/2", false, 3, 300},
        {"1--1/2", false, 1, 300},
        {"1,5", false, 1, 300},
        {"/2", false, 0, 300},
    });
}

TEST_F(SetInputTest, ReadsDecimalsAsTheCorrectlyRoundedValue) {
    // Values of every length from 1 to 18 digits with the point anywhere and
    // either sign, from a fixed sequence, each compared bit for bit with
    // std::from_chars.
    std::uint64_t state = 2024;
    auto next = [&state] {
        state = state * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<unsigned>(state >> 33);
    };
    for (int round = 0; round < 20000; ++round) {
        const unsigned digitCount = 1 + next() % 18;
        // A point place past the last digit leaves the value without one.
        const unsigned point = next() % (digitCount + 2);
        std::string text;
        if (next() % 2 == 0) text.push_back('-');
        for (unsigned i = 0; i <= digitCount; ++i) {
            if (i == point) text.push_back('.');
            if (i < digitCount) text.push_back(static_cast<char>('0' + next() % 10));
        }
        double expected = 0.0;
        std::from_chars(text.data(), text.data() + text.size(), expected);
        ASSERT_TRUE(converter.SetInput(*metre, text)) << text;
        const double read = converter.InputValue();
        ASSERT_EQ(std::memcmp(&read, &expected, sizeof read), 0)
            << text << ": " << read << " instead of " << expected;
    }
    EXPECT_TRUE(messages.messages.empty());
}

TEST_F(SetInputTest, RefusesTextThatIsNotANumber) {
    Check({
        {"12abc", false, 12, 300},
        {"12 abc", false, 12, 300},
        {"abc", false, 0, 300},
        {"1e", false, 1, 300},
        {"1e+", false, 1, 300},
        {"-", false, 0, 300},
        {".", false, 0, 300},
        {"1.2.3", false, 1.2, 300},
        {"0x10", false, 0, 300},
        {"inf", false, 0, 300},
        {"nan", false, 0, 300},
        {"5\t", false, 5, 300},
        {"\t", false, 0, 300},
        {"--5", false, 0, 300},
    });
}

TEST_F(SetInputTest, RefusesNumbersOutsideTheRealRange) {
    Check({
        {"1e999", false, infinity, 301},
        {"-1e999", false, -infinity, 301},
        {"0.00001e314", false, infinity, 301},
        {"1000000e-1000", true, 0, 0},
        {"0e99999999", true, 0, 0},
    });
}

TEST_F(SetInputTest, SetsBaseThroughTheFactor) {
    ASSERT_TRUE(converter.SetInput(*inch, "12"));
    EXPECT_EQ(converter.BaseValue(), 0.30479999999999996);
    EXPECT_EQ(converter.GetValueInUnit(*foot), 0.9999999999999998);
    EXPECT_EQ(converter.FormatQuantity(*foot, true, false), "1");

    ASSERT_TRUE(converter.SetInput(*yard, "2"));
    EXPECT_EQ(converter.BaseValue(), 2 * 0.9144000000000001);
    EXPECT_TRUE(Messages().empty());
}

TEST_F(SetInputTest, SetsBaseThroughTheFromExpression) {
    ASSERT_TRUE(converter.SetInput(*celsius, "100"));
    EXPECT_EQ(converter.BaseValue(), 373.15);
    EXPECT_EQ(converter.GetValueInUnit(*fahrenheit), 211.99999999999994);
    EXPECT_EQ(converter.FormatQuantity(*fahrenheit, true, false), "212");
    EXPECT_TRUE(Messages().empty());

    // A From expression that the interpreter refuses leaves BASE alone.
    celsius->fromExpression = "input +";
    EXPECT_FALSE(converter.SetInput(*celsius, "5"));
    EXPECT_EQ(converter.BaseValue(), 373.15);
    EXPECT_EQ(converter.InputValue(), 5.0);
    EXPECT_EQ(Messages(), std::vector<std::string>{"celsius From Expression(line 1): Syntax Error"});
}

TEST_F(SetInputTest, LeavesEverythingAloneForANamedValue) {
    converter.SetBaseValue(42.0);
    const double input = converter.InputValue();
    EXPECT_TRUE(converter.SetInput(*size8, "12abc"));
    EXPECT_EQ(converter.BaseValue(), 42.0);
    EXPECT_EQ(converter.InputValue(), input);
    EXPECT_TRUE(Messages().empty());
}

TEST_F(SetInputTest, ReadsTheLocaleDecimalPoint) {
    // German: "," before the fraction, "." between thousands. The "." is
    // then a thousands separator and never a decimal point.
    options.decimalPoint = ",";
    options.thousandsSeparator = ".";
    Check({
        {"1.234,5", true, 1234.5, 0},
        {"1234,5", true, 1234.5, 0},
        {"1234.5", false, 1234, 300},
        {"3,141 592 654", true, 3.141592654, 0},
        {"1,5e3", true, 1500, 0},
        {"1,2,3", false, 1.2, 300},
    });

    // Without a thousands separator "." is a decimal point as well.
    options.thousandsSeparator.clear();
    Check({
        {"1,5", true, 1.5, 0},
        {"1.5", true, 1.5, 0},
        {"1,5.5", false, 1.5, 300},
    });
}

// The thousands separator and blanks group digits only where FormatNumber
// would put them: between groups of three left of the point, blanks between
// groups of three right of it. Anywhere else the text is refused, and INPUT
// holds the number read up to that place.
TEST_F(SetInputTest, AcceptsGroupingOnlyBetweenGroupsOfThree) {
    // English.
    Check({
        {"1,234,567.5", true, 1234567.5, 0},
        {"1 000", true, 1000, 0},
        {"0.000 123 456", true, 0.000123456, 0},
        {"1.234 5", true, 1.2345, 0},
        {"1,000 000", true, 1000000, 0},
        {"-1,000e3", true, -1e6, 0},
        {"12,345,678,901,234,567,890", true, 12345678901234567890.0, 0},
        {" 5 ", true, 5, 0},
        {"1,234.", true, 1234, 0},
        {"1,5", false, 1, 300},
        {"1,23", false, 1, 300},
        {"1,2345", false, 1, 300},
        {"1234,567", false, 1234, 300},
        {"12,34,567", false, 12, 300},
        {"1,234,5", false, 1234, 300},
        {",123", false, 0, 300},
        {"1,", false, 1, 300},
        {"1 ,000", false, 1, 300},
        {"1  000", false, 1, 300},
        {"1.234,5", false, 1.234, 300},
        {"1.2345 6", false, 1.2345, 300},
        {"1.234 5678", false, 1.234, 300},
        {"1. 234", false, 1, 300},
        {"1 5", false, 1, 300},
        {"- 5", false, 0, 300},
        {"1e 3", false, 1, 300},
    });

    // German: "1.5" is no longer fifteen, "1.500" is fifteen hundred.
    options.decimalPoint = ",";
    options.thousandsSeparator = ".";
    Check({
        {"1.500", true, 1500, 0},
        {"1,5", true, 1.5, 0},
        {"1.234.567,891 2", true, 1234567.8912, 0},
        {"1 500,25", true, 1500.25, 0},
        {"1.5", false, 1, 300},
        {"1.50", false, 1, 300},
        {"1,500.5", false, 1.5, 300},
    });

    // The C locale has no thousands separator: only blanks group.
    options.decimalPoint = ".";
    options.thousandsSeparator.clear();
    Check({
        {"1 000.5", true, 1000.5, 0},
        {"1.5", true, 1.5, 0},
        {"1,000", false, 1, 300},
        {"1,5", false, 1, 300},
    });

    // A separator of several bytes (the no-break space of French).
    options.decimalPoint = ",";
    options.thousandsSeparator = "\xc2\xa0";
    Check({
        {"1\xc2\xa0" "234,5", true, 1234.5, 0},
        {"12\xc2\xa0" "34", false, 12, 300},
    });

    // French as glibc has it now: the narrow no-break space separates, and
    // the no-break space and a blank group as well, wherever a blank may.
    options.thousandsSeparator = "\xe2\x80\xaf";
    Check({
        {"1\xe2\x80\xaf" "234,5", true, 1234.5, 0},
        {"1\xc2\xa0" "234,5", true, 1234.5, 0},
        {"1 234\xc2\xa0" "567", true, 1234567, 0},
        {"12\xc2\xa0" "34", false, 12, 300},
    });
    options.decimalPoint = ".";
    options.thousandsSeparator.clear();
    Check({
        {"1\xc2\xa0" "000.5", true, 1000.5, 0},
        {"1\xe2\x80\xaf" "000.5", true, 1000.5, 0},
    });
}

TEST_F(SetInputTest, SeparatorsMadeOfNumberCharactersGroupOnlyAfterADigit) {
    // A separator that a plain decimal can hold groups like any other, but
    // only after a digit, so that a leading "-" or "+" stays the sign.
    options.thousandsSeparator = "-";
    Check({
        {"1-000", true, 1000, 0},
        {"-5", true, -5, 0},
        {"-1.5", true, -1.5, 0},
        {"-2-500", true, -2500, 0},
        {"1-5", false, 1, 300},
    });
    options.thousandsSeparator = "+";
    Check({
        {"+2+500", true, 2500, 0},
    });
    // A digit cannot be told from the digits it would group, so it groups
    // nothing.
    options.thousandsSeparator = "0";
    Check({
        {"105", true, 105, 0},
        {"2.05", true, 2.05, 0},
        {"1 000", true, 1000, 0},
    });
}

TEST_F(SetInputTest, PlainDecimalsKeepTheirSignAndDigitLimits) {
    ASSERT_TRUE(converter.SetInput(*metre, "-0"));
    EXPECT_TRUE(std::signbit(converter.InputValue()));
    ASSERT_TRUE(converter.SetInput(*metre, "-0.000"));
    EXPECT_TRUE(std::signbit(converter.InputValue()));
    ASSERT_TRUE(converter.SetInput(*metre, "+0"));
    EXPECT_FALSE(std::signbit(converter.InputValue()));
    Check({
        {"999999999999999", true, 999999999999999.0, 0},
        {"9999999999999999", true, 1e16, 0},
        {"0.000000000000001", true, 1e-15, 0},
        {"12345678901234567890", true, 1.2345678901234567e19, 0},
        {"1-2", false, 1, 300},
        {"1+", false, 1, 300},
        {"+", false, 0, 300},
        {"..5", false, 0, 300},
    });
}

}  // namespace
}  // namespace kestu::test
