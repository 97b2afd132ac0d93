// The normal form of search text, the plural forms and the edit distance.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "search/search_text.h"

#include <gtest/gtest.h>

namespace kestu {
namespace {

TEST(SearchText, NormalFormFoldsCaseSeparatorsAndMicro) {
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
    for (const auto& [text, expected] : cases) EXPECT_EQ(NormaliseForSearch(text), expected) << text;
}

TEST(SearchText, QueryFormsDropAPluralEnding) {
    EXPECT_EQ(QueryForms("inches"), (std::vector<std::string>{"inches", "inche", "inch"}));
    EXPECT_EQ(QueryForms("metres"), (std::vector<std::string>{"metres", "metre", "metr"}));
    EXPECT_EQ(QueryForms("feet"), (std::vector<std::string>{"feet"}));
    // Too short to be a plural.
    EXPECT_EQ(QueryForms("es"), (std::vector<std::string>{"es"}));
    EXPECT_EQ(QueryForms("ms"), (std::vector<std::string>{"ms"}));
}

TEST(SearchText, EditDistanceCountsSwapsAsOneAndStopsAtTheLimit) {
    struct Case {
        const char* a;
        const char* b;
        int limit;
        int expected;
    };
    const Case cases[] = {
        {"metre", "metre", 5, 0},  {"metr", "metre", 5, 1},   {"mtere", "metre", 5, 1},
        {"meter", "metre", 5, 1},  {"meter", "mitre", 5, 2},  {"", "abc", 5, 3},         {"abc", "", 5, 3},
        {"foot", "yard", 2, 2},    {"kilometre", "k", 3, 3},
    };
    for (const Case& c : cases) EXPECT_EQ(EditDistance(c.a, c.b, c.limit), c.expected) << c.a << " " << c.b;
}

}  // namespace
}  // namespace kestu
