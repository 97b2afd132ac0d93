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

// Every lookup runs on the scan and, for a category whose units are fixed,
// on the name table: both must give the same unit.
class FindUnitTest : public ::testing::TestWithParam<bool> {
protected:
    Unit* Add(const std::string& names, const std::string& abbreviations = "") {
        Unit* unit = category.AddUnit();
        unit->names = names;
        unit->abbreviations = abbreviations;
        return unit;
    }
    Unit* Find(const std::string& name, bool withAbbreviations) {
        if (GetParam() && !category.NameTableBuilt()) {
            category.FixUnits();
            for (int i = 0; i < 100 && !category.NameTableBuilt(); ++i) category.FindUnit("", false);
            EXPECT_TRUE(category.NameTableBuilt());
        }
        Unit* found = category.FindUnit(name, withAbbreviations);
        EXPECT_EQ(found, category.ScanForUnit(name, withAbbreviations)) << name;
        return found;
    }
    CategoryPage category;
};

INSTANTIATE_TEST_SUITE_P(ScanAndTable, FindUnitTest, ::testing::Bool(),
                         [](const auto& test) { return test.param ? "Table" : "Scan"; });

TEST_P(FindUnitTest, MatchesWholeNamesOrPiecesExactly) {
    Unit* spaced = Add(" inch|zoll");
    Unit* inch = Add("in.|inch");
    Unit* foot = Add("foot");
    EXPECT_EQ(Find("  inch ", false), inch);
    EXPECT_EQ(Find("foot", false), foot);
    EXPECT_EQ(Find("zoll", false), spaced);
    EXPECT_EQ(Find("Foot", false), nullptr);
    EXPECT_EQ(Find("fo", false), nullptr);
    EXPECT_EQ(Find("in.|inch", false), nullptr);
    EXPECT_EQ(Find("", true), nullptr);
    EXPECT_EQ(Find(" \t ", true), nullptr);
}

TEST_P(FindUnitTest, PiecesAreNotTrimmedButAbbreviationsLoseLeadingSpace) {
    Add(" inch");
    Unit* abbreviated = Add("zoll", "z| inch");
    EXPECT_EQ(Find("inch", false), nullptr);
    EXPECT_EQ(Find("inch", true), abbreviated);
    EXPECT_EQ(Find("inch ", true), abbreviated);
}

TEST_P(FindUnitTest, NamesWinOverAbbreviationsAndTheFirstMatchWins) {
    Unit* byAbbreviation = Add("metre", "m");
    Unit* byName = Add("m");
    Add("m");
    EXPECT_EQ(Find("m", true), byName);
    EXPECT_EQ(Find("metre", true), byAbbreviation);
}

TEST_P(FindUnitTest, MultiByteNamesCompareByBytes) {
    Unit* micro = Add("µm|micrometre", "µm");
    Unit* angstrom = Add("Ångström");
    EXPECT_EQ(Find("µm", false), micro);
    EXPECT_EQ(Find("Ångström", false), angstrom);
    EXPECT_EQ(Find("ångström", false), nullptr);
}

TEST_P(FindUnitTest, SavedUnitPrefersWholeNamesThenFirstPiece) {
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

TEST(FixedUnits, AddingOrReadingUnitsWithdrawsTheTable) {
    CategoryPage category;
    category.AddUnit()->names = "inch";
    category.FixUnits();
    for (int i = 0; i < 100 && !category.NameTableBuilt(); ++i) category.FindUnit("inch", false);
    ASSERT_TRUE(category.NameTableBuilt());
    Unit* foot = category.AddUnit();
    foot->names = "foot";
    EXPECT_FALSE(category.NameTableBuilt());
    for (int i = 0; i < 100; ++i) EXPECT_EQ(category.FindUnit("foot", false), foot);
    EXPECT_FALSE(category.NameTableBuilt());
}

}  // namespace
}  // namespace kestu
