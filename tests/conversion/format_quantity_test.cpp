// Tests of FormatQuantity and RelatedLines: abbreviations, alternatives, breakdown.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <string>
#include <vector>

#include "conversion_fixture.h"

namespace kestu::test {
namespace {

class FormatQuantityTest : public ConversionTest {
protected:
    // The foot of the examples at 1.6002 metres.
    std::string FootAnswer() {
        converter.SetBaseValue(1.6002);
        return converter.FormatQuantity(*foot, false, true);
    }
};

TEST_F(FormatQuantityTest, TwelveInchesInFeet) {
    ASSERT_TRUE(converter.SetInput(*inch, "12"));
    // 11.999999999999998 inches is no whole number of inches: no related line.
    EXPECT_EQ(converter.FormatQuantity(*foot, false, true), "1 ft\r\n1 feet");
    EXPECT_EQ(converter.FormatQuantity(*inch, true, false), "12");
    EXPECT_TRUE(Messages().empty());
}

TEST_F(FormatQuantityTest, TheFiveLineFootAnswer) {
    EXPECT_EQ(FootAnswer(), "5.25 ft\r\n5.25 feet\r\n5 ft 3 in\r\n1.75 yd\r\n63 in");
    // The breakdown puts the base quantity back; the superunits leave it in INPUT.
    EXPECT_EQ(converter.BaseValue(), 1.6002);
    EXPECT_EQ(converter.InputValue(), 1.6002);
    EXPECT_TRUE(Messages().empty());
}

TEST_F(FormatQuantityTest, OptionsAndSwitchesCutTheAnswer) {
    converter.SetBaseValue(1.6002);
    EXPECT_EQ(converter.FormatQuantity(*foot, true, true), "5.25");
    EXPECT_EQ(converter.FormatQuantity(*foot, false, false), "5.25 ft");
    options.showAlternativeFormat = 0;
    EXPECT_EQ(converter.FormatQuantity(*foot, false, true), "5.25 ft");
    options.showAlternativeFormat = 1;
    options.showAbbreviations = 0;
    EXPECT_EQ(converter.FormatQuantity(*foot, false, true), "5.25");
    options.showAbbreviations = 1;
    options.significantDigits = 2;
    EXPECT_EQ(FootAnswer(), "5.2 ft\r\n5.2 feet\r\n5 ft 3 in\r\n1.7 yd\r\n63 in");
}

TEST_F(FormatQuantityTest, NamesAndAbbreviationPieces) {
    converter.SetBaseValue(3218.688);
    EXPECT_EQ(converter.FormatQuantity(*mile, false, true), "2 mile");
    EXPECT_EQ(converter.FormatQuantity(*size8, false, true), "size 8");
    size8->names = "size 8 [adult]|eight";
    EXPECT_EQ(converter.FormatQuantity(*size8, true, false), "size 8 [adult]");

    Unit* league = AddFactorUnit(length, "league|lea", "4828.032", "@ lea| lg||about @ leagues");
    converter.SetBaseValue(4828.032 * 1.5);
    EXPECT_EQ(converter.FormatQuantity(*league, false, true),
              "1.5 lea\r\n1.5 lg\r\n1.5\r\nabout 1.5 leagues");
    EXPECT_EQ(converter.FormatQuantity(*league, false, false), "1.5 lea");
    // Only the first "@" takes the number.
    league->abbreviations = "@@";
    EXPECT_EQ(converter.FormatQuantity(*league, false, true), "1.5@");
    EXPECT_TRUE(Messages().empty());
}

TEST_F(FormatQuantityTest, Breakdown) {
    // Not a whole number of inches in the fraction: no breakdown.
    converter.SetBaseValue(5.3 * 0.3048);
    EXPECT_EQ(converter.FormatQuantity(*foot, false, true), "5.3 ft\r\n5.3 feet\r\n1.766 666 667 yd");
    // No fraction, or no whole foot: no breakdown either.
    converter.SetBaseValue(0.3048 * 7);
    EXPECT_EQ(converter.FormatQuantity(*foot, false, true), "7 ft\r\n7 feet\r\n2.333 333 333 yd\r\n84 in");
    converter.SetBaseValue(0.3048 * 0.5);
    EXPECT_EQ(converter.FormatQuantity(*foot, false, true), "0.5 ft\r\n0.5 feet\r\n6 in");
    // A negative length breaks down into a negative whole and a positive
    // part: -5 ft 3 in is -5.25 feet.
    converter.SetBaseValue(-1.6002);
    EXPECT_EQ(converter.FormatQuantity(*foot, false, true), "-5.25 ft\r\n-5.25 feet\r\n-5 ft 3 in");
    converter.SetBaseValue(-0.3048 * 0.25);
    EXPECT_EQ(converter.FormatQuantity(*foot, false, true), "-0.25 ft\r\n-0.25 feet");
    EXPECT_EQ(converter.BaseValue(), -0.3048 * 0.25);
    EXPECT_TRUE(Messages().empty());
}

// A temperature scale has no factor to split by: 26.55 °C with the rankine
// below it gave "-247.15 °C 1 °R". Scales whose both units go by their own
// expressions still break down.
TEST_F(FormatQuantityTest, BreakdownsThroughUnitsConvertedByExpressions) {
    celsius->subunits = "rankine";
    converter.SetBaseValue(299.7);
    EXPECT_EQ(converter.FormatQuantity(*celsius, false, true), "26.55 °C");

    CategoryPage scale;
    AddFactorUnit(scale, "unit", "1");
    Unit* ten = AddExpressionUnit(scale, "ten", "input * 10", "base / 10", " X");
    AddExpressionUnit(scale, "one", "input", "base", " I");
    ten->subunits = "one";
    converter.SetBaseValue(53);
    EXPECT_EQ(converter.FormatQuantity(*ten, false, true), "5.3 X\r\n5 X 3 I\r\n53 I");
    EXPECT_EQ(converter.BaseValue(), 53);
    EXPECT_TRUE(Messages().empty());
}

TEST_F(FormatQuantityTest, AFailingToExpressionGivesNoAnswer) {
    converter.SetBaseValue(300.0);
    fahrenheit->toExpression = "base *";
    EXPECT_EQ(converter.GetValueInUnit(*fahrenheit), std::nullopt);
    EXPECT_EQ(Messages(), std::vector<std::string>{"fahrenheit To Expression(line 1): Syntax Error"});
    EXPECT_EQ(converter.FormatQuantity(*fahrenheit, false, true), "");
    EXPECT_EQ(converter.FormatQuantity(*fahrenheit, true, false), "");
    EXPECT_EQ(Messages().size(), 2u);
    EXPECT_EQ(converter.FormatQuantity(*celsius, false, true), "26.85 °C");
}

TEST_F(FormatQuantityTest, RelatedUnitsConvertedByExpressions) {
    // A scale whose units are all tied to the base by expressions: each
    // related unit is tested by its own To expression.
    CategoryPage scale;
    AddFactorUnit(scale, "unit", "1");
    Unit* thousand = AddExpressionUnit(scale, "thousand", "input * 1000", "base / 1000", " k");
    Unit* tenth = AddExpressionUnit(scale, "tenth", "input / 10", "base * 10", " d");
    Unit* middle = AddExpressionUnit(scale, "middle", "input", "base", " m");
    middle->superunits = "thousand";
    middle->subunits = "tenth";
    (void)thousand;
    (void)tenth;

    converter.SetBaseValue(2500);
    EXPECT_EQ(converter.FormatQuantity(*middle, false, true), "2,500 m\r\n2.5 k\r\n25,000 d");
    // Both units go by their own expressions, so the value breaks down too.
    converter.SetBaseValue(500.5);
    EXPECT_EQ(converter.FormatQuantity(*middle, false, true), "500.5 m\r\n500 m 5 d\r\n5,005 d");
    EXPECT_TRUE(Messages().empty());

    // A related line whose expression fails is left out.
    tenth->toExpression = "base * ";
    converter.SetBaseValue(2500);
    EXPECT_EQ(converter.FormatQuantity(*middle, false, true), "2,500 m\r\n2.5 k");
    EXPECT_EQ(Messages(), std::vector<std::string>{"tenth To Expression(line 1): Syntax Error"});
}

TEST_F(FormatQuantityTest, RelatedLinesAlone) {
    converter.SetBaseValue(1609.344 * 2);
    EXPECT_EQ(converter.RelatedLines(*foot), "\r\n3,520 yd\r\n2 mile\r\n126,720 in");
    converter.SetBaseValue(0.1);
    EXPECT_EQ(converter.RelatedLines(*foot), "");
    EXPECT_EQ(converter.RelatedLines(*inch), "");
    EXPECT_TRUE(Messages().empty());
}

}  // namespace
}  // namespace kestu::test
