// The main window: its menus, accelerators, toolbar, status bar and size.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QStatusBar>
#include <QSignalSpy>
#include <QStatusTipEvent>
#include <QTest>
#include <QToolBar>

#include "app/command_ids.h"
#include "app_fixture.h"
#include "database/category_sheet.h"
#include "page/category_page_widget.h"
#include "page/category_sheet_widget.h"
#include "page/category_tab_strip.h"
#include "platform/qt/qt_text.h"

namespace kestu::test {
namespace {

class MainWindowTest : public StartedAppTest {
protected:
    // The menu's items as "text|shortcut", separators as "-".
    static QStringList Items(QMenu* menu) {
        QStringList items;
        for (QAction* action : menu->actions()) {
            if (action->isSeparator())
                items << "-";
            else
                items << action->text() + "|" + action->shortcut().toString();
        }
        return items;
    }
};

TEST_F(MainWindowTest, MenusHoldEveryCommandWithMnemonicsSeparatorsAndAccelerators) {
    QList<QAction*> menus = Frame()->menuBar()->actions();
    // The Recent menu comes before Help; the others keep their places.
    ASSERT_EQ(menus.size(), 6);
    EXPECT_EQ(menus[4]->text(), "Rece&nt");
    menus.removeAt(4);
    EXPECT_EQ(menus[0]->text(), "&Convert");
    EXPECT_EQ(Items(menus[0]->menu()),
              QStringList({"&Convert!|Ctrl+C", "-", "Con&version Factor...|Ctrl+R",
                           "&Show All...|Ctrl+A", "&Find...|Ctrl+F", "&Table...|Ctrl+T", "&History...|Ctrl+H",
                           "-", "&Options...|Ctrl+O", "-",
                           "E&xit|"}));
    EXPECT_EQ(menus[1]->text(), "&Edit");
    EXPECT_EQ(Items(menus[1]->menu()), QStringList({"&Categories...|Ctrl+G", "&Units...|Ctrl+U"}));
    EXPECT_EQ(menus[2]->text(), "&Reference");
    EXPECT_EQ(Items(menus[2]->menu()),
              QStringList({"&Calculator...|Ctrl+L", "-", "&Prefixes...|Ctrl+P",
                           "Ph&ysical Constants...|Ctrl+S", "-", "&SI...|", "&Metric...|", "-",
                           "&Imperial...|", "&U.S. Customary...|", "-", "A&voirdupois...|",
                           "&Apothecaries'...|", "&Troy...|", "&Other Systems...|"}));
    EXPECT_EQ(menus[3]->text(), "&Setup");
    EXPECT_EQ(Items(menus[3]->menu()), QStringList({"Install &Group && Icons|", "-", "Update &Currency Rates...|"}));
    EXPECT_EQ(menus[4]->text(), "&Help");
    EXPECT_EQ(Items(menus[4]->menu()),
              QStringList({"&Index|", "&Using Help|", "-", "&About KestuConvert...|"}));
    EXPECT_EQ(Frame()->Action(command::help)->shortcut().toString(), "F1");
    EXPECT_EQ(Frame()->Action(command::contextHelp)->shortcut().toString(), "Shift+F1");
}

TEST_F(MainWindowTest, ToolbarHasTenButtonsInFourGroupsWithTips) {
    auto* toolbar = Frame()->findChild<QToolBar*>("toolbar");
    ASSERT_NE(toolbar, nullptr);
    QStringList buttons;
    for (QAction* action : toolbar->actions())
        buttons << (action->isSeparator() ? QString("-") : action->toolTip());
    EXPECT_EQ(buttons, QStringList({"Convert!", "-", "Factor", "Show All", "Find", "Table", "-", "Calculator",
                                    "Prefixes", "Constants", "-", "About", "Help"}));
    for (QAction* action : toolbar->actions()) {
        if (!action->isSeparator()) {
            EXPECT_FALSE(action->icon().isNull()) << action->toolTip().toStdString();
        }
    }
}

TEST_F(MainWindowTest, StatusBarShowsTheIdlePromptAndEachCommandsStatusText) {
    EXPECT_EQ(Frame()->StatusPrompt(), "For Help, press F1");
    QAction* avoirdupois = Frame()->Action(command::avoirdupois);
    EXPECT_EQ(avoirdupois->statusTip(), "Information about the avoirdupois system");
    EXPECT_EQ(avoirdupois->toolTip(), "Avoirdupois");
    avoirdupois->showStatusText(Frame());
    EXPECT_EQ(Frame()->StatusPrompt(), "Information about the avoirdupois system");
    QStatusTipEvent leave{QString()};
    QApplication::sendEvent(Frame(), &leave);
    EXPECT_EQ(Frame()->StatusPrompt(), "For Help, press F1");
    // The indicators are blank while their lock is off.
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(Frame()->IndicatorText(i).isEmpty());
    QTest::keyClick(Sheet()->ActivePage()->ValueBox(), Qt::Key_CapsLock);
    EXPECT_EQ(Frame()->IndicatorText(0), "CAP");
}

TEST_F(MainWindowTest, CommandsWithoutAHandlerAreGreyedAndEditingFollowsTheSetting) {
    using namespace command;
    for (int id : {convert, exit, about}) EXPECT_TRUE(Frame()->Action(id)->isEnabled()) << id;
    // A command is enabled exactly when it has a handler.
    for (int id : {showAll, command::options, find, conversionFactor, categories, units, installGroup,
                   physicalConstants, prefixes, calculator, si, metric, avoirdupois, apothecaries,
                   troy, imperial, usCustomary, otherSystems, helpIndex, usingHelp, contextHelp, help}) {
        if (id == categories || id == units) continue;
        EXPECT_EQ(Frame()->Action(id)->isEnabled(), Frame()->HasCommandHandler(id)) << id;
    }
    int ran = 0;
    Frame()->SetCommandHandler(troy, [&] { ++ran; });
    EXPECT_TRUE(Frame()->Action(troy)->isEnabled());
    Frame()->Action(troy)->trigger();
    EXPECT_EQ(ran, 1);
    Frame()->SetCommandHandler(troy, nullptr);
    EXPECT_FALSE(Frame()->Action(troy)->isEnabled());

    // With editing off both editing commands are greyed and their keys do
    // nothing, even when their editors exist.
    int opened = 0;
    Frame()->SetCategoriesEditor([&] { ++opened; });
    Frame()->SetUnitsEditor([&] { ++opened; });
    EXPECT_FALSE(Frame()->Action(categories)->isEnabled());
    QApplication::setActiveWindow(Frame());
    ASSERT_TRUE(QTest::qWaitForWindowActive(Frame()));
    QTest::keyClick(Frame()->windowHandle(), Qt::Key_G, Qt::ControlModifier);
    EXPECT_EQ(opened, 0);

    // The key itself brings the states up to date.
    app->settings.allowEditing = 1;
    QTest::keyClick(Frame()->windowHandle(), Qt::Key_U, Qt::ControlModifier);
    EXPECT_EQ(opened, 1);
    EXPECT_TRUE(Frame()->Action(categories)->isEnabled());
    EXPECT_TRUE(Frame()->Action(units)->isEnabled());
    messages.answers.push_back(MessageAnswer::No);
}

TEST_F(MainWindowTest, CategoriesAndUnitsCommandsDoTheFramesPart) {
    app->settings.allowEditing = 1;
    Frame()->SetCategoriesEditor([] {});
    Frame()->SetUnitsEditor([] {});
    Sheet()->ActivatePage(2);
    CategoryPage& length = *Sheet()->Data().GetCategory(0);
    length.fromSystemIndex = 2;
    length.toUnitIndex = 1;
    Frame()->Action(command::units)->trigger();
    EXPECT_EQ(length.fromSystemIndex, 0);
    EXPECT_EQ(length.toUnitIndex, 0);
    // An editor that changed nothing leaves nothing to save.
    EXPECT_EQ(Sheet()->Data().dataChanged, 0);
    CategoryPage& shown = Sheet()->ActivePage()->Category();
    Frame()->SetUnitsEditor([&shown] { shown.units.front()->description += " (edited)"; });
    Frame()->Action(command::units)->trigger();
    EXPECT_EQ(Sheet()->Data().dataChanged, 1);
    Sheet()->Data().dataChanged = 0;
    Frame()->Action(command::categories)->trigger();
    EXPECT_EQ(Sheet()->currentIndex(), 0);
    EXPECT_EQ(Sheet()->Data().dataChanged, 1);
    messages.answers.push_back(MessageAnswer::No);
}

TEST_F(MainWindowTest, NewCategoriesBecomeTheLastTabsAndShownPagesAreRefreshed) {
    auto added = Sheet()->Data().NewCategory();
    added->name = "Area & Land";
    AddTestUnit(*added, "acre", "US", "4046.8564224", " ac");
    CategoryPage* area = added.get();
    EXPECT_EQ(Sheet()->Data().InsertCategory(std::move(added)), 0);
    CategoryPage& length = *Sheet()->Data().GetCategory(1);
    length.description = "Distances";
    Sheet()->ShowPendingPages();
    ASSERT_EQ(Sheet()->PageCount(), 4);
    EXPECT_EQ(&Sheet()->PageAt(3)->Category(), area);
    EXPECT_EQ(Sheet()->tabText(3), "Area && Land");
    EXPECT_EQ(area->pendingPage, 0);
    EXPECT_EQ(Sheet()->PageAt(0)->DescriptionLine()->text(), "Distances");
    Sheet()->ActivatePage(3);
    EXPECT_EQ(Sheet()->ActivePage()->FromUnitList()->currentText(), "acre");
}

TEST_F(MainWindowTest, ControlCConvertsEvenFromTheValueBox) {
    CategoryPageWidget* page = Sheet()->ActivePage();
    ASSERT_NE(page, nullptr);
    page->ValueBox()->clear();
    QTest::keyClicks(page->ValueBox(), "3");
    // Through the window, as the keyboard sends it: shortcuts come first.
    QApplication::setActiveWindow(Frame());
    page->ValueBox()->setFocus();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Frame()));
    QTest::keyClick(Frame()->windowHandle(), Qt::Key_C, Qt::ControlModifier);
    // 3 metres in the page's starting To unit, feet.
    EXPECT_EQ(page->AnswersText().substr(0, 9), "9.842 519");
    EXPECT_EQ(page->ValueText(), "3");
}

