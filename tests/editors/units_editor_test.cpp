// The Units dialog on a small category: lists, enabling rules, Save's order and refusals, New, Delete, Overwrite and Advanced.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "database/category_page.h"
#include "editor_fixture.h"
#include "editors/advanced_dialog.h"
#include "editors/name_dialog.h"
#include "editors/units_editor.h"
#include "page/category_page_widget.h"
#include "platform/string_table.h"

namespace kestu::test {
namespace {

class UnitsEditorTest : public EditorTest {
protected:
    void TearDown() override {
        editor.reset();
        page.reset();
        EditorTest::TearDown();
    }

    // Opens the editor on `shown`, with the category's page built beside it.
    UnitsEditor& Open(std::unique_ptr<CategoryPage> shown) {
        editor.reset();
        page.reset();
        category = std::move(shown);
        page = std::make_unique<CategoryPageWidget>(*category, *context);
        page->EnsureCreated();
        editor = std::make_unique<UnitsEditor>(*category, page.get(), *converter, engine, messages);
        return *editor;
    }

    Unit* Find(const std::string& name) const { return category->FindUnit(name, false); }

    bool Select(const QString& entry) { return Choose(editor->UnitList(), entry); }

    std::vector<std::string> UnitOrder() const {
        std::vector<std::string> names;
        for (const auto& unit : category->units) names.push_back(unit->names);
        return names;
    }

    // Answers the Unit Name dialog with `name`.
    void ExpectUnitName(const QString& name) {
        Expect<NameDialog>([name](NameDialog& dialog) {
            dialog.NameField()->setText(name);
            dialog.accept();
        });
    }

