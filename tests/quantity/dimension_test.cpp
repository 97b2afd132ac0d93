// Reading, writing and naming dimensions.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "quantity/dimension.h"

namespace kestu {
namespace {

TEST(DimensionTest, ReadsAndWritesTheCanonicalForm) {
    const struct {
        const char* text;
        const char* canonical;
        const char* words;
    } cases[] = {
        {"1", "1", "a plain number"},
        {"L", "L", "length"},
        {"L T^-1", "L T^-1", "length/time"},
        {"T^-1 L", "L T^-1", "length/time"},
        {"L^2 M T^-2", "L^2 M T^-2", "length^2*mass/time^2"},
        {"L^-1 M T^-2", "L^-1 M T^-2", "mass/(length*time^2)"},
        {"T^-1", "T^-1", "1/time"},
        {"J A^2", "J A^2", "luminous intensity*angle^2"},
        {"  B   T^-1 ", "T^-1 B", "information/time"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const std::optional<Dimension> dimension = ParseDimension(c.text);
        ASSERT_TRUE(dimension);
        EXPECT_EQ(FormatDimension(*dimension), c.canonical);
        EXPECT_EQ(DimensionWords(*dimension), c.words);
        EXPECT_EQ(ParseDimension(FormatDimension(*dimension)), dimension);
    }
}

TEST(DimensionTest, RefusesWhatDoesNotRead) {
    for (const char* text : {"", " ", "X", "L L", "L^", "L^0", "L^x", "L^100", "LT", "L^2T", "1 L", "l"}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(ParseDimension(text));
    }
}

TEST(DimensionTest, MultipliesAndRaises) {
    Dimension speed = *ParseDimension("L T^-1");
    speed *= *ParseDimension("T");
    EXPECT_EQ(FormatDimension(speed), "L");
    EXPECT_EQ(FormatDimension(ParseDimension("L T^-1")->Power(-2)), "L^-2 T^2");
    EXPECT_TRUE(ParseDimension("L")->Power(0).IsOne());
}

}  // namespace
}  // namespace kestu
