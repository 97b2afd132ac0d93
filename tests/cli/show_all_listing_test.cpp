// The lines of the Show All listing and of "convert.txt".
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "conversion/show_all_listing.h"

namespace kestu {
namespace {

TEST(ShowAllListingTest, UnitLines) {
    struct Case {
        std::string names;
        std::string abbreviations;
        std::string factor;
        std::int32_t numeric;
        std::string systems;
        int nameIndex;
        std::string line;
    };
    const Case cases[] = {
        {"foot|feet", " ft|@ feet", "0.3048", 1, "Imperial", 0, "foot[ ft|@ feet], 0.3048"},
        {"foot|feet", " ft|@ feet", "0.3048", 1, "Imperial", 1, "feet[ ft|@ feet], 0.3048"},
        {"inch", "", "0.0254", 1, "Imperial", 0, "inch, 0.0254"},
        {"gallon [US]|gal", " gal", "3 * quart", 1, "U.S. Customary", 0, "gallon [US][ gal], 3 * quart"},
        {"", "", "0.0", 1, "", 0, ", 0.0"},
        {"size 8 [UK]|UK 8", " ignored", "M8", 0, "UK|Europe", 0, "size 8 [UK](UK|Europe)"},
        {"size 8 [UK]|UK 8", "", "M8", 0, "UK|Europe", 1, "UK 8(UK|Europe)"},
    };
    CategoryPage category;
    for (const Case& c : cases) {
        Unit unit(&category);
        unit.names = c.names;
        unit.abbreviations = c.abbreviations;
        unit.factor = c.factor;
        unit.numeric = c.numeric;
        unit.systems = c.systems;
        EXPECT_EQ(ShowAllUnitLine(unit, c.nameIndex), c.line);
    }
}

Unit& AddNumericUnit(CategoryPage& category, std::string names, std::string abbreviations,
                     std::string factor) {
    Unit& unit = *category.AddUnit();
    unit.names = std::move(names);
    unit.abbreviations = std::move(abbreviations);
    unit.factor = std::move(factor);
    return unit;
}

TEST(ShowAllListingTest, ListsEveryNameOfEveryUnitInTabOrder) {
    CategoryPage length;
    length.description = "Distance";
    Unit& foot = AddNumericUnit(length, "foot|feet", "", "0.3048");
    foot.categoryIndex = 7;
    CategoryPage empty;
    empty.description = "Nothing yet";
    CategoryPage mass;
    mass.description = "Mass";
    Unit& gram = AddNumericUnit(mass, "gram", " g", "1");

    // Tab order, which after the Categories editor need not be name order.
    CategoryPage* tabs[] = {&mass, &empty, &length};
    const std::vector<ShowAllLine> lines = BuildShowAllListing(tabs, "Notice");
    const std::string rule(56, '-');
    const std::vector<std::pair<std::string, const Unit*>> expected = {
        {"KestuConvert Available Conversions", nullptr},
        {"Notice", nullptr},
        {"", nullptr},
        {"Mass", nullptr},
        {rule, nullptr},
        {"gram[ g], 1", &gram},
        {"", nullptr},
        {"Nothing yet", nullptr},
        {rule, nullptr},
        {"", nullptr},
        {"Distance", nullptr},
        {rule, nullptr},
        {"foot, 0.3048", &foot},
        {"feet, 0.3048", &foot},
        {"", nullptr},
    };
    ASSERT_EQ(lines.size(), expected.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(lines[i].text, expected[i].first) << i;
        EXPECT_EQ(lines[i].unit, expected[i].second) << i;
    }
    EXPECT_EQ(gram.categoryIndex, 0);
    EXPECT_EQ(foot.categoryIndex, 2);

    EXPECT_EQ(ConvertTextFile({{"a", nullptr}, {"", nullptr}, {"b", &gram}}), "a\r\n\r\nb\r\n");
}

}  // namespace
}  // namespace kestu
