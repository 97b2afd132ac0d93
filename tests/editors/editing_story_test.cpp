// One editing session through the program's own commands, from start-up to the next start.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "app/command_ids.h"
#include "app_fixture.h"
#include "database/category_sheet.h"
#include "database/database_file.h"
#include "editor_fixture.h"
#include "editors/advanced_dialog.h"
#include "editors/categories_editor.h"
#include "editors/name_dialog.h"
#include "editors/units_editor.h"
#include "page/category_page_widget.h"
#include "platform/string_table.h"

namespace kestu::test {
namespace {

class EditingStoryTest : public WithScriptedDialogs<AppTest> {
protected:
    std::string UserFile() const { return UserAdditionsPath(files, "user.tvd"); }

    // The user additions file of an earlier run: two units of the user's own
    // in the Length category of the main data file.
    void WriteUserFile() {
        CategoryList pages;
        auto length = LengthCategory();
        length->units.clear();
        AddTestUnit(*length, "chain", "Imperial", "66*foot", " ch");
        AddTestUnit(*length, "pole", "Imperial", "16.5*foot", " p");
        pages.push_back(std::move(length));
        ASSERT_TRUE(QDir().mkpath(QFileInfo(QString::fromStdString(UserFile())).path()));
        ASSERT_TRUE(WriteDatabaseFile(UserFile(), pages, false));
    }

