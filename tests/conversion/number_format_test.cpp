// Tests of FormatNumber: printf %g rules, three-digit exponents and grouping.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "conversion/format_options.h"
#include "conversion/number_format.h"

namespace kestu {
namespace {

struct NumberCase {
    double value;
    int digits;
    const char* text;
};

void ExpectTexts(const std::vector<NumberCase>& cases, const FormatOptions& options) {
    for (const NumberCase& c : cases) {
        EXPECT_EQ(FormatNumber(c.value, c.digits, options), c.text)
            << "value " << c.value << " with " << c.digits << " digits";
    }
}

TEST(FormatNumber, GroupsBothSidesOfTheDecimalPoint) {
    const FormatOptions options;  // ',' and '.', both groupings on
    ExpectTexts({
                    {1234567.891, 10, "1,234,567.891"},
                    {3.14159265358979, 10, "3.141 592 654"},
                    {0.000123456789, 10, "0.000 123 456 789"},
                    {-1234, 10, "-1,234"},
                    {12345.678901, 10, "12,345.678 9"},
                    {1e20, 10, "1e+020"},
                    {12345678901, 10, "1.234 567 89e+010"},
                    {9999999999, 10, "9,999,999,999"},
                    {1.5e-7, 10, "1.5e-007"},
                    {0.1 + 0.2, 10, "0.3"},
                    {1234567.891, 4, "1.235e+006"},
                    {123, 10, "123"},
                    {1000, 10, "1,000"},
                    {-123456.5, 10, "-123,456.5"},
                    {0.0001, 10, "0.000 1"},
                    {1e-5, 10, "1e-005"},
                    {-0.0, 10, "-0"},
                    {0, 10, "0"},
                    {1.7976931348623157e308, 10, "1.797 693 135e+308"},
                    {5e-324, 10, "4.940 656 458e-324"},
                    {0.1, 20, "0.100 000 000 000 000 005 55"},
                    {123456789012345678901234567890.0, 40, "123,456,789,012,345,677,877,719,597,056"},
                },
                options);
}

TEST(FormatNumber, WithoutGrouping) {
    FormatOptions options;
    options.useThousandsSeparators = 0;
    options.useDecimalSeparators = 0;
    ExpectTexts({{1234567.891, 10, "1234567.891"}, {12345678901, 10, "1.23456789e+010"}}, options);
    ExpectTexts({
                    {-2.182641667, 10, "-2.182641667"},
                    {1e-5, 10, "1e-005"},
                    {-1.5e-7, 10, "-1.5e-007"},
                    {1.5e300, 10, "1.5e+300"},
                    {-1e100, 10, "-1e+100"},
                    {5e-324, 10, "4.940656458e-324"},
                    {0.0, 10, "0"},
                    {-0.0, 10, "-0"},
                    {0.0001, 10, "0.0001"},
                    {123456, 3, "1.23e+005"},
                    {0.1, 20, "0.10000000000000000555"},
                },
                options);

    options.useThousandsSeparators = 1;
    ExpectTexts({{1234567.891, 10, "1,234,567.891"}}, options);
    options.useThousandsSeparators = 0;
    options.useDecimalSeparators = 1;
    ExpectTexts({{1234567.891, 10, "1234567.891"}, {3.14159265358979, 10, "3.141 592 654"}}, options);

    // An empty thousands separator groups nothing, whatever the switch says.
    options.useThousandsSeparators = 1;
    options.thousandsSeparator.clear();
    ExpectTexts({{1234567.891, 10, "1234567.891"}}, options);
}

TEST(FormatNumber, ShowsTheLocaleDecimalPointAndGroupsAroundIt) {
    FormatOptions german;
    german.decimalPoint = ",";
    german.thousandsSeparator = ".";
    ExpectTexts({
                    {1234.5, 10, "1.234,5"},
                    {1234567.891, 10, "1.234.567,891"},
                    {3.14159265358979, 10, "3,141 592 654"},
                    {12345678901, 10, "1,234 567 89e+010"},
                    {-1234, 10, "-1.234"},
                },
                german);

    // Separators of more than one byte: a no-break space and the Arabic
    // decimal separator, as UTF-8.
    FormatOptions wide;
    wide.decimalPoint = "\xd9\xab";
    wide.thousandsSeparator = "\xc2\xa0";
    ExpectTexts({{1234567.891, 10, "1\xc2\xa0" "234\xc2\xa0" "567\xd9\xab" "891"},
                 {0.1234567, 10, "0\xd9\xab" "123 456 7"}},
                wide);

    // An empty decimal point would run the integer and fraction digits
    // together; the number keeps its ".".
    FormatOptions none;
    none.decimalPoint.clear();
    ExpectTexts({{1.5, 10, "1.5"}, {1234.5, 10, "1,234.5"}}, none);

    // A thousands separator that is the decimal point would make the number
    // unreadable: it is left out.
    FormatOptions same;
    same.thousandsSeparator = ".";
    ExpectTexts({{1234.5, 10, "1234.5"}}, same);
    none.thousandsSeparator = ".";
    ExpectTexts({{1234.5, 10, "1234.5"}}, none);
}

TEST(FormatNumber, ValuesThatAreNotFinite) {
    const FormatOptions options;
    const double infinity = std::numeric_limits<double>::infinity();
    EXPECT_EQ(FormatNumber(infinity, 10, options), "inf");
    EXPECT_EQ(FormatNumber(-infinity, 10, options), "-inf");
    EXPECT_EQ(FormatNumber(std::numeric_limits<double>::quiet_NaN(), 10, options), "nan");
    EXPECT_EQ(FormatNumber(-std::numeric_limits<double>::quiet_NaN(), 10, options), "nan");
}

TEST(FormatNumber, DigitCountsOutsideTheUsualRange) {
    const FormatOptions options;
    // printf's %.0g shows one digit; a count below that cannot be formatted
    // and counts as one too.
    ExpectTexts({{1234.5, 1, "1e+003"}, {1234.5, 0, "1e+003"}, {1234.5, -5, "1e+003"}, {0.5, -1, "0.5"}},
                options);
    // A huge count shows the exact value and never overruns anything.
    const std::string exact = FormatNumber(0.1, 100000, options);
    EXPECT_EQ(exact, FormatNumber(0.1, maxFormatDigits, options));
    EXPECT_EQ(exact.substr(0, 27), "0.100 000 000 000 000 005 5");
    EXPECT_EQ(FormatNumber(1e300, 100000, options).size(), 301u + 100u);
    EXPECT_EQ(FormatNumber(5e-324, 100000, options).substr(0, 12), "4.940 656 45");
}

TEST(FormatNumber, RoundsExactBinaryValuesToEvenOnTies) {
    FormatOptions options;
    options.useThousandsSeparators = 0;
    options.useDecimalSeparators = 0;
    ExpectTexts({
                    {0.125, 2, "0.12"},
                    {0.375, 2, "0.38"},
                    {2.5, 1, "2"},
                    {3.5, 1, "4"},
                    {-2.5, 1, "-2"},
                    {999999.5, 6, "1e+006"},
                    {999998.5, 6, "999998"},
                    {99999.95, 6, "99999.9"},
                    {0.000099999, 3, "0.0001"},
                    {0.00009, 3, "9e-005"},
                    {0.0001, 1, "0.0001"},
                    {9.5, 1, "1e+001"},
                    {123456789012345.0, 15, "123456789012345"},
                    {999999999999999.0, 15, "999999999999999"},
                    {1e15, 15, "1e+015"},
                    {100.0, 3, "100"},
                    {100.0, 2, "1e+002"},
                },
                options);
}

// The bits of a double from a fixed sequence, in the range where the text
// has no exponent for some precision.
double NextValue(std::uint64_t& state) {
    state = state * 6364136223846793005ULL + 1442695040888963407ULL;
    const double unit = static_cast<double>(state >> 11) / 9007199254740992.0;
    state = state * 6364136223846793005ULL + 1442695040888963407ULL;
    const int decade = static_cast<int>(state >> 59) - 6;  // -6 .. 25
    const double value = (1.0 + 9.0 * unit) * std::pow(10.0, decade);
    return (state >> 20 & 1U) != 0 ? -value : value;
}

TEST(FormatNumber, AgreesWithTheGeneralConversionAtEveryPrecision) {
    // Random values, decimal-looking values and values that are the result
    // of a scale conversion, each compared with std::to_chars at precisions
    // 1 to 17 wherever its text has no exponent to widen.
    FormatOptions options;
    options.useThousandsSeparators = 0;
    options.useDecimalSeparators = 0;
    std::vector<double> values;
    std::uint64_t state = 811;
    for (int i = 0; i < 4000; ++i) values.push_back(NextValue(state));
    for (int i = -2000; i <= 2000; ++i) {
        values.push_back(i / 1000.0);
        values.push_back(i * 0.001 * 1.8 + 32.0);
        values.push_back((i * 0.37 + 273.15 - 273.15) / 1.8);
        values.push_back(std::ldexp(static_cast<double>(i), -7));
    }
    int plain = 0;
    for (const double value : values) {
        for (int digits = 1; digits <= 17; ++digits) {
            char reference[64];
            char* const end =
                std::to_chars(reference, reference + sizeof reference, value, std::chars_format::general, digits).ptr;
            const std::string expected(reference, end);
            if (expected.find('e') != std::string::npos) continue;
            ++plain;
            ASSERT_EQ(FormatNumber(value, digits, options), expected)
                << "value " << value << " with " << digits << " digits";
        }
    }
    // The sequence reaches the plain form often enough to mean something.
    EXPECT_GT(plain, 100000);
}

}  // namespace
}  // namespace kestu
