// Tests of rounding answers to fractions and showing them as mixed numbers.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "conversion/fraction_format.h"

namespace kestu::test {
namespace {

struct FractionCase {
    double value;
    FractionChoice choice;
    const char* text;
    double whole;
    int numerator;
    int denominator;
};

const FractionChoice sixteenths = FractionChoice::Nth(16);
const FractionChoice cook = FractionChoice::Cook();

TEST(FractionFormat, RoundsToTheNearestFractionInLowestTerms) {
    const std::vector<FractionCase> cases = {
        // A tape measure's sixteenths: 59 cm is 23.228 346 in.
        {23.228346456692915, sixteenths, "23 1/4", 23, 1, 4},
        {0.875, sixteenths, "7/8", 0, 7, 8},
        {0.5, FractionChoice::Nth(128), "1/2", 0, 1, 2},
        // Halfway between two sixteenths rounds away from zero.
        {1.03125, sixteenths, "1 1/16", 1, 1, 16},
        {1.0312499, sixteenths, "1", 1, 0, 1},
        {-1.03125, sixteenths, "-1 1/16", -1, -1, 16},
        // Just below a whole number carries into it.
        {0.99, sixteenths, "1", 1, 0, 1},
        {0.99, FractionChoice::Nth(128), "127/128", 0, 127, 128},
        {11.995, FractionChoice::Nth(64), "12", 12, 0, 1},
        {11.99, FractionChoice::Nth(64), "11 63/64", 11, 63, 64},
        // Below half of 1/N the fraction is 0, and 0 has no sign.
        {0.03, sixteenths, "0", 0, 0, 1},
        {-0.03, sixteenths, "0", 0, 0, 1},
        {0.04, sixteenths, "1/16", 0, 1, 16},
        {-0.5, FractionChoice::Nth(2), "-1/2", 0, -1, 2},
        {-2.75, FractionChoice::Nth(4), "-2 3/4", -2, -3, 4},
        {1234.5, FractionChoice::Nth(2), "1,234 1/2", 1234, 1, 2},
        {7, sixteenths, "7", 7, 0, 1},
        // The cook's fractions: the eighths and the thirds.
        {0.3, cook, "1/3", 0, 1, 3},
        {0.7, cook, "2/3", 0, 2, 3},
        {1.45, cook, "1 1/2", 1, 1, 2},
        {2.9, cook, "2 7/8", 2, 7, 8},
        {0.05, cook, "0", 0, 0, 1},
        {0.0625, cook, "1/8", 0, 1, 8},
        {0.95, cook, "1", 1, 0, 1},
        {-0.36, cook, "-3/8", 0, -3, 8},
    };
    for (const FractionCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.value) + " to " + FractionChoiceText(c.choice));
        const Fraction fraction = RoundToFraction(c.value, c.choice);
        EXPECT_EQ(FractionText(fraction, FormatOptions{}), c.text);
        EXPECT_EQ(fraction.whole, c.whole);
        EXPECT_EQ(fraction.numerator, c.numerator);
        EXPECT_EQ(fraction.denominator, c.denominator);
        EXPECT_DOUBLE_EQ(fraction.value, c.whole + static_cast<double>(c.numerator) / c.denominator);
    }
}

TEST(FractionFormat, KeepsValuesTooLargeForAFraction) {
    const Fraction huge = RoundToFraction(1e300, sixteenths);
    EXPECT_EQ(huge.value, 1e300);
    EXPECT_EQ(huge.numerator, 0);
    EXPECT_EQ(FractionText(huge, FormatOptions{}), "1e+300");
}

TEST(FractionFormat, ErrorsHaveTheirSignAndTwoSignificantDigits) {
    const FormatOptions options;
    EXPECT_EQ(FractionErrorText(0.55118110236, options), "+0.55");
    EXPECT_EQ(FractionErrorText(0.19999, options), "+0.2");
    EXPECT_EQ(FractionErrorText(-0.7874, options), "-0.79");
    // Grouped as every number the program shows.
    EXPECT_EQ(FractionErrorText(-0.0012345, options), "-0.001 2");
    EXPECT_EQ(RoundedError(0.55118110236), 0.55);
    EXPECT_EQ(RoundedError(-0.0012345), -0.0012);
}

TEST(FractionFormat, ReadsTheChoicesTheCommandLineOffers) {
    for (int denominator : {2, 4, 8, 16, 32, 64, 128})
        EXPECT_EQ(ReadFractionChoice(std::to_string(denominator)), FractionChoice::Nth(denominator));
    EXPECT_EQ(ReadFractionChoice("cook"), cook);
    for (const char* refused : {"", "1", "3", "10", "256", "016", "Cook", "16 "})
        EXPECT_FALSE(ReadFractionChoice(refused).has_value()) << refused;
}

}  // namespace
}  // namespace kestu::test
