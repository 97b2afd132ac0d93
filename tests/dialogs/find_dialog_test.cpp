// The Find dialog: its sorted list of every name and the jump to the chosen unit.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <algorithm>

#include <QCollator>
#include <QCompleter>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "app/command_ids.h"
#include "app/find_dialog.h"
#include "dialog_fixture.h"
#include "platform/string_table.h"

namespace kestu::test {
namespace {

class FindDialogTest : public DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        dialog = std::make_unique<FindDialog>(*Sheet(), Frame());
        dialog->show();
    }
    void TearDown() override {
        dialog.reset();
        DialogTest::TearDown();
    }

    // An entry without the category that ends it.
    static QString WithoutCategory(const QString& entry) { return entry.section(QStringLiteral("  \u2014 "), 0, 0); }
    static QStringList WithoutCategories(const QStringList& entries) {
        QStringList names;
        for (const QString& entry : entries) names << WithoutCategory(entry);
        return names;
    }

    void Choose(const QString& text) {
        const int index = static_cast<int>(WithoutCategories(Entries(dialog->UnitList())).indexOf(text));
        ASSERT_GE(index, 0) << text.toStdString();
        dialog->UnitList()->setCurrentIndex(index);
    }

    std::unique_ptr<FindDialog> dialog;
};

TEST_F(FindDialogTest, ListsEveryNameWithItsAbbreviationsAndCategorySortedWithoutRegardToCase) {
    // The name, two blanks and the abbreviations, then the category, so
    // that names shared by several categories can be told apart.
    const QStringList shown = Entries(dialog->UnitList());
    EXPECT_TRUE(shown.contains("nautical mile  nmi  \u2014 Length")) << shown.join("/").toStdString();
    EXPECT_TRUE(shown.contains("44  \u2014 Shirt Sizes"));
    EXPECT_TRUE(shown.contains("byte  B  \u2014 Storage"));
    // A unit without abbreviations shows its name alone.
    QStringList expected = {
        "metre  m", "meter  m", "kilometre  km", "megametre  Mm", "foot  ft", "inch  in", "rod  rd",
        "nautical mile  nmi", "sea mile  nmi", "NM [obsolete]  nmi", "pace",
        "small", "S", "large", "tall", "x-large", "44", "48", "52 [EU]",
        "Celsius  \u00B0C", "Fahrenheit  \u00B0F", "kelvin  K", "byte  B", "yottabyte  YB"};
    QStringList entries = WithoutCategories(shown);
    EXPECT_EQ(dialog->UnitList()->currentIndex(), -1) << "nothing is chosen at first";
    QStringList sortedEntries = entries;
    sortedEntries.sort();
    expected.sort();
    EXPECT_EQ(sortedEntries, expected);

    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    for (qsizetype i = 1; i < entries.size(); ++i)
        EXPECT_LE(collator.compare(entries[i - 1], entries[i]), 0) << entries.join("/").toStdString();
    // Case does not decide the place: "S" and "small" both stand before "tall".
    EXPECT_LT(entries.indexOf("S"), entries.indexOf("tall"));
    EXPECT_LT(entries.indexOf("kelvin  K"), entries.indexOf("kilometre  km"));
    EXPECT_LT(entries.indexOf("NM [obsolete]  nmi"), entries.indexOf("pace"));

    // The three names of the nautical mile are three entries of one unit.
    const Unit* nauticalMile = dialog->EntryUnit(static_cast<int>(entries.indexOf("nautical mile  nmi")));
    ASSERT_NE(nauticalMile, nullptr);
    int entriesOfUnit = 0;
    for (int i = 0; i < dialog->UnitList()->count(); ++i) entriesOfUnit += dialog->EntryUnit(i) == nauticalMile;
    EXPECT_EQ(entriesOfUnit, 3);
}

