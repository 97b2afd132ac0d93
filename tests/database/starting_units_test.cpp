// The From and To units of a page with no remembered selection.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "database/starting_units.h"

#include <gtest/gtest.h>

namespace kestu {
namespace {

struct UnitRow {
    const char* names;
    const char* systems;
    bool base;
    bool infrequentPrefix;
    const char* subunits;
    const char* superunits;
};

std::unique_ptr<CategoryPage> Category(std::initializer_list<UnitRow> rows) {
    auto category = std::make_unique<CategoryPage>();
    for (const UnitRow& row : rows) {
        Unit* unit = category->AddUnit();
        unit->names = row.names;
        unit->systems = row.systems;
        unit->isBase = row.base ? 1 : 0;
        unit->infrequentPrefix = row.infrequentPrefix ? 1 : 0;
        unit->subunits = row.subunits;
        unit->superunits = row.superunits;
    }
    return category;
}

std::string FirstName(const Unit* unit) { return unit != nullptr ? unit->GetName(0, true) : "(none)"; }

TEST(StartingUnits, BaseUnitFromAndAnotherCommonUnitTo) {
    const auto length = Category({
        {"kilometre", "SI|Metric", false, false, "", ""},
        {"metre|meter", "SI|Metric", true, false, "", ""},
        {"quettametre", "SI|Metric", false, true, "", ""},
        {"inch", "Imperial|U.S. Customary", false, false, "", "foot"},
        {"foot|feet", "Imperial|U.S. Customary", false, false, "inch", "yard|mile"},
        {"mil", "Metric|Imperial", false, false, "", ""},
    });
    struct Case {
        const CategoryPage* category;
        const char* commonUnit;
        const char* from;
        const char* to;
    };
    const auto oneUnit = Category({{"one", "SI", true, false, "", ""}});
    const auto noForeign = Category({
        {"gray", "SI", true, false, "", ""},
        {"exagray", "SI", false, true, "", ""},
        {"milligray", "SI", false, false, "", ""},
    });
    const auto noBase = Category({{"UK 5", "UK", false, false, "", ""}, {"EU 38", "EU", false, false, "", ""}});
    const Case cases[] = {
        // A unit between others of another system before the first foreign one.
        {length.get(), "", "metre", "foot"},
        // The data's common unit wins; a name the category lacks is ignored.
        {length.get(), "inch", "metre", "inch"},
        {length.get(), "furlong", "metre", "foot"},
        // Only units of the base unit's systems: the first that is not a
        // rare prefix, never the base unit itself.
        {noForeign.get(), "", "gray", "milligray"},
        {oneUnit.get(), "", "one", "one"},
        {noBase.get(), "", "UK 5", "EU 38"},
    };
    for (const Case& c : cases) {
        const StartingUnits chosen = ChooseStartingUnits(*c.category, c.commonUnit);
        EXPECT_EQ(FirstName(chosen.from), c.from) << c.to;
        EXPECT_EQ(FirstName(chosen.to), c.to) << c.commonUnit;
    }
    // One System/Group for both lists: To shares one with the base unit.
    auto temperature = Category({
        {"Celsius", "Metric|Common", true, false, "", ""},
        {"kelvin", "SI|Metric", false, false, "", ""},
        {"Fahrenheit", "Imperial|Common", false, false, "", ""},
        {"Rankine", "Imperial", false, false, "", ""},
    });
    temperature->systemsRelated = 0;
    const StartingUnits unrelated = ChooseStartingUnits(*temperature, "");
    EXPECT_EQ(FirstName(unrelated.to), "kelvin");
    EXPECT_EQ(unrelated.fromSystem, "Metric");
    EXPECT_EQ(unrelated.toSystem, "Metric");
    EXPECT_EQ(ChooseStartingUnits(*temperature, "Fahrenheit").fromSystem, "Common");
    // With related systems Fahrenheit shares "Common": Rankine is foreign.
    temperature->systemsRelated = 1;
    const StartingUnits related = ChooseStartingUnits(*temperature, "");
    EXPECT_EQ(FirstName(related.to), "Rankine");
    EXPECT_EQ(related.fromSystem, "Metric");
    EXPECT_EQ(related.toSystem, "Imperial");

    const StartingUnits none = ChooseStartingUnits(CategoryPage(), "");
    EXPECT_EQ(none.from, nullptr);
    EXPECT_EQ(none.to, nullptr);
}

}  // namespace
}  // namespace kestu
