// Tests of the category sheet's data: ordering, deletion, loading and merging, settings.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "database/category_sheet.h"

#include <gtest/gtest.h>

#include "sheet_fixture.h"

namespace kestu {
namespace {

using test::MakeCategory;
using SheetTest = test::SheetFixture;

std::vector<std::string> Names(const CategorySheet& sheet) {
    std::vector<std::string> names;
    for (const auto& page : sheet.pages) names.push_back(page->name);
    return names;
}

TEST_F(SheetTest, InsertCategoryKeepsNameOrderIgnoringCase) {
    struct Case {
        std::vector<std::string> existing;
        std::string inserted;
        int expected;
    };
    const Case cases[] = {
        {{"Alpha", "Gamma"}, "beta", 1},
        {{"alpha", "Beta"}, "ALPHA", 1},
        {{"Alpha", "Beta"}, "Zeta", 2},
        {{}, "Only", 0},
        {{"beta"}, "Alpha", 0},
        {{"Öl", "Ärger"}, "éclair", 1},
        {{"zeta", "Ärger"}, "Zebra", 0},
        {{"Šum", "ščit"}, "Šum", 1},
        // Letters compare upper-cased: '_' and '^' sort after 'Z' and before 'a'.
        {{"AZ", "b"}, "a_b", 1},
        {{"a_b", "b"}, "AZ", 0},
        {{"AB"}, "a^", 1},
        {{"Area", "area density", "Mass"}, "AREA", 1},
        {{"Area", "area density", "Mass"}, "Area Density", 2},
    };
    for (const Case& c : cases) {
        auto sheet = MakeSheet();
        for (const std::string& name : c.existing) sheet->InsertCategory(MakeCategory(name, {}));
        auto category = sheet->NewCategory();
        category->name = c.inserted;
        CategoryPage* raw = category.get();
        EXPECT_EQ(sheet->InsertCategory(std::move(category)), c.expected) << c.inserted;
        EXPECT_EQ(sheet->GetCategory(c.expected), raw);
        EXPECT_EQ(sheet->GetCategoryCount(), static_cast<int>(c.existing.size()) + 1);
    }
}

TEST_F(SheetTest, FindAndGetCategory) {
    auto sheet = MakeSheet();
    sheet->InsertCategory(MakeCategory("Length", {}));
    sheet->InsertCategory(MakeCategory("Mass", {}));
    EXPECT_EQ(sheet->FindCategory("Mass"), sheet->GetCategory(1));
    EXPECT_EQ(sheet->FindCategory("mass"), nullptr);
    EXPECT_EQ(sheet->GetCategory(2), nullptr);
    EXPECT_EQ(sheet->GetCategory(-1), nullptr);
    EXPECT_EQ(sheet->NewCategory()->pendingPage, 1);
}

TEST_F(SheetTest, DeleteCategoryRefusesToRemoveTheLastOne) {
    auto sheet = MakeSheet();
    EXPECT_FALSE(sheet->DeleteCategory(0));
    sheet->InsertCategory(MakeCategory("Length", {"metre"}));
    bool tabRemoved = false;
    EXPECT_FALSE(sheet->DeleteCategory(0, [&](CategoryPage&) { tabRemoved = true; }));
    EXPECT_FALSE(tabRemoved);
    EXPECT_EQ(sheet->GetCategoryCount(), 1);
    EXPECT_EQ(sheet->dataChanged, 0);
    ASSERT_EQ(messages.messages.size(), 2u);
    EXPECT_EQ(messages.messages[1].text, "Cannot delete every category.");
    EXPECT_EQ(messages.messages[1].buttons, MessageButtons::Ok);
    EXPECT_EQ(messages.messages[1].icon, MessageIcon::None);

    sheet->InsertCategory(MakeCategory("Mass", {"gram"}));
    CategoryPage* removed = nullptr;
    EXPECT_TRUE(sheet->DeleteCategory(0, [&](CategoryPage& c) { removed = &c; }));
    EXPECT_NE(removed, nullptr);
    EXPECT_EQ(Names(*sheet), std::vector<std::string>{"Mass"});
    EXPECT_EQ(sheet->dataChanged, 1);
}

TEST_F(SheetTest, LoadsTheMainFileInNameOrder) {
    CategoryList main;
    main.push_back(MakeCategory("Time", {"second"}));
    main.push_back(MakeCategory("length", {"metre", "foot"}));
    main.push_back(MakeCategory("Area", {}));
    Write(MainPath(), main, false);
    auto sheet = LoadedSheet();
    EXPECT_EQ(Names(*sheet), (std::vector<std::string>{"Area", "length", "Time"}));
    for (const auto& page : sheet->pages) {
        EXPECT_EQ(page->pendingPage, 0);
        EXPECT_EQ(page->isUserCategory, 0);
        for (const auto& unit : page->units) EXPECT_EQ(unit->editState, MainFile);
    }
    EXPECT_EQ(sheet->unitsRead, 3);
    EXPECT_TRUE(messages.messages.empty());
}

// Names that differ only in letter case sort as one name, in the order the
// file holds them; a file already in name order stays as it is.
TEST_F(SheetTest, CategoriesOfOneNameKeepTheOrderOfTheFile) {
    const std::vector<std::vector<std::string>> files = {
        {"Time", "length", "Area", "LENGTH", "Length", "area"},
        {"Area", "area", "length", "LENGTH", "Length", "Time"},
    };
    for (const std::vector<std::string>& names : files) {
        CategoryList main;
        for (const std::string& name : names) main.push_back(MakeCategory(name, {"unit of " + name}));
        Write(MainPath(), main, false);
        auto sheet = LoadedSheet();
        EXPECT_EQ(Names(*sheet), (std::vector<std::string>{"Area", "area", "length", "LENGTH", "Length", "Time"}))
            << ::testing::PrintToString(names);
        for (const auto& page : sheet->pages) EXPECT_EQ(page->units.front()->names, "unit of " + page->name);
    }
}

TEST_F(SheetTest, MergesTheUserAdditionsFile) {
    CategoryList main;
    main.push_back(MakeCategory("Length", {"metre|m", "inch|in", "foot"}));
    main.push_back(MakeCategory("Mass", {"gram"}));
    Write(MainPath(), main, false);

    CategoryList user;
    user.push_back(MakeCategory("Length", {"inch|in", "foot", "furlong"}));
    user[0]->description = "Changed by the user";
    user[0]->iconIndex = 4;
    user[0]->units[0]->factor = "0.0254";
    user[0]->units[1]->factor = "0.3048";
    user.push_back(MakeCategory("Custom", {"smoot"}));
    Write(UserPath(), user, false);

    auto sheet = LoadedSheet();
    EXPECT_EQ(Names(*sheet), (std::vector<std::string>{"Custom", "Length", "Mass"}));
    const CategoryPage& length = *sheet->FindCategory("Length");
    EXPECT_EQ(length.description, "Changed by the user");
    EXPECT_EQ(length.iconIndex, 4);
    EXPECT_EQ(length.isUserCategory, 0);
    ASSERT_EQ(length.units.size(), 4u);
    EXPECT_EQ(length.units[0]->editState, MainFile);
    EXPECT_EQ(length.units[1]->names, "inch|in");
    EXPECT_EQ(length.units[1]->factor, "0.0254");
    EXPECT_EQ(length.units[1]->editState, Overwrite);
    EXPECT_EQ(length.units[2]->factor, "0.3048");
    EXPECT_EQ(length.units[2]->editState, Overwrite);
    EXPECT_EQ(length.units[3]->names, "furlong");
    EXPECT_EQ(length.units[3]->editState, UserAdded);
    EXPECT_EQ(length.units[3]->category, &length);
    const CategoryPage& custom = *sheet->FindCategory("Custom");
    EXPECT_EQ(custom.isUserCategory, 1);
    EXPECT_EQ(custom.pendingPage, 0);
    EXPECT_EQ(custom.units[0]->editState, UserAdded);
    EXPECT_EQ(sheet->FindCategory("Mass")->units[0]->editState, MainFile);
    EXPECT_EQ(sheet->unitsRead, 8);
}

TEST_F(SheetTest, UserAdditionsSurviveASaveAndAReload) {
    CategoryList main;
    main.push_back(MakeCategory("Length", {"metre|m", "inch|in"}));
    Write(MainPath(), main, false);
    {
        auto sheet = LoadedSheet();
        CategoryPage& length = *sheet->FindCategory("Length");
        length.units[1]->factor = "0.0254";
        length.units[1]->editState = Overwrite;
        Unit* added = length.AddUnit();
        added->names = "hand|hh";
        added->editState = UserAdded;
        auto custom = sheet->NewCategory();
        custom->name = "Beauty";
        custom->AddUnit()->names = "millihelen";
        custom->units[0]->editState = UserAdded;
        sheet->InsertCategory(std::move(custom));
        sheet->dataChanged = 1;
        messages.answers.push_back(MessageAnswer::Yes);
        EXPECT_TRUE(sheet->SaveDatabase(0));
    }
    std::vector<std::uint8_t> mainBefore = test::ReadBytes(MainPath());
    auto sheet = LoadedSheet();
    EXPECT_EQ(Names(*sheet), (std::vector<std::string>{"Beauty", "Length"}));
    const CategoryPage& length = *sheet->FindCategory("Length");
    ASSERT_EQ(length.units.size(), 3u);
    EXPECT_EQ(length.units[1]->factor, "0.0254");
    EXPECT_EQ(length.units[1]->editState, Overwrite);
    EXPECT_EQ(length.units[2]->names, "hand|hh");
    EXPECT_EQ(length.units[2]->editState, UserAdded);
    EXPECT_EQ(sheet->FindCategory("Beauty")->isUserCategory, 1);
    EXPECT_EQ(test::ReadBytes(MainPath()), mainBefore);
}

TEST_F(SheetTest, DeletedMainFileDataComesBackUserDataDoesNot) {
    CategoryList main;
    main.push_back(MakeCategory("Length", {"metre", "foot"}));
    main.push_back(MakeCategory("Mass", {"gram"}));
    Write(MainPath(), main, false);
    CategoryList user;
    user.push_back(MakeCategory("Custom", {"smoot"}));
    Write(UserPath(), user, false);
    {
        auto sheet = LoadedSheet();
        ASSERT_EQ(Names(*sheet), (std::vector<std::string>{"Custom", "Length", "Mass"}));
        EXPECT_TRUE(sheet->DeleteCategory(2));
        EXPECT_TRUE(sheet->DeleteCategory(0));
        sheet->pages[0]->units.erase(sheet->pages[0]->units.begin() + 1);
        messages.answers.push_back(MessageAnswer::Yes);
        EXPECT_TRUE(sheet->SaveDatabase(0));
    }
    auto sheet = LoadedSheet();
    EXPECT_EQ(Names(*sheet), (std::vector<std::string>{"Length", "Mass"}));
    EXPECT_EQ(sheet->pages[0]->units.size(), 2u);
}

TEST_F(SheetTest, TheMainFileAsUserFileIsReadAloneAndWrittenWhole) {
    CategoryList main;
    main.push_back(MakeCategory("Length", {"metre", "foot"}));
    Write(MainPath(), main, false);
    CategoryList user;
    user.push_back(MakeCategory("Ignored", {"x"}));
    Write(UserPath(), user, false);
    locations.userFileIsMain = true;
    locations.userAdditionsFile = MainPath();
    {
        auto sheet = LoadedSheet();
        EXPECT_EQ(Names(*sheet), std::vector<std::string>{"Length"});
        for (const auto& unit : sheet->pages[0]->units) EXPECT_EQ(unit->editState, UserAdded);
        sheet->pages[0]->units[1]->factor = "0.3048";
        sheet->dataChanged = 1;
        messages.answers.push_back(MessageAnswer::Yes);
        EXPECT_TRUE(sheet->SaveDatabase(0));
    }
    CategoryList back;
    ASSERT_TRUE(ReadDatabaseFile(MainPath(), back));
    ASSERT_EQ(back[0]->units.size(), 2u);
    EXPECT_EQ(back[0]->units[1]->factor, "0.3048");
    CategoryList backup;
    ASSERT_TRUE(ReadDatabaseFile(directory.File("Tovix.bak"), backup));
    test::ExpectSameCategories(main, backup);
}

TEST_F(SheetTest, ProgressEveryFiftyUnitsAndAfterEachCategory) {
    std::vector<std::string> many;
    for (int i = 1; i <= 70; ++i) many.push_back(std::string("u").append(std::to_string(i)).append("|abbr"));
    CategoryList main;
    main.push_back(MakeCategory("A", many));
    main.push_back(MakeCategory("B", {}));
    Write(MainPath(), main, false);
    std::vector<std::string> more;
    // Names that start with "|": the progress text takes the first run of
    // other characters.
    for (int i = 71; i <= 120; ++i) more.push_back(std::string("|v").append(std::to_string(i)));
    CategoryList user;
    user.push_back(MakeCategory("C", more));
    Write(UserPath(), user, false);

    auto sheet = LoadedSheet();
    EXPECT_EQ(progress, (std::vector<std::string>{
                            "Loading unit u50.\n50 total units.",
                            "Loading unit u70.\n70 total units.",
                            "Loading unit u70.\n70 total units.",
                            "Loading unit v100.\n100 total units.",
                            "Loading unit v120.\n120 total units.",
                        }));
}

TEST_F(SheetTest, ProgressBeforeAnyUnitHasAnEmptyName) {
    CategoryList main;
    main.push_back(MakeCategory("Empty", {}));
    Write(MainPath(), main, false);
    auto sheet = LoadedSheet();
    EXPECT_EQ(progress, std::vector<std::string>{"Loading unit .\n0 total units."});
}

TEST_F(SheetTest, AMainDataFileTheUserNamedIsNotOneToReinstall) {
    locations.mainFileNamed = true;
    {
        auto sheet = MakeSheet();
        EXPECT_FALSE(sheet->LoadDatabase());
        EXPECT_EQ(messages.Take(), std::vector<std::string>{"Could not open file '" + MainPath() + "' for reading."});
    }
    test::WriteBytes(MainPath(), {0x02, 0x00, 0x01, 'X'});
    auto sheet = MakeSheet();
    EXPECT_FALSE(sheet->LoadDatabase());
    EXPECT_EQ(messages.Take(), std::vector<std::string>{"Could not read file '" + MainPath() + "'."});
}

TEST_F(SheetTest, MissingOrDamagedFilesEndLoadingWithAMessage) {
    {
        auto sheet = MakeSheet();
        EXPECT_FALSE(sheet->LoadDatabase());
        EXPECT_EQ(messages.Take(), std::vector<std::string>{"Could not open file '" + MainPath() +
                                                            "' for reading.  Try reinstalling "
                                                            "this file."});
    }
    CategoryList main;
    main.push_back(MakeCategory("Length", {"metre", "foot"}));
    std::vector<std::uint8_t> bytes = WriteDatabaseBytes(main, false);
    test::WriteBytes(MainPath(), {bytes.begin(), bytes.end() - 1});
    {
        auto sheet = MakeSheet();
        EXPECT_FALSE(sheet->LoadDatabase());
        EXPECT_EQ(messages.Take(), std::vector<std::string>{"Could not read file '" + MainPath() +
                                                            "'.  Try reinstalling this file."});
    }
    test::WriteBytes(MainPath(), bytes);
    test::WriteBytes(UserPath(), {0x02, 0x00, 0x01, 'X'});
    {
        auto sheet = MakeSheet();
        EXPECT_FALSE(sheet->LoadDatabase());
        EXPECT_EQ(messages.Take(), std::vector<std::string>{"Could not read file '" + UserPath() + "'."});
    }
    // A failed load writes no selections when the sheet goes.
    RestartProfile();
    EXPECT_FALSE(std::filesystem::exists(directory.File("tovix.ini")));
    std::filesystem::remove(UserPath());
    auto sheet = LoadedSheet();
    EXPECT_TRUE(messages.messages.empty());
    EXPECT_EQ(sheet->GetCategoryCount(), 1);
}

TEST_F(SheetTest, RemembersSelectionsPerCategory) {
    CategoryList main;
    main.push_back(MakeCategory("Length", {"metre"}));
    main.push_back(MakeCategory("Mass", {"gram"}));
    Write(MainPath(), main, false);
    test::WriteText(directory.File("tovix.ini"),
                    "[length category]\nFrom System=2\nFrom Unit=3\nTo System=4\nTo Unit=5\n");
    {
        auto sheet = LoadedSheet();
        const CategoryPage& length = *sheet->FindCategory("Length");
        EXPECT_EQ(length.fromSystemIndex, 2);
        EXPECT_EQ(length.fromUnitIndex, 3);
        EXPECT_EQ(length.toSystemIndex, 4);
        EXPECT_EQ(length.toUnitIndex, 5);
        EXPECT_EQ(sheet->FindCategory("Mass")->toUnitIndex, 0);
        // Only a page opened in this run (here: Mass) writes its section.
        sheet->FindCategory("Mass")->selectionTouched = true;
        sheet->FindCategory("Mass")->toUnitIndex = 9;
    }
    RestartProfile();
    EXPECT_EQ(test::ReadText(directory.File("tovix.ini")),
              "[length category]\nFrom System=2\nFrom Unit=3\nTo System=4\nTo Unit=5\n\n"
              "[Mass Category]\nFrom System=0\nFrom Unit=0\nTo System=0\nTo Unit=9\n");
}

TEST_F(SheetTest, PagesNeverOpenedWriteNothingAndASelfPairWithoutNamesIsNoChoice) {
    CategoryList main;
    main.push_back(MakeCategory("Length", {"metre", "foot"}));
    main.push_back(MakeCategory("Mass", {"gram", "pound"}));
    Write(MainPath(), main, false);
    {
        auto sheet = LoadedSheet();
        EXPECT_TRUE(sheet->SaveDatabase(0));
    }
    RestartProfile();
    const std::string written = test::ReadText(directory.File("tovix.ini"));
    EXPECT_EQ(written.find("Category]"), std::string::npos) << written;

    struct Case {
        const char* section;
        bool remembered;
    };
    // What earlier runs left for pages never opened: a unit converted to
    // itself, without names.
    const Case cases[] = {
        {"From System=0\nFrom Unit=0\nTo System=0\nTo Unit=0\n", false},
        {"From System=1\nFrom Unit=2\nTo System=1\nTo Unit=2\n", false},
        {"From System=0\nFrom Unit=1\nTo System=0\nTo Unit=0\n", true},
        {"From System=0\nFrom Unit=0\nTo System=0\nTo Unit=0\nFrom Unit Name=metre\n", true},
    };
    for (const Case& c : cases) {
        test::WriteText(directory.File("tovix.ini"), std::string("[Length Category]\n") + c.section);
        RestartProfile();
        EXPECT_EQ(LoadedSheet()->FindCategory("Length")->selectionRemembered, c.remembered) << c.section;
    }
}

TEST_F(SheetTest, FirstPageIsTheLastCategoryWhenInRange) {
    auto sheet = MakeSheet();
    sheet->InsertCategory(MakeCategory("A", {}));
    sheet->InsertCategory(MakeCategory("B", {}));
    for (auto [last, first] : {std::pair{0, 0}, {1, 1}, {2, 0}, {-1, 0}})
        EXPECT_EQ(sheet->FirstPage(last), first) << last;
}

TEST_F(SheetTest, FirstPagePrefersTheRememberedNameAndStartsFreshOnLength) {
    struct Case {
        const char* settings;
        int lastCategory;
        const char* lastName;
        int first;
    };
    const Case cases[] = {
        // No settings at all: the first start opens on Length.
        {"", 0, "", 1},
        // An index remembered without a name keeps meaning that index.
        {"[Previous]\nLast Category=0\n", 0, "", 0},
        {"[Previous]\nLast Category=2\n", 2, "", 2},
        // The name wins when it still exists, also over a moved index.
        {"[Previous]\nLast Category=0\n", 0, "Mass", 2},
        {"[Previous]\nLast Category=2\n", 2, "Gone", 2},
        {"", 9, "Gone", 0},
    };
    for (const Case& c : cases) {
        RestartProfile();
        test::WriteText(directory.File("tovix.ini"), c.settings);
        auto sheet = MakeSheet();
        for (const char* name : {"Area", "Length", "Mass"}) sheet->InsertCategory(MakeCategory(name, {}));
        EXPECT_EQ(sheet->FirstPage(c.lastCategory, c.lastName, "Length"), c.first) << c.settings << c.lastName;
    }
}

TEST_F(SheetTest, SelectionNamesAreReadAndWrittenBesideTheIndices) {
    CategoryList main;
    main.push_back(MakeCategory("Length", {"metre", "foot"}));
    Write(MainPath(), main, false);
    test::WriteText(directory.File("tovix.ini"),
                    "[Length Category]\nFrom Unit=1\nFrom Unit Name=foot\nTo System Name=SI\n");
    {
        auto sheet = LoadedSheet();
        CategoryPage& length = *sheet->FindCategory("Length");
        EXPECT_TRUE(length.selectionRemembered);
        EXPECT_EQ(length.fromUnitName, "foot");
        EXPECT_EQ(length.toSystemName, "SI");
        EXPECT_EQ(length.toUnitName, "");
        length.toUnitName = "metre";
        length.selectionTouched = true;
        EXPECT_TRUE(sheet->SaveDatabase(0));
    }
    RestartProfile();
    const std::string written = test::ReadText(directory.File("tovix.ini"));
    for (const char* line : {"From Unit Name=foot\n", "To System Name=SI\n", "To Unit Name=metre\n",
                             "Last Category Name=Length\n"})
        EXPECT_NE(written.find(line), std::string::npos) << line << " in\n" << written;

    test::WriteText(directory.File("tovix.ini"), "");
    RestartProfile();
    EXPECT_FALSE(LoadedSheet()->FindCategory("Length")->selectionRemembered);
}

}  // namespace
}  // namespace kestu
