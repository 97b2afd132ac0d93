// The Categories dialog on a loaded sheet: the editable rule, Save's refusals, New, Delete and Change Icon.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "database/category_sheet.h"
#include "database/profile_store.h"
#include "editor_fixture.h"
#include "editors/categories_editor.h"
#include "editors/icon_dialog.h"
#include "editors/name_dialog.h"
#include "page/category_page_widget.h"
#include "page/category_sheet_widget.h"
#include "platform/qt/icon_library.h"
#include "platform/string_table.h"

namespace kestu::test {
namespace {

class CategoriesEditorTest : public EditorTest {
protected:
    void TearDown() override {
        editor.reset();
        sheet.reset();
        profile.reset();
        EditorTest::TearDown();
    }

    // Loads `pages` as the main data file into a sheet with one tab each.
    void LoadSheet(CategoryList pages) {
        ASSERT_TRUE(WriteTestDatabase(MainDataFile(), pages));
        profile = std::make_unique<ProfileStore>(SettingsFile());
        DatabaseLocations locations;
        locations.mainDataFile = MainDataFile();
        sheet = std::make_unique<CategorySheetWidget>(
            *context, std::make_unique<CategorySheet>(messages, *profile, locations));
        ASSERT_TRUE(sheet->LoadDatabase());
        sheet->ActivatePage(0);
    }

    CategoriesEditor& Open(const std::string& userAdditions = "user.tvd") {
        editor = std::make_unique<CategoriesEditor>(*sheet, messages, userAdditions);
        return *editor;
    }

    // A sheet of the three test categories, every one the user's own.
    void LoadUserSheet() {
        LoadSheet(TestCategories());
        for (const auto& category : sheet->Data().pages) category->isUserCategory = 1;
    }

    void ExpectCategoryName(const QString& name) {
        Expect<NameDialog>([name](NameDialog& dialog) {
            dialog.NameField()->setText(name);
            dialog.accept();
        });
    }

    std::vector<std::string> PageNames() const {
        std::vector<std::string> names;
        for (const auto& category : sheet->Data().pages) names.push_back(category->name);
        return names;
    }

