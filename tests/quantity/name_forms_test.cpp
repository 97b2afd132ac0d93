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

TEST(NameFormsTest, PluralStemsAndQualifiers) {
    EXPECT_EQ(PluralStems("metres"), (std::vector<std::string>{"metre", "metr"}));
    EXPECT_EQ(PluralStems("inches"), (std::vector<std::string>{"inche", "inch"}));
    EXPECT_TRUE(PluralStems("ms").empty());
    EXPECT_TRUE(PluralStems("foot").empty());
    EXPECT_EQ(WithoutQualifier("gallon [US dry]"), "gallon");
    EXPECT_EQ(WithoutQualifier("newton metre [energy] x"), "newton metre x");
    EXPECT_EQ(WithoutQualifier("gallon"), "");
}

TEST(NameFormsTest, EditDistanceStopsAtItsLimit) {
    EXPECT_EQ(EditDistance("metr", "metre", 3), 1U);
    EXPECT_EQ(EditDistance("kitten", "sitting", 5), 3U);
    EXPECT_EQ(EditDistance("", "abc", 5), 3U);
    EXPECT_EQ(EditDistance("a", "abcdef", 2), 3U);
    EXPECT_EQ(EditDistance("abcdef", "uvwxyz", 2), 3U);
}

}  // namespace
}  // namespace kestu
