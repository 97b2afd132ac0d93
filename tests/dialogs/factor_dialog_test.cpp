// The Conversion Factor dialog: the text for the current page's units, and nothing without both.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QLabel>
#include <QPushButton>

#include "app/command_ids.h"
#include "app/factor_dialog.h"
#include "dialog_fixture.h"

namespace kestu::test {
namespace {

using FactorDialogTest = DialogTest;

TEST_F(FactorDialogTest, CommandShowsTheFactorTextOfTheFromAndToUnits) {
    CategoryPageWidget* page = ActivePage();
    ASSERT_TRUE(Choose(page->FromSystemList(), "Imperial"));
    page->FromSystemChanged();
    ASSERT_TRUE(Choose(page->FromUnitList(), "foot"));
    page->FromUnitChanged();
    ASSERT_TRUE(Choose(page->ToSystemList(), "Imperial"));
    page->ToSystemChanged();
    ASSERT_TRUE(Choose(page->ToUnitList(), "inch"));
    page->ToUnitChanged();
    const Unit* foot = CategoryPageWidget::EntryUnit(page->FromUnitList(), page->FromUnitList()->currentIndex());
    const Unit* inch = CategoryPageWidget::EntryUnit(page->ToUnitList(), page->ToUnitList()->currentIndex());
    ASSERT_NE(foot, nullptr);
    ASSERT_NE(inch, nullptr);
    const std::string expected = app->Converter().FactorText(*foot, *inch);
    ASSERT_FALSE(expected.empty());

    QString shownText;
    const auto seen = ExpectModal<FactorDialog>([&](FactorDialog& shown) {
        EXPECT_EQ(shown.windowTitle(), "Conversion Factor");
        shownText = shown.FactorLabel()->text();
        EXPECT_TRUE(shown.FactorLabel()->wordWrap());
        ExpectHelpTopic(shown.HelpButton(), "conversion-factor.html");
        shown.DoneButton()->click();
    });
    Frame()->Action(command::conversionFactor)->trigger();
    EXPECT_EQ(*seen, 1);
    EXPECT_EQ(shownText.toStdString(), expected);
    EXPECT_TRUE(messages.messages.empty());
}

TEST_F(FactorDialogTest, EmptyToListDoesNothingAtAll) {
    // The "Rare" group holds only a hidden prefix.
    Sheet()->ActivatePage(storageTab);
    CategoryPageWidget* page = ActivePage();
    ASSERT_TRUE(Choose(page->ToSystemList(), "Rare"));
    page->ToSystemChanged();
    ASSERT_EQ(page->ToUnitList()->count(), 0);
    ASSERT_GE(page->FromUnitList()->currentIndex(), 0);
    EXPECT_FALSE(PageFactorText(*page, app->Converter()).has_value());

    const auto seen = ExpectModal<FactorDialog>([](FactorDialog&) {});
    Frame()->Action(command::conversionFactor)->trigger();
    QApplication::processEvents();
    EXPECT_EQ(*seen, 0);
    EXPECT_TRUE(messages.messages.empty());
}

TEST_F(FactorDialogTest, NoFromSelectionDoesNothingEither) {
    CategoryPageWidget* page = ActivePage();
    page->FromUnitList()->setCurrentIndex(-1);
    ASSERT_GE(page->ToUnitList()->currentIndex(), 0);
    EXPECT_FALSE(PageFactorText(*page, app->Converter()).has_value());
}

TEST_F(FactorDialogTest, LongTextWrapsInsideTheDialogsWidth) {
    std::string words;
    for (int i = 0; i < 40; ++i) words += "factor ";
    FactorDialog dialog(words, Frame());
    dialog.show();
    const QLabel* label = dialog.FactorLabel();
    EXPECT_EQ(label->text().toStdString(), words);
    // Wrapped onto several lines, not widened to one.
    EXPECT_LT(label->width(), label->fontMetrics().horizontalAdvance(label->text()));
    EXPECT_GE(label->height(), 3 * label->fontMetrics().lineSpacing());
}

}  // namespace
}  // namespace kestu::test
