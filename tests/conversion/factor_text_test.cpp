// Tests of FactorText: the five templates and the replacing of base and input.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <string>
#include <vector>

#include "conversion_fixture.h"

namespace kestu::test {
namespace {

using FactorTextTest = ConversionTest;

TEST_F(FactorTextTest, TheFiveTemplates) {
    struct Case {
        const Unit* from;
        const Unit* to;
        const char* text;
    };
    const std::vector<Case> cases = {
        {inch, foot, "inch * 0.083 333 333 33 = foot"},
        {foot, inch, "foot * 12 = inch"},
        {yard, foot, "yard * 3 = foot"},
        {celsius, fahrenheit, "((celsius + 273.15) * 9 / 5 - 459.67) = fahrenheit"},
        {celsius, kelvin, "(celsius + 273.15) / 1 = kelvin"},
        {rankine, fahrenheit, "0.555 555 555 6 * (rankine * 9 / 5 - 459.67) = fahrenheit"},
        {size8, size10, "size 8(UK) = size 10(US)"},
        {size8, foot, "size 8(UK) = foot(Test)"},
    };
    for (const Case& c : cases) EXPECT_EQ(converter.FactorText(*c.from, *c.to), c.text);
    EXPECT_TRUE(Messages().empty());
}

TEST_F(FactorTextTest, OnlyTheExpressionsHaveTheirVariablesReplaced) {
    // Names that hold "input" or "base" are put in once and read as named.
    celsius->names = "input scale";
    rankine->names = "base input";
    EXPECT_EQ(converter.FactorText(*celsius, *fahrenheit),
              "((input scale + 273.15) * 9 / 5 - 459.67) = fahrenheit");
    EXPECT_EQ(converter.FactorText(*rankine, *fahrenheit),
              "0.555 555 555 6 * (base input * 9 / 5 - 459.67) = fahrenheit");
    EXPECT_EQ(converter.FactorText(*celsius, *kelvin), "(input scale + 273.15) / 1 = kelvin");
    kelvin->names = "baseline input";
    EXPECT_EQ(converter.FactorText(*rankine, *kelvin), "base input * 0.555 555 555 6 = baseline input");

    // Inside an expression the words are replaced wherever they stand, also
    // within longer words, and case matters.
    fahrenheit->toExpression = "basebase + BASE + inputs";
    EXPECT_EQ(converter.FactorText(*rankine, *fahrenheit),
              "0.555 555 555 6 * (base inputbase input + BASE + base inputs) = fahrenheit");
    EXPECT_TRUE(Messages().empty());
}

TEST_F(FactorTextTest, NumbersFollowTheOptions) {
    options.significantDigits = 4;
    options.decimalPoint = ",";
    options.thousandsSeparator = ".";
    EXPECT_EQ(converter.FactorText(*inch, *foot), "inch * 0,083 33 = foot");
    EXPECT_EQ(converter.FactorText(*mile, *foot), "mile * 5.280 = foot");
}

TEST_F(FactorTextTest, ABrokenFactorShowsItsErrorAndCountsAsOne) {
    foot->factor = "0.3048 *";
    EXPECT_EQ(converter.FactorText(*inch, *foot), "inch * 0.025 4 = foot");
    EXPECT_EQ(Messages(), std::vector<std::string>{"foot Factor(line 1): Syntax Error"});
}

}  // namespace
}  // namespace kestu::test