TEST_F(MainWindowTest, SwitchingTabsShowsEachCategoryAndTheWindowCanGrow) {
    ASSERT_EQ(Sheet()->PageCount(), 3);
    EXPECT_EQ(Sheet()->tabText(0), "Length");
    EXPECT_EQ(Sheet()->tabText(1), "Shirt Sizes");
    EXPECT_EQ(Sheet()->tabText(2), "Temperature");
    EXPECT_FALSE(Sheet()->PageAt(1)->IsCreated());
    Sheet()->ActivePage()->SetValueText("2.5");
    Frame()->Action(command::convert)->trigger();
    Sheet()->setCurrentIndex(2);
    CategoryPageWidget* temperature = Sheet()->ActivePage();
    ASSERT_TRUE(temperature->IsCreated());
    // A page opens on a quantity of its own category: 2.5 metres mean
    // nothing in degrees.
    EXPECT_EQ(temperature->ValueText(), "1");
    // It opens at the size the sheet asks for and cannot shrink below it.
    EXPECT_EQ(Frame()->minimumSize(), Frame()->size());
    EXPECT_GT(Frame()->maximumSize().width(), Frame()->size().width());
    EXPECT_TRUE(Frame()->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_TRUE(Frame()->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_EQ(Frame()->windowTitle(), "KestuConvert");
}

TEST_F(MainWindowTest, TabsAnswerClicksAndTheTabWidgetKeysAndOnlyShownPagesAreMade) {
    // The first page is the only one made at the start, and refreshing
    // the shown pages after an edit makes no others.
    EXPECT_EQ(Sheet()->findChildren<CategoryPageWidget*>().size(), 1);
    Sheet()->ShowPendingPages();
    EXPECT_EQ(Sheet()->findChildren<CategoryPageWidget*>().size(), 1);
    CategoryTabStrip* strip = Sheet()->TabStrip();
    QTest::mouseClick(strip, Qt::LeftButton, {}, strip->TabRect(1).center());
    ASSERT_EQ(Sheet()->currentIndex(), 1);
    EXPECT_TRUE(Sheet()->ActivePage()->IsCreated());
    EXPECT_EQ(Sheet()->ActivePage()->Category().name, "Shirt Sizes");
    struct Case {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int tab;
    };
    const Case cases[] = {
        {Qt::Key_Tab, Qt::ControlModifier, 2},
        {Qt::Key_Tab, Qt::ControlModifier, 0},  // round from the last to the first
        {Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier, 2},
        {Qt::Key_PageUp, Qt::ControlModifier, 1},
        {Qt::Key_PageDown, Qt::ControlModifier, 2},
        {Qt::Key_PageDown, Qt::ControlModifier, 0},
        {Qt::Key_PageDown, Qt::NoModifier, 0},
    };
    QSignalSpy activated(Sheet(), &CategorySheetWidget::PageActivated);
    for (const Case& c : cases) {
        // From inside the page, as the user types it.
        QTest::keyClick(Sheet()->ActivePage()->ValueBox(), c.key, c.modifiers);
        EXPECT_EQ(Sheet()->currentIndex(), c.tab) << c.key;
        EXPECT_TRUE(Sheet()->ActivePage()->IsCreated()) << c.key;
        EXPECT_EQ(activated.last().at(0).toInt(), Sheet()->currentIndex());
    }
    EXPECT_EQ(activated.size(), 6);
    EXPECT_EQ(Sheet()->findChildren<CategoryPageWidget*>().size(), 3);
}

}  // namespace
}  // namespace kestu::test
