// Tests of named-value matching: keys across the two sides of a page, and the entry a typed name picks.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "conversion/named_values.h"
#include "database/unit.h"

namespace kestu::test {
namespace {

TEST(NamedValuesTest, KeysMatchIgnoringCase) {
    struct Case {
        const char* a;
        const char* b;
        bool same;
    };
    const std::vector<Case> cases = {
        {"8", "8", true},
        {"m", "M", true},
        {"Medium", "MEDIUM", true},
        {"taille é", "TAILLE É", true},
        {"8", "8.0", false},
        {"small", "smal", false},
        {"", "", true},
        {"", "x", false},
    };
    for (const Case& c : cases) {
        Unit a(nullptr);
        Unit b(nullptr);
        a.factor = c.a;
        b.factor = c.b;
        EXPECT_EQ(SameNamedValue(a, b), c.same) << c.a << " / " << c.b;
    }
}

TEST(NamedValuesTest, TypedTextPicksAnEntry) {
    const std::vector<std::string> sizes = {"Small", "Medium", "Large", "Extra Large", "Medium"};
    struct Case {
        int current;
        const char* typed;
        int picked;
    };
    const std::vector<Case> cases = {
        {0, "large", 2},         // an exact name, whatever the case
        {-1, "LARGE", 2},        // nothing shown yet
        {4, "medium", 4},        // the name shown keeps its own entry
        {0, "medium", 1},        // else the first entry of that name
        {0, "extra", 3},         // no exact name: the first that holds the text
        {2, "arge", 2},          // held by two: the first of them
        {0, "small", 0},
        {0, "huge", -1},         // nothing holds it
        {0, "", 0},              // an empty text is held by every name
    };
    for (const Case& c : cases)
        EXPECT_EQ(PickNamedValue(sizes, c.current, c.typed), c.picked) << c.current << " " << c.typed;
    EXPECT_EQ(PickNamedValue({}, -1, "small"), -1);
}

}  // namespace
}  // namespace kestu::test