    std::unique_ptr<CategoryPage> category;
    std::unique_ptr<CategoryPageWidget> page;
    std::unique_ptr<UnitsEditor> editor;
};

// The Length category with every unit the user's own.
std::unique_ptr<CategoryPage> UserLength() {
    auto length = LengthCategory();
    for (auto& unit : length->units) unit->editState = UserAdded;
    return length;
}

TEST_F(UnitsEditorTest, OpenListsEveryUnitSortedWithEverySystemAndShowsTheFirst) {
    Open(LengthCategory());
    const QStringList units = {"foot", "inch", "kilometre", "megametre", "metre", "rod"};
    EXPECT_EQ(Entries(editor->UnitList()), units);
    EXPECT_EQ(Entries(editor->SubunitsField()), units);
    EXPECT_EQ(Entries(editor->SuperunitsField()), units);
    EXPECT_EQ(Entries(editor->SystemsField()), QStringList({"I", "Imperial", "Metric", "SI"}));
    EXPECT_EQ(editor->Current(), Find("foot"));
    EXPECT_EQ(editor->NameField()->text(), "foot");
    EXPECT_EQ(editor->FactorField()->text(), "0.3048");
    EXPECT_EQ(editor->SystemsField()->currentText(), "Imperial");
    EXPECT_EQ(editor->AbbreviationsField()->text(), " ft");
    EXPECT_FALSE(editor->HelpButton()->isEnabled());
}

TEST_F(UnitsEditorTest, AMainFileUnitIsReadOnlyUntilItsOverwriteBoxIsChecked) {
    Open(LengthCategory());
    QWidget* const fields[] = {editor->NameField(), editor->DescriptionField(),
                               editor->SystemsField(), editor->AbbreviationsField(),
                               editor->SubunitsField(), editor->SuperunitsField(),
                               editor->FactorField(), editor->DeleteButton(),
                               editor->AdvancedButton()};
    auto expectEditable = [&](bool editable, const char* when) {
        for (QWidget* field : fields) EXPECT_EQ(field->isEnabled(), editable) << when << " " << field->objectName().toStdString();
        EXPECT_FALSE(editor->OverwriteBox()->isHidden()) << when;
        EXPECT_TRUE(editor->NewButton()->isEnabled() && editor->DoneButton()->isEnabled()) << when;
    };
    expectEditable(false, "as loaded");

    editor->OverwriteBox()->click();
    EXPECT_EQ(Find("foot")->editState, Overwrite);
    expectEditable(true, "overwriting");

    editor->OverwriteBox()->click();
    EXPECT_EQ(Find("foot")->editState, MainFile);
    expectEditable(false, "overwrite cleared");
    EXPECT_TRUE(Shown().empty());
}

TEST_F(UnitsEditorTest, FactorIsGreyedForAUnitThatConvertsByExpressions) {
    auto temperature = TemperatureCategory();
    for (auto& unit : temperature->units) unit->editState = UserAdded;
    Open(std::move(temperature));
    ASSERT_TRUE(Select("Fahrenheit"));
    EXPECT_TRUE(editor->NameField()->isEnabled());
    EXPECT_FALSE(editor->FactorField()->isEnabled());
    // A unit of the user's own has no Overwrite box.
    EXPECT_TRUE(editor->OverwriteBox()->isHidden());
    ASSERT_TRUE(Select("Celsius"));
    EXPECT_TRUE(editor->FactorField()->isEnabled());
}

TEST_F(UnitsEditorTest, NewPutsTheUnitRightAfterTheSelectedOneAndItKeepsThatPlaceAfterDone) {
    Open(UserLength());
    ASSERT_TRUE(Select("inch"));
    ExpectUnitName("yard [UK]");
    editor->New();
    Unit* yard = Find("yard [UK]");
    ASSERT_NE(yard, nullptr);
    EXPECT_EQ(editor->Current(), yard);
    EXPECT_EQ(yard->editState, UserAdded);
    EXPECT_EQ(yard->factor, "0.0");
    EXPECT_TRUE(editor->OverwriteBox()->isHidden());
    EXPECT_TRUE(editor->NameField()->isEnabled());
    // An empty Systems text is shown empty, not as the first system offered.
    EXPECT_EQ(editor->SystemsField()->currentText(), "");
    EXPECT_EQ(Entries(editor->UnitList()),
              QStringList({"foot", "inch", "yard [UK]", "kilometre", "megametre", "metre", "rod"}));
    // The category already follows the list; the name lists are left as
    // they were.
    EXPECT_EQ(UnitOrder(), std::vector<std::string>({"foot", "inch", "yard [UK]", "kilometre",
                                                     "megametre", "metre|meter", "rod"}));
    EXPECT_EQ(editor->SubunitsField()->findText("yard [UK]"), -1);

    editor->SystemsField()->setEditText("Imperial");
    editor->FactorField()->setText("3*foot");
    editor->accept();
    EXPECT_EQ(editor->result(), QDialog::Accepted);
    EXPECT_EQ(yard->systems, "Imperial");
    EXPECT_EQ(yard->factor, "3*foot");
    EXPECT_EQ(UnitOrder()[2], "yard [UK]");
    EXPECT_TRUE(Shown().empty());
}

TEST_F(UnitsEditorTest, TheUnitNameDialogRefusesAnEmptyNameAndCancelAddsNothing) {
    Open(UserLength());
    Expect<NameDialog>([](NameDialog& dialog) {
        dialog.accept();
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_FALSE(dialog.HelpButton()->isEnabled());
        dialog.reject();
    });
    editor->New();
    EXPECT_EQ(Shown(), std::vector<std::string>({StringText(309)}));
    EXPECT_EQ(category->units.size(), 6u);
    EXPECT_EQ(editor->UnitList()->count(), 6);
}

TEST_F(UnitsEditorTest, DoneAfterDeletingTheBaseUnitIsRefusedAndEscapeStillCloses) {
    Open(UserLength());
    ASSERT_TRUE(Select("metre"));
    messages.answers = {MessageAnswer::No, MessageAnswer::Yes};
    editor->Delete();
    EXPECT_NE(Find("metre"), nullptr);
    editor->Delete();
    EXPECT_EQ(Find("metre"), nullptr);
    EXPECT_EQ(category->units.size(), 5u);
    EXPECT_EQ(editor->UnitList()->currentText(), "foot");
    EXPECT_EQ(editor->Current(), Find("foot"));
    // The deleted name stays offered in the name lists.
    EXPECT_GE(editor->SubunitsField()->findText("metre"), 0);
    Shown();

    editor->show();
    editor->accept();
    EXPECT_EQ(Shown(), std::vector<std::string>({StringText(306)}));
    EXPECT_TRUE(editor->isVisible());
    editor->reject();
    EXPECT_FALSE(editor->isVisible());
    EXPECT_EQ(category->units.size(), 5u);
}

TEST_F(UnitsEditorTest, DeletingTheLastUnitLeavesNothingToEdit) {
    auto single = std::make_unique<CategoryPage>();
    single->name = "Single";
    AddTestUnit(*single, "one", "Only", "1").isBase = 1;
    single->units[0]->editState = UserAdded;
    Open(std::move(single));
    messages.answers = {MessageAnswer::Yes};
    editor->Delete();
    EXPECT_TRUE(category->units.empty());
    EXPECT_EQ(editor->Current(), nullptr);
    EXPECT_FALSE(editor->NameField()->isEnabled());
    EXPECT_FALSE(editor->DeleteButton()->isEnabled());
    // With no unit shown there is nothing to check.
    editor->accept();
    EXPECT_EQ(editor->result(), QDialog::Accepted);
    EXPECT_EQ(page->FromUnitList()->count(), 0);
}

struct LengthCase {
    const char* field;
    int characters;
    const char* character;
    bool refused;
};

TEST_F(UnitsEditorTest, LongTextsAreRefusedByCharactersAfterTheFieldsBeforeThemAreStored) {
    const std::string tooMany = FillArgument(StringText(61716), "255");
    const std::vector<LengthCase> cases = {
        {"names", 256, "a", true},        {"names", 255, "\xC3\xA9", false},
        {"names", 256, "\xC3\xA9", true}, {"abbreviations", 256, "a", true},
        {"subunits", 256, "a", true},     {"superunits", 255, "\xE2\x82\xAC", false},
    };
    for (const LengthCase& c : cases) {
        Open(UserLength());
        QString text;
        for (int i = 0; i < c.characters; ++i) text += QString::fromUtf8(c.character);
        const std::string field = c.field;
        editor->DescriptionField()->setPlainText("typed description");
        editor->FactorField()->setText("0.3");
        if (field == "names") editor->NameField()->setText(text);
        if (field == "abbreviations") editor->AbbreviationsField()->setText(text);
        if (field == "subunits") editor->SubunitsField()->setEditText(text);
        if (field == "superunits") editor->SuperunitsField()->setEditText(text);
        const std::string what = field + " " + std::to_string(c.characters);
        EXPECT_EQ(editor->Save(), !c.refused) << what;
        EXPECT_EQ(Shown(), c.refused ? std::vector<std::string>{tooMany} : std::vector<std::string>{})
            << what;
        Unit& foot = *editor->Current();
        // Stored up to and including the refused field, nothing after it.
        EXPECT_EQ(foot.description == "typed description", field != "names" || !c.refused) << what;
        EXPECT_EQ(foot.factor == "0.3", !c.refused) << what;
        EXPECT_EQ(QString::fromStdString(foot.names) == text, field == "names") << what;
    }
}

TEST_F(UnitsEditorTest, SaveRefusesAMissingSystemAndShowsAFactorErrorWithoutRefusing) {
    Open(UserLength());
    editor->SystemsField()->setEditText("");
    EXPECT_FALSE(editor->Save());
    EXPECT_EQ(Shown(), std::vector<std::string>({StringText(307)}));

    editor->SystemsField()->setEditText("Imperial");
    editor->FactorField()->setText("0.3048*");
    EXPECT_TRUE(editor->Save());
    const std::vector<std::string> shown = Shown();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_NE(shown[0].find("foot"), std::string::npos) << shown[0];
    EXPECT_EQ(Find("foot")->factor, "0.3048*");
}

TEST_F(UnitsEditorTest, TwoSystemsAreStoredAsTypedAndOfferedOnceAnotherUnitIsChosen) {
    Open(UserLength());
    editor->SystemsField()->setEditText("Imperial|Surveying");
    ASSERT_TRUE(Select("rod"));
    EXPECT_EQ(Find("foot")->systems, "Imperial|Surveying");
    EXPECT_EQ(Entries(editor->SystemsField()),
              QStringList({"I", "Imperial", "Metric", "SI", "Surveying"}));
    EXPECT_EQ(editor->SystemsField()->currentText(), "I");
}

TEST_F(UnitsEditorTest, AnUnchangedUnitSavesBackExactlyWhatItHeld) {
    auto length = UserLength();
    // Texts a control might show differently: a description with Windows
    // line ends, and a system that the list holds in another case (entries
    // that differ only in case are listed once), so that an entry begins
    // with it without being it.
    length->units[3]->description = "First line\r\nsecond line";
    length->units[4]->systems = "imperial";
    Open(std::move(length));
    EXPECT_EQ(editor->SystemsField()->findText("imperial", Qt::MatchExactly | Qt::MatchCaseSensitive), -1);
    ASSERT_TRUE(Select("inch"));
    EXPECT_EQ(editor->SystemsField()->currentText(), "imperial");
    ASSERT_TRUE(Select("rod"));
    EXPECT_EQ(Find("foot")->description, "First line\r\nsecond line");
    EXPECT_EQ(Find("inch")->systems, "imperial");
    EXPECT_EQ(Find("metre")->names, "metre|meter");
}

TEST_F(UnitsEditorTest, ARenamedUnitKeepsItsOldEntryUntilTheDialogOpensAgain) {
    Open(UserLength());
    editor->NameField()->setText("pied|foot");
    ASSERT_TRUE(Select("inch"));
    ASSERT_NE(Find("pied"), nullptr);
    EXPECT_EQ(Find("pied")->names, "pied|foot");
    EXPECT_EQ(Entries(editor->UnitList()).first(), "foot");
    ASSERT_TRUE(Select("foot"));
    EXPECT_EQ(editor->NameField()->text(), "pied|foot");
}

TEST_F(UnitsEditorTest, AdvancedCopiesTheSixValuesBackOnOkAndNothingOnCancel) {
    Open(UserLength());
    ASSERT_TRUE(Select("rod"));
    Expect<AdvancedDialog>([](AdvancedDialog& dialog) {
        dialog.BaseUnitBox()->setChecked(true);
        dialog.NumericBox()->setChecked(false);
        dialog.InfrequentPrefixBox()->setChecked(true);
        dialog.UseExpressionsBox()->setChecked(true);
        dialog.reject();
    });
    editor->Advanced();
    const Unit& rod = *Find("rod");
    EXPECT_EQ(rod.isBase + rod.infrequentPrefix + rod.useExpressions, 0);
    EXPECT_EQ(rod.numeric, 1);

    Expect<AdvancedDialog>([](AdvancedDialog& dialog) {
        dialog.UseExpressionsBox()->setChecked(true);
        dialog.ToField()->setText("base/5.0292");
        dialog.FromField()->setText("input*5.0292");
        dialog.accept();
    });
    editor->Advanced();
    EXPECT_EQ(rod.useExpressions, 1);
    EXPECT_EQ(rod.toExpression, "base/5.0292");
    EXPECT_EQ(rod.fromExpression, "input*5.0292");
    EXPECT_FALSE(editor->FactorField()->isEnabled());

    // Clearing Base Unit there leaves the category without one, which Done
    // then refuses.
    ASSERT_TRUE(Select("metre"));
    Expect<AdvancedDialog>([](AdvancedDialog& dialog) {
        dialog.BaseUnitBox()->setChecked(false);
        dialog.accept();
    });
    editor->Advanced();
    EXPECT_EQ(Find("metre")->isBase, 0);
    editor->accept();
    EXPECT_EQ(Shown(), std::vector<std::string>({StringText(306)}));
    EXPECT_NE(editor->result(), QDialog::Accepted);
}

TEST_F(UnitsEditorTest, DoneRebuildsTheUnitOrderAndRefreshesThePageFromItsFirstEntries) {
    Open(UserLength());
    // The page shows another System/Group; the Units command has reset the
    // remembered selections, so the refresh goes back to the first.
    ASSERT_TRUE(Choose(page->FromSystemList(), "Imperial"));
    category->fromSystemIndex = 0;
    category->fromUnitIndex = 0;
    category->fromSystemName.clear();
    category->fromUnitName.clear();
    editor->AbbreviationsField()->setText(" ft.");
    editor->accept();
    EXPECT_EQ(editor->result(), QDialog::Accepted);
    EXPECT_EQ(UnitOrder(), std::vector<std::string>({"foot", "inch", "kilometre", "megametre",
                                                     "metre|meter", "rod"}));
    EXPECT_EQ(Find("foot")->abbreviations, " ft.");
    EXPECT_EQ(page->FromSystemList()->currentText(), "I");
}

TEST_F(UnitsEditorTest, EscapeKeepsWhatWasDoneButNotTheFieldsStillBeingTyped) {
    Open(UserLength());
    ExpectUnitName("league");
    editor->New();
    editor->FactorField()->setText("4828.032");
    editor->reject();
    ASSERT_NE(Find("league"), nullptr);
    EXPECT_EQ(Find("league")->factor, "0.0");
    EXPECT_EQ(category->units.size(), 7u);
}

// A factor that cannot be evaluated is reported once on Done, and the
// editor asks before it closes with such a unit: No stays in the editor.
TEST_F(UnitsEditorTest, ABadFactorIsReportedOnceAndDoneAsksBeforeKeepingIt) {
    // As in the program: the page refreshed after Done holds back what the
    // converter would say again.
    context->capture = &capture;
    Open(UserLength());
    ASSERT_TRUE(Select("foot"));
    editor->FactorField()->setText("0.3048 *");
    editor->show();
    messages.answers = {MessageAnswer::No};
    editor->accept();
    std::vector<std::string> shown = Shown();
    ASSERT_EQ(shown.size(), 2u) << ::testing::PrintToString(shown);
    EXPECT_EQ(shown[1], StringText(496));
    EXPECT_TRUE(editor->isVisible());

    messages.answers = {MessageAnswer::Yes};
    editor->accept();
    shown = Shown();
    ASSERT_EQ(shown.size(), 2u) << ::testing::PrintToString(shown);
    EXPECT_EQ(shown[1], StringText(496));
    EXPECT_FALSE(editor->isVisible());
    EXPECT_EQ(Find("foot")->factor, "0.3048 *");
}

// Advanced is where a new category's base unit is set, so it does not
// refuse to open for want of one.
TEST_F(UnitsEditorTest, AdvancedInACategoryWithoutABaseUnitShowsNoBaseUnitMessage) {
    auto fresh = std::make_unique<CategoryPage>();
    fresh->name = "Fresh";
    Unit* only = fresh->AddUnit();
    only->names = "thing";
    only->systems = "Mine";
    only->factor = "1";
    only->editState = UserAdded;
    Open(std::move(fresh));
    Expect<AdvancedDialog>([](AdvancedDialog& dialog) { dialog.reject(); });
    editor->Advanced();
    Expect<AdvancedDialog>([](AdvancedDialog& dialog) { dialog.reject(); });
    editor->Advanced();
    EXPECT_TRUE(Shown().empty());
}

}  // namespace
}  // namespace kestu::test
