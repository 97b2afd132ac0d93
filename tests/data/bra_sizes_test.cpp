// Checks the bra sizes: every band and cup has a size in each system, and each description states
// the measure its key stands for.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <map>
#include <set>
#include <string>

#include "shipped_database.h"

namespace kestu::test {
namespace {

class BraSizesTest : public ShippedDatabaseTest {
protected:
    const CategoryPage* BraSizes() const {
        for (const auto& category : categories)
            if (category->name == "Bra sizes") return category.get();
        return nullptr;
    }
};

// The number after a key's prefix ("BAND70" -> 70), or -1 when the key has another form.
int KeyNumber(const std::string& key, const std::string& prefix) {
    if (key.rfind(prefix, 0) != 0 || key.size() == prefix.size()) return -1;
    const std::string digits = key.substr(prefix.size());
    if (digits.find_first_not_of("0123456789") != std::string::npos) return -1;
    return std::stoi(digits);
}

TEST_F(BraSizesTest, EveryBandAndCupHasASizeInEachSystem) {
    const CategoryPage* category = BraSizes();
    ASSERT_NE(category, nullptr);
    const std::set<std::string> systems = {"EU|Women", "French|Women", "UK|Women", "U.S.|Women"};
    std::map<std::string, std::set<std::string>> systemsOfKey;
    for (const auto& unit : category->units) {
        EXPECT_FALSE(unit->numeric) << Where(*category, *unit);
        EXPECT_TRUE(systems.count(unit->systems)) << Where(*category, *unit) << ": systems " << unit->systems;
        EXPECT_TRUE(systemsOfKey[unit->factor].insert(unit->systems).second)
            << Where(*category, *unit) << ": a second size for " << unit->factor << " in " << unit->systems;
    }
    EXPECT_GE(systemsOfKey.size(), 20u);
    for (const auto& [key, covered] : systemsOfKey)
        EXPECT_EQ(covered, systems) << key << " lacks a size in some system";
}

TEST_F(BraSizesTest, EveryBandNameAndDescriptionFitsItsKey) {
    // The European band is the key; France adds 15; the UK and the U.S. count 28 in for a
    // European 60 and 2 in more for every 5 cm.
    const CategoryPage* category = BraSizes();
    ASSERT_NE(category, nullptr);
    for (const auto& unit : category->units) {
        const int band = KeyNumber(unit->factor, "BAND");
        if (band <= 0) continue;
        const std::string name = unit->GetName(0, false);
        const std::string number = name.substr(name.rfind(' ') + 1);
        int expected = band;
        if (name.rfind("France band ", 0) == 0) expected = band + 15;
        else if (name.rfind("UK band ", 0) == 0 || name.rfind("US band ", 0) == 0) expected = 28 + 2 * (band - 60) / 5;
        else EXPECT_EQ(name.rfind("EU band ", 0), 0u) << Where(*category, *unit);
        EXPECT_EQ(number, std::to_string(expected)) << Where(*category, *unit) << " has key " << unit->factor;
    }
}

TEST_F(BraSizesTest, EveryDescriptionStatesTheMeasureOfItsKey) {
    const CategoryPage* category = BraSizes();
    ASSERT_NE(category, nullptr);
    for (const auto& unit : category->units) {
        const int band = KeyNumber(unit->factor, "BAND");
        const int cup = KeyNumber(unit->factor, "CUP");
        std::string stated;
        if (band > 0) {
            stated = "underbust girth of " + std::to_string(band - 2) + " to " + std::to_string(band + 2) + " cm";
        } else if (cup > 0) {
            stated = std::to_string(cup) + " to " + std::to_string(cup + 2) + " cm more than the underbust girth";
        } else {
            ADD_FAILURE() << Where(*category, *unit) << ": key '" << unit->factor << "' is neither BANDn nor CUPn";
            continue;
        }
        EXPECT_NE(unit->description.find(stated), std::string::npos)
            << Where(*category, *unit) << ": the description does not say '" << stated << "'";
    }
}

}  // namespace
}  // namespace kestu::test
