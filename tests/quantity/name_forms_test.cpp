// The normalised, singular and unqualified forms the lookup steps compare.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "quantity/name_forms.h"

namespace kestu {
namespace {

// Forms that must read alike, and forms that must not.
TEST(NameFormsTest, NormalisesWhatPeopleTypeAlike) {
    const struct {
        const char* typed;
        const char* listed;
    } alike[] = {
        {"kwh", "kWh"},
        {"HP", "hp"},
        {"m^2", "m\xC2\xB2"},
        {"m2", "m\xC2\xB2"},
        {"sq m", "m\xC2\xB2"},
        {"square foot", "foot^2"},
        {"cubic foot", "foot\xC2\xB3"},
        {"cu ft", "ft3"},
        {"g/cm3", "g/cm\xC2\xB3"},
        {"uF", "\xC2\xB5" "F"},
        {"degC", "\xC2\xB0" "C"},
        {"deg C", "\xC2\xB0" "C"},
        {"degree Celsius", "deg celsius"},
        {"mile per hour", "mile/hour"},
        {"km/hr", "km/h"},
        {"newton_metre", "Newton-Metre"},
        // Plain words in letters and single blanks read as the general rules read them.
        {"Nautical Mile", "nautical_mile"},
        {"Pound Force Foot", "pound-force\tfoot"},
        {"deg C", "deg_C"},
        {"Foot [US survey]", "foot_[us-survey]"},
        {"Engineer's chain (old)", "engineer's_chain_(old)"},
        {"N*m", "N\xC2\xB7m"},
        {"N.m", "N m"},
        {"m^-1", "M^-1"},
    };
    for (const auto& c : alike) {
        SCOPED_TRACE(c.typed);
        EXPECT_EQ(NormaliseName(c.typed), NormaliseName(c.listed));
    }
    const struct {
        const char* one;
        const char* other;
    } different[] = {
        {"m*K", "mK"},      // a product is no prefixed unit
        {"kW h", "kWh"},    // nor are two symbols one
        {"0.5 in", "05 in"},
        {"m3", "m^2"},
    };
    for (const auto& c : different) {
        SCOPED_TRACE(c.one);
        EXPECT_NE(NormaliseName(c.one), NormaliseName(c.other));
    }
}

TEST(NameFormsTest, SearchFormFoldsCaseSeparatorsAndMicro) {
    const std::pair<const char*, const char*> cases[] = {
        {"Mile Per Hour", "mile per hour"},
        {"  kilowatt-hour  ", "kilowatt hour"},
        {"kilowatt_hour", "kilowatt hour"},
        {"a \t  b", "a b"},
        {"\xC2\xB5m", "um"},          // micro sign
        {"\xCE\xBCm", "um"},          // Greek mu
        {"\xC3\x89T\xC3\x89", "\xC3\xA9t\xC3\xA9"},  // ÉTÉ
        {"\xC3\x97", "\xC3\x97"},     // the multiplication sign stays
        {"\xC2\xB0""F", "\xC2\xB0""f"},
        {"km/h", "km/h"},
        {"", ""},
        {"   ", ""},
        // Broken UTF-8 is kept byte for byte, never refused.
        {"a\xC3", "a\xC3"},
        {"\xFF\xFE", "\xFF\xFE"},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(FoldForSearch(text), expected) << text;
}

// The resolver and the search fold letters alike: "ÅNGSTRÖM" is "ångström"
// in both, and a mixed-case symbol is told from one typed in one case.
TEST(NameFormsTest, LetterCaseFoldsLatinCapitalsAndTellsMixedCase) {
    EXPECT_EQ(NormaliseName("\xC3\x85NGSTR\xC3\x96M"), "\xC3\xA5ngstr\xC3\xB6m");
    EXPECT_EQ(NormaliseName("\xC3\x85NGSTR\xC3\x96M"), FoldForSearch("\xC3\xA5ngstr\xC3\xB6m"));
    const std::pair<const char*, bool> cases[] = {
        {"Mb", true}, {"kWh", true}, {"mW", true}, {"Kilograms", true}, {"\xC3\x85ngstr\xC3\xB6m", true},
        {"kwh", false}, {"KWH", false}, {"mhz", false}, {"\xC3\x85NGSTR\xC3\x96M", false}, {"5", false},
    };
    for (const auto& [text, mixed] : cases) EXPECT_EQ(MixedLetterCase(text), mixed) << text;
}

TEST(NameFormsTest, PluralStemsAndQualifiers) {
    EXPECT_EQ(PluralStems("metres"), (std::vector<std::string>{"metre", "metr"}));
    EXPECT_EQ(PluralStems("inches"), (std::vector<std::string>{"inche", "inch"}));
    EXPECT_EQ(PluralStems("KILOGRAMS"), (std::vector<std::string>{"KILOGRAM"}));
    EXPECT_EQ(PluralStems("INCHES"), (std::vector<std::string>{"INCHE", "INCH"}));
    EXPECT_TRUE(PluralStems("es").empty());
    EXPECT_TRUE(PluralStems("ms").empty());
    EXPECT_TRUE(PluralStems("foot").empty());
    EXPECT_EQ(WithoutQualifier("gallon [US dry]"), "gallon");
    EXPECT_EQ(WithoutQualifier("newton metre [energy] x"), "newton metre x");
    EXPECT_EQ(WithoutQualifier("gallon"), "");
}

TEST(NameFormsTest, EditDistanceCountsSwapsAsOneAndStopsAtItsLimit) {
    struct Case {
        const char* a;
        const char* b;
        std::size_t limit;
        std::size_t expected;  // limit + 1 for beyond it
    };
    const Case cases[] = {
        {"metre", "metre", 5, 0}, {"metr", "metre", 3, 1},     {"mtere", "metre", 5, 1},
        {"meter", "metre", 5, 1}, {"meter", "mitre", 5, 2},    {"kitten", "sitting", 5, 3},
        {"", "abc", 5, 3},        {"abc", "", 5, 3},           {"a", "abcdef", 2, 3},
        {"abcdef", "uvwxyz", 2, 3}, {"foot", "yard", 2, 3},    {"kilometre", "k", 3, 4},
    };
    for (const Case& c : cases) EXPECT_EQ(EditDistance(c.a, c.b, c.limit), c.expected) << c.a << " " << c.b;
    EXPECT_EQ(EditDistance("metre", "METER", 3, true), 1U);
    // Longer than the rows kept on the stack.
    const std::string longName(100, 'a');
    EXPECT_EQ(EditDistance(longName, longName + "b", 3), 1U);
}

}  // namespace
}  // namespace kestu