    static QByteArray Bytes(const std::string& path) {
        QFile file(QString::fromStdString(path));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    void ExpectName(const QString& name) {
        Expect<NameDialog>([name](NameDialog& dialog) {
            dialog.NameField()->setText(name);
            dialog.OkButton()->click();
        });
    }

    void ShowTab(const std::string& name) {
        for (int tab = 0; tab < Sheet()->PageCount(); ++tab) {
            if (Sheet()->PageAt(tab)->Category().name == name) {
                Sheet()->setCurrentIndex(tab);
                return;
            }
        }
        ADD_FAILURE() << "no tab " << name;
    }

    std::vector<std::string> TabNames() const {
        std::vector<std::string> names;
        for (int tab = 0; tab < Sheet()->PageCount(); ++tab) names.push_back(Sheet()->PageAt(tab)->Category().name);
        return names;
    }

    static std::vector<std::string> UnitNames(const CategoryPage& category) {
        std::vector<std::string> names;
        for (const auto& unit : category.units) names.push_back(unit->names);
        return names;
    }
};

TEST_F(EditingStoryTest, AddOverwriteDeleteSaveAndStartAgain) {
    WriteDatabase();
    WriteUserFile();
    WriteSettings("[Options]\nAllow Editing=1\n");
    const QByteArray mainBefore = Bytes(MainDataFile());
    ASSERT_FALSE(mainBefore.isEmpty());
    ASSERT_TRUE(Start());
    ASSERT_TRUE(Frame()->Action(command::categories)->isEnabled());

    // A category of the user's own, named and described.
    Expect<CategoriesEditor>([](CategoriesEditor& editor) {
        editor.NewButton()->click();
        editor.DescriptionField()->setText("Power and radiant flux");
        editor.DoneButton()->click();
    });
    ExpectName("Power");
    Frame()->Action(command::categories)->trigger();
    EXPECT_EQ(TabNames(), std::vector<std::string>({"Length", "Shirt Sizes", "Temperature", "Power"}));
    EXPECT_EQ(Sheet()->currentIndex(), 0);

    // Its first unit, made the base unit in the Advanced dialog.
    ShowTab("Power");
    Expect<UnitsEditor>([](UnitsEditor& editor) {
        editor.NewButton()->click();
        editor.SystemsField()->setEditText("SI");
        editor.AbbreviationsField()->setText(" W");
        editor.FactorField()->setText("1");
        editor.AdvancedButton()->click();
        editor.DoneButton()->click();
    });
    ExpectName("watt");
    Expect<AdvancedDialog>([](AdvancedDialog& dialog) {
        dialog.BaseUnitBox()->setChecked(true);
        dialog.accept();
    });
    Frame()->Action(command::units)->trigger();
    EXPECT_EQ(Sheet()->ActivePage()->FromUnitList()->currentText(), "watt");
    // Advanced, where the base unit is set, does not ask for one first.
    EXPECT_TRUE(Shown().empty());

    // A unit of the main data file overwritten, a unit of the user's own
    // deleted.
    ShowTab("Length");
    messages.answers = {MessageAnswer::Yes};
    Expect<UnitsEditor>([](UnitsEditor& editor) {
        ASSERT_TRUE(Choose(editor.UnitList(), "foot"));
        editor.OverwriteBox()->click();
        editor.DescriptionField()->setPlainText("The international foot.");
        editor.AbbreviationsField()->setText(" ft.|'");
        ASSERT_TRUE(Choose(editor.UnitList(), "pole"));
        editor.DeleteButton()->click();
        editor.DoneButton()->click();
    });
    Frame()->Action(command::units)->trigger();
    EXPECT_EQ(Shown(), std::vector<std::string>({StringText(308)}));

    messages.answers = {MessageAnswer::Yes};
    ShutDown();
    EXPECT_EQ(Shown(), std::vector<std::string>({StringText(313)}));

    // The main data file is as it was; the user additions file holds every
    // category's record and only the units the user made or changed.
    EXPECT_EQ(Bytes(MainDataFile()), mainBefore);
    CategoryList saved;
    ASSERT_TRUE(ReadDatabaseFile(UserFile(), saved));
    std::vector<std::string> savedNames;
    for (const auto& category : saved) savedNames.push_back(category->name);
    EXPECT_EQ(savedNames, std::vector<std::string>({"Length", "Power", "Shirt Sizes", "Temperature"}));
    ASSERT_EQ(saved.size(), 4u);
    EXPECT_EQ(UnitNames(*saved[0]), std::vector<std::string>({"chain", "foot"}));
    EXPECT_EQ(saved[0]->units[1]->abbreviations, " ft.|'");
    EXPECT_EQ(saved[0]->units[1]->description, "The international foot.");
    EXPECT_EQ(saved[0]->units[1]->factor, "0.3048");
    EXPECT_EQ(saved[1]->description, "Power and radiant flux");
    EXPECT_EQ(UnitNames(*saved[1]), std::vector<std::string>({"watt"}));
    EXPECT_EQ(saved[1]->units[0]->isBase, 1);
    EXPECT_EQ(saved[1]->units[0]->systems, "SI");
    EXPECT_TRUE(saved[2]->units.empty());
    EXPECT_TRUE(saved[3]->units.empty());

    // The next start shows the new category in name order with its unit and
    // the overwritten unit's new fields.
    ASSERT_TRUE(Start());
    EXPECT_EQ(TabNames(), std::vector<std::string>({"Length", "Power", "Shirt Sizes", "Temperature"}));
    const CategoryPage& power = Sheet()->PageAt(1)->Category();
    EXPECT_EQ(UnitNames(power), std::vector<std::string>({"watt"}));
    EXPECT_EQ(power.isUserCategory, 1);
    const CategoryPage& length = Sheet()->PageAt(0)->Category();
    const Unit* foot = length.FindUnit("foot", false);
    ASSERT_NE(foot, nullptr);
    EXPECT_EQ(foot->editState, Overwrite);
    EXPECT_EQ(foot->abbreviations, " ft.|'");
    EXPECT_EQ(foot->description, "The international foot.");
    EXPECT_EQ(length.FindUnit("pole", false), nullptr);
    ASSERT_NE(length.FindUnit("chain", false), nullptr);
    EXPECT_EQ(length.FindUnit("chain", false)->editState, UserAdded);
    ShutDown();
    EXPECT_TRUE(Shown().empty());
}

TEST_F(EditingStoryTest, UnitsEditorLeftUnchangedResetsSelectionsButAsksNothingAtExit) {
    WriteDatabase();
    WriteSettings("[Options]\nAllow Editing=1\n[Temperature Category]\nFrom System=2\nTo Unit=1\n");
    ASSERT_TRUE(Start());
    CategoryPage& temperature = *Sheet()->Data().FindCategory("Temperature");
    ASSERT_EQ(temperature.fromSystemIndex, 2);
    ASSERT_EQ(Sheet()->Data().dataChanged, 0);
    Expect<UnitsEditor>([](UnitsEditor& editor) { editor.reject(); });
    Frame()->Action(command::units)->trigger();
    EXPECT_EQ(temperature.fromSystemIndex, 0);
    EXPECT_EQ(temperature.toUnitIndex, 0);
    Expect<UnitsEditor>([](UnitsEditor& editor) { editor.DoneButton()->click(); });
    Frame()->Action(command::units)->trigger();
    EXPECT_EQ(Sheet()->Data().dataChanged, 0);
    ShutDown();
    EXPECT_TRUE(Shown().empty());

    // A change made in the editor is one.
    ASSERT_TRUE(Start());
    Expect<UnitsEditor>([](UnitsEditor& editor) {
        editor.OverwriteBox()->click();
        editor.DoneButton()->click();
    });
    Frame()->Action(command::units)->trigger();
    EXPECT_EQ(Sheet()->Data().dataChanged, 1);
    messages.answers = {MessageAnswer::No};
    ShutDown();
    EXPECT_EQ(Shown(), std::vector<std::string>({StringText(313)}));
}

}  // namespace
}  // namespace kestu::test