TEST_F(FindDialogTest, AbbreviationsShowAsReadWithoutTheStoredMarkers) {
    Unit* foot = Sheet()->PageAt(lengthTab)->Category().FindUnit("foot", false);
    ASSERT_NE(foot, nullptr);
    foot->abbreviations = " ft|@ feet|@'";
    dialog = std::make_unique<FindDialog>(*Sheet(), Frame());
    const QStringList entries = WithoutCategories(Entries(dialog->UnitList()));
    EXPECT_TRUE(entries.contains("foot  ft, feet, '")) << entries.join("/").toStdString();
    for (const QString& entry : entries) {
        EXPECT_FALSE(entry.contains('|')) << entry.toStdString();
        EXPECT_FALSE(entry.contains('@')) << entry.toStdString();
    }
}

TEST_F(FindDialogTest, TypingFiltersByAnyPartOfTheTextWithBlanksAsText) {
    QLineEdit* field = dialog->UnitList()->lineEdit();
    ASSERT_NE(field, nullptr);
    field->setFocus();
    QTest::keyClicks(field, "A M");
    EXPECT_EQ(field->text(), "A M");
    QCompleter* completer = dialog->UnitList()->completer();
    ASSERT_NE(completer, nullptr);
    QStringList offered;
    for (int row = 0; row < completer->completionModel()->rowCount(); ++row)
        offered << WithoutCategory(completer->completionModel()->index(row, 0).data().toString());
    offered.sort();
    EXPECT_EQ(offered, QStringList({"sea mile  nmi"}));
    // OK takes the first entry holding the typed text.
    dialog->accept();
    EXPECT_EQ(Sheet()->currentIndex(), lengthTab);
    EXPECT_EQ(FromUnitText(), "nautical mile");
}

TEST_F(FindDialogTest, OkJumpsToTheChosenUnitOfAnotherCategory) {
    Choose("kelvin  K");
    QTest::mouseClick(dialog->OkButton(), Qt::LeftButton);
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(Sheet()->currentIndex(), temperatureTab);
    EXPECT_EQ(FromUnitText(), "kelvin");
    EXPECT_TRUE(messages.messages.empty());
}

TEST_F(FindDialogTest, OkWithNothingChosenClosesWithoutAnyChange) {
    Sheet()->ActivatePage(shirtTab);
    const QString fromBefore = FromUnitText();
    QTest::mouseClick(dialog->OkButton(), Qt::LeftButton);
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(Sheet()->currentIndex(), shirtTab);
    EXPECT_EQ(FromUnitText(), fromBefore);
    EXPECT_TRUE(messages.messages.empty());
}

TEST_F(FindDialogTest, CancelLeavesThePagesAlone) {
    Choose("kelvin  K");
    dialog->reject();
    EXPECT_EQ(dialog->result(), QDialog::Rejected);
    EXPECT_EQ(Sheet()->currentIndex(), lengthTab);
}

TEST_F(FindDialogTest, HiddenPrefixShowsItsMessageAndThePageStaysAsItWas) {
    Choose("megametre  Mm");
    const QString fromBefore = FromUnitText();
    dialog->accept();
    EXPECT_EQ(messages.Take(), std::vector<std::string>({StringText(302)}));
    EXPECT_EQ(Sheet()->currentIndex(), lengthTab);
    EXPECT_EQ(FromUnitText(), fromBefore);
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
}

TEST_F(FindDialogTest, CommandRunsTheDialogModally) {
    dialog.reset();
    const auto seen = ExpectModal<FindDialog>([this](FindDialog& shown) {
        EXPECT_EQ(shown.windowTitle(), "Find");
        ExpectHelpTopic(shown.HelpButton(), "find.html");
        const int index = shown.UnitList()->findText("Fahrenheit  \u00B0F  \u2014 Temperature", Qt::MatchExactly);
        ASSERT_GE(index, 0);
        shown.UnitList()->setCurrentIndex(index);
        shown.accept();
    });
    Frame()->Action(command::find)->trigger();
    EXPECT_EQ(*seen, 1);
    EXPECT_EQ(Sheet()->currentIndex(), temperatureTab);
    EXPECT_EQ(FromUnitText(), "Fahrenheit");
}

}  // namespace
}  // namespace kestu::test
