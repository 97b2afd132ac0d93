// Tests of merging another program's saved changes into this program's categories.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "database/database_merge.h"

#include <gtest/gtest.h>

#include "database_test_support.h"

namespace kestu {
namespace {

using test::MakeCategory;

CategoryPage* Find(CategoryList& list, const std::string& name) {
    for (auto& page : list)
        if (page->name == name) return page.get();
    return nullptr;
}

CategoryList Merge(CategoryList& ours, const CategoryList& base, const CategoryList& theirs) {
    return MergeSavedChanges(ours, base, theirs, true, [&ours](std::unique_ptr<CategoryPage> added) {
        ours.push_back(std::move(added));
    });
}

TEST(DatabaseMerge, AUnitOfTheMainFileThatTheyOverwroteIsOverwrittenHereToo) {
    CategoryList ours;
    ours.push_back(MakeCategory("Length", {"metre", "foot"}));  // both still MainFile
    CategoryList base;
    base.push_back(MakeCategory("Length", {}));
    CategoryList theirs;
    theirs.push_back(MakeCategory("Length", {"foot"}));
    theirs[0]->units[0]->factor = "0.3048";
    EXPECT_TRUE(Merge(ours, base, theirs).empty());
    ASSERT_EQ(ours[0]->units.size(), 2u);
    EXPECT_EQ(ours[0]->units[1]->factor, "0.3048");
    EXPECT_EQ(ours[0]->units[1]->editState, Overwrite);
    EXPECT_EQ(ours[0]->units[1]->category, ours[0].get());
    EXPECT_EQ(ours[0]->units[0]->editState, MainFile);
}

TEST(DatabaseMerge, CategoryFieldsFollowTheThreeWayRule) {
    struct Case {
        const char* name;
        std::string ours;
        std::string theirs;
        std::string expected;
        bool conflict;
    };
    // The base description of every category is "<name> description".
    const Case cases[] = {
        {"OnlyTheirs", "OnlyTheirs description", "theirs", "theirs", false},
        {"OnlyOurs", "ours", "OnlyOurs description", "ours", false},
        {"Both", "ours", "theirs", "ours", true},
        {"Alike", "same", "same", "same", false},
    };
    CategoryList ours, base, theirs;
    for (const Case& c : cases) {
        base.push_back(MakeCategory(c.name, {"x"}));
        ours.push_back(MakeCategory(c.name, {"x"}));
        ours.back()->units[0]->editState = UserAdded;
        ours.back()->description = c.ours;
        theirs.push_back(MakeCategory(c.name, {"x"}));
        theirs.back()->description = c.theirs;
    }
    const CategoryList lost = Merge(ours, base, theirs);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Find(ours, c.name)->description, c.expected);
        const CategoryPage* kept = nullptr;
        for (const auto& page : lost)
            if (page->name == c.name) kept = page.get();
        EXPECT_EQ(kept != nullptr, c.conflict);
        if (kept != nullptr) {
            EXPECT_EQ(kept->description, c.theirs);
            EXPECT_TRUE(kept->units.empty());
        }
    }
}

TEST(DatabaseMerge, ACategoryWeDeletedStaysDeletedAndTheirChangeToItIsKept) {
    CategoryList ours;  // both categories deleted here
    CategoryList base;
    base.push_back(MakeCategory("Untouched", {"a"}));
    base.push_back(MakeCategory("Changed", {"a"}));
    CategoryList theirs;
    theirs.push_back(MakeCategory("Untouched", {"a"}));
    theirs.push_back(MakeCategory("Changed", {"a", "b"}));
    theirs.push_back(MakeCategory("New", {"n"}));
    const CategoryList lost = Merge(ours, base, theirs);
    ASSERT_EQ(ours.size(), 1u);
    EXPECT_EQ(ours[0]->name, "New");
    EXPECT_EQ(ours[0]->isUserCategory, 1);
    EXPECT_EQ(ours[0]->units.at(0)->editState, UserAdded);
    ASSERT_EQ(lost.size(), 1u);
    EXPECT_EQ(lost[0]->name, "Changed");
    EXPECT_EQ(lost[0]->units.size(), 2u);
}

}  // namespace
}  // namespace kestu
