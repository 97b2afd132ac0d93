// What the Value box shows reads back as the same number, in every locale.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <charconv>
#include <cmath>
#include <string>
#include <system_error>
#include <vector>

#include "conversion_fixture.h"

namespace kestu::test {
namespace {

// The number the shown text stands for: the value rounded to `digits`.
double Rounded(double value, int digits) {
    char text[64];
    const auto printed = std::to_chars(text, text + sizeof text, value, std::chars_format::general, digits);
    double result = 0.0;
    std::from_chars(text, printed.ptr, result);
    return result;
}

TEST_F(ConversionTest, TheValueBoxReadsBackInEveryLocale) {
    struct Locale {
        const char* decimalPoint;
        const char* thousandsSeparator;
    };
    const std::vector<Locale> locales = {
        {".", ","}, {",", "."}, {",", ""}, {".", ""}, {",", " "}, {",", "\xc2\xa0"}, {".", "'"},
        {".", "."}, {"", "."}, {"", ","}, {"\xd9\xab", ","}, {"\xd9\xab", "\xd9\xac"},
    };
    const std::vector<double> values = {
        0.0,     1234.5,      -1234.5,   1234567.891, 0.000123456789, 3.14159265358979, 12345678901.0,
        1e20,    1.5e-7,      -9.87e-30, 999999.5,    1e-300,         1.5e308,
        0.1,     12.0,        -0.5,      100000.0,    123456789.0,    5e-324,
    };
    for (const Locale& locale : locales) {
        options.decimalPoint = locale.decimalPoint;
        options.thousandsSeparator = locale.thousandsSeparator;
        for (int digits : {2, 4, 10, 17}) {
            options.significantDigits = digits;
            for (int grouping = 0; grouping < 4; ++grouping) {
                options.useThousandsSeparators = grouping & 1;
                options.useDecimalSeparators = grouping & 2;
                for (double value : values) {
                    converter.SetBaseValue(value);
                    const std::string shown = converter.FormatQuantity(*metre, true, false);
                    ASSERT_TRUE(converter.SetInput(*metre, shown))
                        << "'" << shown << "' with decimal point '" << locale.decimalPoint
                        << "' and separator '" << locale.thousandsSeparator << "'";
                    EXPECT_EQ(converter.InputValue(), Rounded(value, digits)) << "'" << shown << "'";
                    EXPECT_EQ(converter.BaseValue(), converter.InputValue());
                }
            }
        }
    }
    EXPECT_TRUE(Messages().empty());
}

TEST_F(ConversionTest, GermanNumbersAsShownAndRead) {
    options.decimalPoint = ",";
    options.thousandsSeparator = ".";
    converter.SetBaseValue(1234.5);
    EXPECT_EQ(converter.FormatQuantity(*metre, true, false), "1.234,5");
    ASSERT_TRUE(converter.SetInput(*metre, "1.234,5"));
    EXPECT_EQ(converter.InputValue(), 1234.5);
    converter.SetBaseValue(1.6002);
    EXPECT_EQ(converter.FormatQuantity(*foot, false, true),
              "5,25 ft\r\n5,25 feet\r\n5 ft 3 in\r\n1,75 yd\r\n63 in");
}

}  // namespace
}  // namespace kestu::test