    std::unique_ptr<ProfileStore> profile;
    std::unique_ptr<CategorySheetWidget> sheet;
    std::unique_ptr<CategoriesEditor> editor;
};

TEST_F(CategoriesEditorTest, MainFileCategoriesAreEditableOnlyWhenTheUserFileIsTheMainFile) {
    LoadSheet(TestCategories());
    const struct {
        const char* setting;
        bool editable;
    } cases[] = {
        {"user.tvd", false},  {"Tovix.tvd", true},        {"TOVIX.TVD", true},
        {"tovix.tvd", true},  {"/data/Tovix.tvd", false}, {"", false},
    };
    for (const auto& c : cases) {
        Open(c.setting);
        EXPECT_EQ(editor->Current(), sheet->Data().GetCategory(0)) << c.setting;
        EXPECT_EQ(editor->NameField()->text(), "Length") << c.setting;
        EXPECT_EQ(editor->DescriptionField()->text(), "Length and distance") << c.setting;
        EXPECT_TRUE(editor->SystemsRelatedBox()->isChecked()) << c.setting;
        for (QWidget* field : std::initializer_list<QWidget*>{
                 editor->NameField(), editor->DescriptionField(), editor->SystemsRelatedBox(),
                 editor->ChangeIconButton(), editor->DeleteButton()})
            EXPECT_EQ(field->isEnabled(), c.editable) << c.setting << " " << field->objectName().toStdString();
        EXPECT_TRUE(editor->NewButton()->isEnabled());
        EXPECT_FALSE(editor->HelpButton()->isEnabled());
    }
    EXPECT_EQ(Entries(editor->CategoryList()), QStringList({"Length", "Shirt Sizes", "Temperature"}));
}

TEST_F(CategoriesEditorTest, ANewCategoryIsListedInNameOrderAtOnceAndGetsItsTabLast) {
    LoadSheet(TestCategories());
    Open();
    ExpectCategoryName("Power");
    editor->New();
    EXPECT_EQ(Entries(editor->CategoryList()),
              QStringList({"Length", "Power", "Shirt Sizes", "Temperature"}));
    EXPECT_EQ(editor->CategoryList()->currentIndex(), 1);
    CategoryPage* power = sheet->Data().GetCategory(1);
    EXPECT_EQ(editor->Current(), power);
    EXPECT_EQ(power->name, "Power");
    EXPECT_EQ(power->isUserCategory, 1);
    EXPECT_EQ(power->pendingPage, 1);
    EXPECT_EQ(power->iconFile, builtinIconFile);
    EXPECT_TRUE(power->units.empty());
    // The user's own category may be changed at once.
    EXPECT_TRUE(editor->DescriptionField()->isEnabled());
    EXPECT_EQ(sheet->PageCount(), 3);

    // Done wants a description for the category shown.
    editor->accept();
    EXPECT_EQ(Shown(), std::vector<std::string>({StringText(316)}));
    editor->DescriptionField()->setText("Power and radiant flux");
    editor->accept();
    EXPECT_EQ(editor->result(), QDialog::Accepted);
    EXPECT_EQ(power->description, "Power and radiant flux");

    sheet->ActivatePage(0);
    sheet->ShowPendingPages();
    ASSERT_EQ(sheet->PageCount(), 4);
    EXPECT_EQ(&sheet->PageAt(3)->Category(), power);
    EXPECT_EQ(power->pendingPage, 0);
}

TEST_F(CategoriesEditorTest, TheCategoryNameDialogRefusesAnEmptyName) {
    LoadSheet(TestCategories());
    Open();
    Expect<NameDialog>([](NameDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "Category Name");
        dialog.accept();
        EXPECT_TRUE(dialog.isVisible());
        dialog.reject();
    });
    editor->New();
    EXPECT_EQ(Shown(), std::vector<std::string>({StringText(318)}));
    EXPECT_EQ(sheet->Data().GetCategoryCount(), 3);
}

// Two categories of one name would be merged into one at the next start, so
// a name another category has, in any letter case, is refused; so are blanks.
TEST_F(CategoriesEditorTest, ANameAnotherCategoryHasOrOnlyBlanksIsRefused) {
    LoadUserSheet();
    Open();
    Expect<NameDialog>([](NameDialog& dialog) {
        for (const char* name : {"   ", "LENGTH", " temperature "}) {
            dialog.NameField()->setText(QString::fromUtf8(name));
            dialog.accept();
            EXPECT_TRUE(dialog.isVisible()) << name;
        }
        dialog.reject();
    });
    editor->New();
    EXPECT_EQ(Shown(), std::vector<std::string>({StringText(318),
                                                  "A category named 'LENGTH' already exists. Choose another name.",
                                                  "A category named ' temperature ' already exists. Choose another name."}));
    EXPECT_EQ(sheet->Data().GetCategoryCount(), 3);

    // Renaming onto another category's name keeps the old name.
    ASSERT_EQ(editor->Current()->name, "Length");
    editor->NameField()->setText("shirt sizes");
    ASSERT_TRUE(Choose(editor->CategoryList(), "Temperature"));
    EXPECT_EQ(Shown(), std::vector<std::string>({"A category named 'shirt sizes' already exists. Choose another name."}));
    EXPECT_EQ(PageNames(), std::vector<std::string>({"Length", "Shirt Sizes", "Temperature"}));
    // Its own name in another case is no clash.
    editor->NameField()->setText("TEMPERATURE");
    editor->accept();
    EXPECT_TRUE(Shown().empty());
    EXPECT_EQ(PageNames(), std::vector<std::string>({"Length", "Shirt Sizes", "TEMPERATURE"}));
}

TEST_F(CategoriesEditorTest, LeavingACategoryWithNoDescriptionWarnsButSwitches) {
    LoadUserSheet();
    Open();
    editor->DescriptionField()->clear();
    editor->NameField()->setText("Distance");
    ASSERT_TRUE(Choose(editor->CategoryList(), "Temperature"));
    EXPECT_EQ(Shown(), std::vector<std::string>({StringText(316)}));
    EXPECT_EQ(editor->Current()->name, "Temperature");
    EXPECT_FALSE(editor->SystemsRelatedBox()->isChecked());
    // The category left behind keeps what was copied, and the list shows
    // its new name.
    EXPECT_EQ(sheet->Data().GetCategory(0)->description, "");
    EXPECT_EQ(Entries(editor->CategoryList()).first(), "Distance");
    EXPECT_EQ(editor->CategoryList()->currentText(), "Temperature");
    // Only the category shown holds Done back.
    editor->accept();
    EXPECT_EQ(editor->result(), QDialog::Accepted);
    EXPECT_TRUE(Shown().empty());
}

TEST_F(CategoriesEditorTest, AnEmptiedNameIsAcceptedAndLongNamesCountCharacters) {
    LoadUserSheet();
    const std::string tooMany = FillArgument(StringText(61716), "255");
    const struct {
        int count;
        const char* character;
        bool accepted;
    } cases[] = {{0, "a", true}, {255, "\xC3\xA9", true}, {256, "a", false}, {256, "\xC3\xA9", false}};
    for (const auto& c : cases) {
        Open();
        QString name;
        for (int i = 0; i < c.count; ++i) name += QString::fromUtf8(c.character);
        editor->NameField()->setText(name);
        editor->SystemsRelatedBox()->setChecked(false);
        editor->accept();
        EXPECT_EQ(editor->result() == QDialog::Accepted, c.accepted) << c.count;
        EXPECT_EQ(Shown(), c.accepted ? std::vector<std::string>{} : std::vector<std::string>{tooMany})
            << c.count;
        // The name is copied even when refused; nothing after it is.
        const CategoryPage& length = *editor->Current();
        EXPECT_EQ(QString::fromStdString(length.name), name) << c.count;
        EXPECT_EQ(length.systemsRelated, c.accepted ? 0 : 1) << c.count;
        editor->Current()->systemsRelated = 1;
    }
}

TEST_F(CategoriesEditorTest, EscapeKeepsNewCategoriesButNotTheFieldsBeingTyped) {
    LoadUserSheet();
    Open();
    ExpectCategoryName("Area");
    editor->New();
    editor->DescriptionField()->setText("Surface area");
    editor->show();
    editor->reject();
    EXPECT_FALSE(editor->isVisible());
    EXPECT_TRUE(Shown().empty());
    ASSERT_NE(sheet->Data().FindCategory("Area"), nullptr);
    EXPECT_EQ(sheet->Data().FindCategory("Area")->description, "");
}

TEST_F(CategoriesEditorTest, DeletingTheOnlyPageShownIsRefusedEvenWithANewCategoryWaiting) {
    CategoryList one;
    one.push_back(LengthCategory());
    LoadSheet(std::move(one));
    sheet->Data().GetCategory(0)->isUserCategory = 1;
    Open();
    ExpectCategoryName("Area");
    editor->New();
    editor->DescriptionField()->setText("Area");
    ASSERT_TRUE(Choose(editor->CategoryList(), "Length"));
    Shown();
    messages.answers = {MessageAnswer::Yes};
    editor->Delete();
    EXPECT_EQ(Shown(), std::vector<std::string>({StringText(317), StringText(315)}));
    EXPECT_EQ(Entries(editor->CategoryList()), QStringList({"Area", "Length"}));
    EXPECT_EQ(sheet->Data().GetCategoryCount(), 2);
    EXPECT_EQ(sheet->Data().dataChanged, 0);
}

TEST_F(CategoriesEditorTest, DeleteAsksThenRemovesTheCategoryAndItsTab) {
    LoadUserSheet();
    Open();
    ASSERT_TRUE(Choose(editor->CategoryList(), "Shirt Sizes"));
    CategoryPage* shirts = editor->Current();
    messages.answers = {MessageAnswer::No};
    editor->Delete();
    EXPECT_EQ(sheet->Data().GetCategoryCount(), 3);

    messages.answers = {MessageAnswer::Yes};
    editor->Delete();
    EXPECT_EQ(PageNames(), std::vector<std::string>({"Length", "Temperature"}));
    EXPECT_EQ(sheet->PageCount(), 2);
    EXPECT_EQ(sheet->PageOf(*sheet->Data().GetCategory(1)), sheet->PageAt(1));
    EXPECT_EQ(Entries(editor->CategoryList()), QStringList({"Length", "Temperature"}));
    EXPECT_EQ(editor->CategoryList()->currentIndex(), 0);
    EXPECT_EQ(editor->Current(), sheet->Data().GetCategory(0));
    EXPECT_NE(editor->Current(), shirts);
    EXPECT_EQ(editor->DescriptionField()->text(), "Length and distance");
    EXPECT_EQ(sheet->Data().dataChanged, 1);
    EXPECT_EQ(Shown(), std::vector<std::string>({StringText(317), StringText(317)}));
}

TEST_F(CategoriesEditorTest, ChangeIconStoresTheChosenFileAndIndexAndCancelKeepsThem) {
    LoadUserSheet();
    Open();
    CategoryPage& length = *editor->Current();
    Expect<IconDialog>([](IconDialog& dialog) {
        EXPECT_EQ(dialog.FileNameField()->text(), "tovix.exe");
        EXPECT_EQ(dialog.IconList()->currentRow(), 1);
        dialog.IconList()->setCurrentRow(4);
        dialog.accept();
    });
    editor->ChangeIcon();
    EXPECT_EQ(length.iconFile, "tovix.exe");
    EXPECT_EQ(length.iconIndex, 4);

    Expect<IconDialog>([](IconDialog& dialog) {
        dialog.IconList()->setCurrentRow(2);
        dialog.reject();
    });
    editor->ChangeIcon();
    EXPECT_EQ(length.iconIndex, 4);

    // An index the file does not hold selects nothing; OK then gives the
    // file's first icon rather than an index that names none.
    length.iconIndex = 30000;
    Expect<IconDialog>([](IconDialog& dialog) {
        EXPECT_TRUE(dialog.IconList()->selectedItems().isEmpty());
        dialog.accept();
        EXPECT_EQ(dialog.IconIndex(), -1);
    });
    editor->ChangeIcon();
    EXPECT_EQ(length.iconIndex, 0);
    EXPECT_TRUE(Shown().empty());
}

}  // namespace
}  // namespace kestu::test
