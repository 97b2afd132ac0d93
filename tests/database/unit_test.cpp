// Tests of the unit's name pieces and the category's unit lookup.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "database/category_page.h"
#include "database/unit.h"

namespace kestu {
namespace {

TEST(UnitGetName, PicksAndCutsPieces) {
    struct Case {
        std::string names;
        int index;
        bool cut;
        std::string expected;
    };
    const Case cases[] = {
        {"a|b", 5, false, "b"},
        {"a||b", 1, false, ""},
        {"foot [survey]|ft", 0, true, "foot "},
        {"foot [survey]|ft", 0, false, "foot [survey]"},
        {"foot [survey]|ft", 1, true, "ft"},
        {"x [y]", 0, false, "x [y]"},
        {"x [y]", 3, false, "x [y]"},
        {"x [y]", 0, true, "x "},
        {"metre", 2, true, "metre"},
        {"[q]|b", 0, true, ""},
        {"", 0, true, ""},
    };
    Unit unit(nullptr);
    for (const Case& c : cases) {
        unit.names = c.names;
        EXPECT_EQ(unit.GetName(c.index, c.cut), c.expected)
            << c.names << " #" << c.index << (c.cut ? " cut" : "");
    }
}

TEST(UnitGetNameCount, CountsBarsPlusOne) {
    Unit unit(nullptr);
    for (auto [names, count] : {std::pair{"", 1}, {"a", 1}, {"a|b|", 3}, {"||", 3}}) {
        unit.names = names;
        EXPECT_EQ(unit.GetNameCount(), count) << names;
    }
}

TEST(UnitDefaults, MatchTheDataModel) {
    CategoryPage category;
    Unit* unit = category.AddUnit();
    EXPECT_EQ(unit->category, &category);
    EXPECT_EQ(unit->factor, "0.0");
    EXPECT_EQ(unit->numeric, 1);
    EXPECT_EQ(unit->editState, MainFile);
    EXPECT_EQ(category.iconFile, "tovix.exe");
    EXPECT_EQ(category.systemsRelated, 1);
}

class FindUnitTest : public ::testing::Test {
protected:
    Unit* Add(const std::string& names, const std::string& abbreviations = "") {
        Unit* unit = category.AddUnit();
        unit->names = names;
        unit->abbreviations = abbreviations;
        return unit;
    }
    CategoryPage category;
};

TEST_F(FindUnitTest, MatchesWholeNamesOrPiecesExactly) {
    Unit* spaced = Add(" inch|zoll");
    Unit* inch = Add("in.|inch");
    Unit* foot = Add("foot");
    EXPECT_EQ(category.FindUnit("  inch ", false), inch);
    EXPECT_EQ(category.FindUnit("foot", false), foot);
    EXPECT_EQ(category.FindUnit("zoll", false), spaced);
    EXPECT_EQ(category.FindUnit("Foot", false), nullptr);
    EXPECT_EQ(category.FindUnit("fo", false), nullptr);
    EXPECT_EQ(category.FindUnit("in.|inch", false), nullptr);
    EXPECT_EQ(category.FindUnit("", true), nullptr);
    EXPECT_EQ(category.FindUnit(" \t ", true), nullptr);
}

TEST_F(FindUnitTest, PiecesAreNotTrimmedButAbbreviationsLoseLeadingSpace) {
    Add(" inch");
    Unit* abbreviated = Add("zoll", "z| inch");
    EXPECT_EQ(category.FindUnit("inch", false), nullptr);
    EXPECT_EQ(category.FindUnit("inch", true), abbreviated);
    EXPECT_EQ(category.FindUnit("inch ", true), abbreviated);
}

TEST_F(FindUnitTest, NamesWinOverAbbreviationsAndTheFirstMatchWins) {
    Unit* byAbbreviation = Add("metre", "m");
    Unit* byName = Add("m");
    Add("m");
    EXPECT_EQ(category.FindUnit("m", true), byName);
    EXPECT_EQ(category.FindUnit("metre", true), byAbbreviation);
}

TEST_F(FindUnitTest, MultiByteNamesCompareByBytes) {
    Unit* micro = Add("µm|micrometre", "µm");
    Unit* angstrom = Add("Ångström");
    EXPECT_EQ(category.FindUnit("µm", false), micro);
    EXPECT_EQ(category.FindUnit("Ångström", false), angstrom);
    EXPECT_EQ(category.FindUnit("ångström", false), nullptr);
}

TEST_F(FindUnitTest, SavedUnitPrefersWholeNamesThenFirstPiece) {
    Unit* inch = Add("inch|in|zoll");
    Unit* foot = Add("foot|ft");
    EXPECT_EQ(category.FindSavedUnit("inch|in|zoll"), inch);
    EXPECT_EQ(category.FindSavedUnit("ft"), foot);
    EXPECT_EQ(category.FindSavedUnit("foot|feet"), foot);
    EXPECT_EQ(category.FindSavedUnit("yard|yd"), nullptr);
    // A unit already taken by the user additions file is not found again.
    foot->editState = Overwrite;
    EXPECT_EQ(category.FindSavedUnit("foot|ft"), nullptr);
}

}  // namespace
}  // namespace kestu
