// The category page driven as a user drives it: lists, Value box, Enter, answers.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <cmath>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>

#include "database/category_page.h"
#include "gui_fixture.h"
#include "page/category_page_widget.h"
#include "platform/string_table.h"

namespace kestu::test {
namespace {

class CategoryPageTest : public GuiTest {
protected:
    // Shows the category as read with remembered selections (its indices,
    // 0 unless the test set them); `remembered` false shows it as on a
    // first start.
    CategoryPageWidget& Show(std::unique_ptr<CategoryPage> shown, bool remembered = true) {
        page.reset();
        category = std::move(shown);
        category->selectionRemembered = remembered;
        page = std::make_unique<CategoryPageWidget>(*category, *context);
        page->show();
        page->EnsureCreated();
        return *page;
    }

    void Type(const QString& text) {
        page->ValueBox()->clear();
        QTest::keyClicks(page->ValueBox(), text);
    }
    void PressEnter() { QTest::keyClick(page->ValueBox(), Qt::Key_Return); }
    std::string FirstAnswerLine() const {
        const std::string answers = page->AnswersText();
        return answers.substr(0, answers.find("\r\n"));
    }
    const kestu::Unit* FindUnit(const std::string& name) const { return category->FindUnit(name, false); }

    std::unique_ptr<CategoryPage> category;
    std::unique_ptr<CategoryPageWidget> page;
};

TEST_F(CategoryPageTest, FirstDisplayOffersOneBaseUnitWithSubstringSystemsAndEveryName) {
    Show(LengthCategory());
    // Sorted without regard to case; "I" lists the units of "SI" too,
    // because the System/Group test looks for a substring.
    EXPECT_EQ(Entries(page->FromSystemList()), QStringList({"I", "Imperial", "Metric", "SI"}));
    EXPECT_EQ(page->FromSystemList()->currentIndex(), 0);
    EXPECT_EQ(Entries(page->FromUnitList()), QStringList({"meter", "metre", "rod"}));
    EXPECT_EQ(page->FromUnitList()->currentText(), "meter");
    // Both names of metre|meter stand for the same unit.
    EXPECT_EQ(CategoryPageWidget::EntryUnit(page->FromUnitList(), 0),
              CategoryPageWidget::EntryUnit(page->FromUnitList(), 1));
    EXPECT_EQ(page->ValueText(), "1");
    EXPECT_EQ(FirstAnswerLine(), "1 m");
    EXPECT_EQ(page->FromDescription()->toPlainText(), "The metre.");
    EXPECT_EQ(page->DescriptionLine()->text(), "Length and distance");
    EXPECT_TRUE(page->ToSystemList()->isEnabled());
    EXPECT_TRUE(page->ValueBox()->hasFocus() || !page->isActiveWindow());
    EXPECT_TRUE(messages.messages.empty());
}

TEST_F(CategoryPageTest, TabOrderRunsFromTheValueBoxDownTheFromSideThenTheToSide) {
    Show(LengthCategory());
    QStringList order;
    QWidget* widget = page->ValueBox();
    do {
        if ((widget->focusPolicy() & Qt::TabFocus) != 0 && page->isAncestorOf(widget))
            order << widget->objectName();
        widget = widget->nextInFocusChain();
    } while (widget != page->ValueBox() && order.size() < 20);
    EXPECT_EQ(order, QStringList({"valueBox", "fromSystemList", "fromUnitList", "fromDescription",
                                  "toSystemList", "toUnitList", "toDescription", "answersBox",
                                  "swapButton", "copyButton", "fractionChoice"}));
}

TEST_F(CategoryPageTest, DescriptionLineIsBoldItalicSansSerifTwentyFivePixelsHigh) {
    Show(LengthCategory());
    const QFont font = page->DescriptionLine()->font();
    EXPECT_TRUE(font.bold());
    EXPECT_TRUE(font.italic());
    EXPECT_LE(QFontMetrics(font).height(), 25);
    EXPECT_GE(QFontMetrics(font).height(), 20);
    EXPECT_FALSE(page->CategoryIcon()->pixmap().isNull());
}

TEST_F(CategoryPageTest, EnterConvertsAndChangingTheFromUnitReexpressesTheQuantity) {
    Show(LengthCategory());
    ASSERT_TRUE(Choose(page->FromSystemList(), "Metric"));
    ASSERT_TRUE(Choose(page->FromUnitList(), "metre"));
    ASSERT_TRUE(Choose(page->ToSystemList(), "Imperial"));
    ASSERT_TRUE(Choose(page->ToUnitList(), "foot"));
    Type("2");
    PressEnter();
    EXPECT_EQ(FirstAnswerLine(), "6.561 679 79 ft");
    const std::string answers = page->AnswersText();

    // Choosing feet on the From side shows the same quantity in feet and
    // converts nothing.
    ASSERT_TRUE(Choose(page->FromSystemList(), "Imperial"));
    ASSERT_TRUE(Choose(page->FromUnitList(), "foot"));
    EXPECT_EQ(page->ValueText(), "6.561 679 79");
    EXPECT_EQ(page->AnswersText(), answers);

    // A value typed but not converted is replaced by the last converted
    // quantity as well.
    Type("5");
    ASSERT_TRUE(Choose(page->FromUnitList(), "inch"));
    EXPECT_EQ(page->ValueText(), "78.740 157 48");
    EXPECT_EQ(page->AnswersText(), answers);
    EXPECT_EQ(category->fromSystemIndex, 1);
    EXPECT_EQ(category->fromUnitIndex, 1);
    EXPECT_EQ(category->toSystemIndex, 1);
    EXPECT_EQ(category->toUnitIndex, 0);
}

TEST_F(CategoryPageTest, EmptyValueConvertsZeroAndAnInvalidValueIsRefused) {
    Show(LengthCategory());
    ASSERT_TRUE(Choose(page->ToSystemList(), "Imperial"));
    ASSERT_TRUE(Choose(page->ToUnitList(), "foot"));
    Type("");
    PressEnter();
    EXPECT_EQ(FirstAnswerLine(), "0 ft");
    EXPECT_TRUE(messages.messages.empty());

    Type("12abc");
    PressEnter();
    ASSERT_EQ(messages.messages.size(), 1U);
    EXPECT_EQ(messages.messages[0].text, StringText(300));
    EXPECT_EQ(messages.messages[0].icon, MessageIcon::Stop);
    EXPECT_EQ(page->AnswersText(), "");
    EXPECT_EQ(page->ValueText(), "12abc");
}

TEST_F(CategoryPageTest, InfrequentPrefixesAreHiddenAndGoToUnitRefusesThem) {
    Show(LengthCategory());
    ASSERT_TRUE(Choose(page->FromSystemList(), "Metric"));
    EXPECT_EQ(Entries(page->FromUnitList()), QStringList({"kilometre", "meter", "metre"}));

    page->GoToUnit(*FindUnit("megametre"));
    ASSERT_EQ(messages.messages.size(), 1U);
    EXPECT_EQ(messages.messages[0].text, StringText(302));
    EXPECT_EQ(messages.messages[0].buttons, MessageButtons::Ok);
    EXPECT_EQ(messages.messages[0].icon, MessageIcon::None);
    EXPECT_EQ(page->FromSystemList()->currentText(), "Metric");
    EXPECT_EQ(page->FromUnitList()->currentText(), "kilometre");

    page->GoToUnit(*FindUnit("inch"));
    EXPECT_EQ(page->FromSystemList()->currentText(), "Imperial");
    EXPECT_EQ(page->FromUnitList()->currentText(), "inch");
    EXPECT_EQ(category->fromSystemIndex, 1);
    EXPECT_EQ(category->fromUnitIndex, 1);

    settings.showPrefixes = 1;
    page->Refresh();
    page->GoToUnit(*FindUnit("megametre"));
    EXPECT_EQ(messages.messages.size(), 1U);
    EXPECT_EQ(page->FromSystemList()->currentText(), "Metric");
    EXPECT_EQ(page->FromUnitList()->currentText(), "megametre");
}

TEST_F(CategoryPageTest, WithoutRelatedSystemsTheFromSystemGovernsBothUnitLists) {
    Show(TemperatureCategory());
    EXPECT_FALSE(page->ToSystemList()->isEnabled());
    EXPECT_EQ(page->ToSystemList()->count(), 0);
    ASSERT_TRUE(Choose(page->FromSystemList(), "Common"));
    EXPECT_EQ(Entries(page->FromUnitList()), QStringList({"Celsius", "Fahrenheit"}));
    EXPECT_EQ(Entries(page->ToUnitList()), QStringList({"Celsius", "Fahrenheit"}));
    Type("100");
    ASSERT_TRUE(Choose(page->ToUnitList(), "Fahrenheit"));
    EXPECT_EQ(FirstAnswerLine(), "212 \xC2\xB0""F");
    EXPECT_EQ(category->toSystemIndex, category->fromSystemIndex);
}

TEST_F(CategoryPageTest, RememberedIndexesOutOfRangeLeaveListsEmptyOrFallBack) {
    auto length = LengthCategory();
    length->fromSystemIndex = 7;
    length->toSystemIndex = 2;
    length->toUnitIndex = 50;
    Show(std::move(length));
    EXPECT_EQ(page->FromSystemList()->currentIndex(), -1);
    EXPECT_EQ(page->FromUnitList()->count(), 0);
    EXPECT_EQ(category->fromSystemIndex, 0);
    EXPECT_EQ(page->ToSystemList()->currentText(), "Metric");
    EXPECT_EQ(page->ToUnitList()->currentIndex(), 0);
    EXPECT_EQ(category->toUnitIndex, 0);
    EXPECT_EQ(page->AnswersText(), "");

    auto temperature = TemperatureCategory();
    temperature->fromSystemIndex = 7;
    Show(std::move(temperature));
    EXPECT_EQ(page->FromUnitList()->count(), 0);
    EXPECT_EQ(page->ToUnitList()->count(), 0);
    // Picking a System/Group fills both lists again.
    ASSERT_TRUE(Choose(page->FromSystemList(), "Metric"));
    EXPECT_EQ(Entries(page->ToUnitList()), QStringList({"Celsius", "kelvin"}));
}

class NamedValuesTest : public CategoryPageTest {
protected:
    void SetUp() override {
        CategoryPageTest::SetUp();
        Show(ShirtSizeCategory());
        ASSERT_TRUE(Choose(page->FromSystemList(), "US"));
        ASSERT_TRUE(Choose(page->ToSystemList(), "EU"));
    }
};

TEST_F(NamedValuesTest, ListsAreSortedIgnoringCaseAndNamesAreCutAtTheBracket) {
    // Byte order would put "S" first.
    EXPECT_EQ(Entries(page->FromUnitList()), QStringList({"large", "S", "small", "tall", "x-large"}));
    EXPECT_EQ(Entries(page->ToUnitList()), QStringList({"44", "48", "52 "}));
}

TEST_F(NamedValuesTest, ChoosingAFromUnitFindsItsCounterpartAndEnterShowsItTheSameWay) {
    ASSERT_TRUE(Choose(page->FromUnitList(), "x-large"));
    EXPECT_EQ(page->ValueText(), "x-large");
    EXPECT_EQ(page->ToUnitList()->currentText(), "52 ");
    EXPECT_EQ(page->AnswersText(), "52 ");
    EXPECT_EQ(page->ToDescription()->toPlainText(), "The 52 .");
    PressEnter();
    EXPECT_EQ(page->FromUnitList()->currentText(), "x-large");
    // One form, whichever way the answer came: the name as the list shows it.
    EXPECT_EQ(page->AnswersText(), "52 ");
    EXPECT_EQ(category->fromUnitIndex, 4);
    EXPECT_EQ(category->toUnitIndex, 2);
}

TEST_F(NamedValuesTest, TheFromSideMatchIgnoresCaseTheToSideMatchDoesNot) {
    // "MEDIUM" finds "medium" on the To side; the To unit then looks for
    // its own key exactly on the From side and finds nothing.
    ASSERT_TRUE(Choose(page->FromUnitList(), "tall"));
    EXPECT_EQ(page->ToUnitList()->currentText(), "48");
    EXPECT_EQ(category->toUnitIndex, 1);
    EXPECT_EQ(page->FromUnitList()->currentIndex(), -1);
    EXPECT_EQ(page->ValueText(), "No conversion available.");
    EXPECT_EQ(page->AnswersText(), "No conversion available.");

    // An exact key from the To side finds the first From entry with it,
    // and the Value box shows that entry's name.
    ASSERT_TRUE(Choose(page->ToUnitList(), "44"));
    EXPECT_EQ(page->FromUnitList()->currentText(), "S");
    EXPECT_EQ(page->ValueText(), "S");
    EXPECT_EQ(page->AnswersText(), "44");
    EXPECT_EQ(page->FromDescription()->toPlainText(), "The small.");
}

TEST_F(NamedValuesTest, AUnitWithSeveralNamesKeepsTheEntryChosen) {
    // "small" and "S" are one unit: each entry stays itself in the Value
    // box, on Enter, with the arrow keys and through a refresh.
    ASSERT_TRUE(Choose(page->FromUnitList(), "S"));
    EXPECT_EQ(page->ValueText(), "S");
    PressEnter();
    EXPECT_EQ(page->FromUnitList()->currentText(), "S");
    EXPECT_EQ(page->AnswersText(), "44");
    QTest::keyClick(page->FromUnitList(), Qt::Key_Down);
    EXPECT_EQ(page->FromUnitList()->currentText(), "small");
    EXPECT_EQ(page->ValueText(), "small");
    PressEnter();
    EXPECT_EQ(page->FromUnitList()->currentText(), "small");
    QTest::keyClick(page->FromUnitList(), Qt::Key_Up);
    EXPECT_EQ(page->FromUnitList()->currentText(), "S");
    EXPECT_EQ(page->ValueText(), "S");
    // Choosing the counterpart on the To side keeps the From entry.
    ASSERT_TRUE(Choose(page->ToUnitList(), "48"));
    ASSERT_TRUE(Choose(page->ToUnitList(), "44"));
    page->Refresh();
    EXPECT_EQ(page->FromUnitList()->currentText(), "S");
    EXPECT_EQ(page->ValueText(), "S");
}

TEST_F(NamedValuesTest, TypedTextChoosesTheFromUnitAndAMissingCounterpartSaysSo) {
    ASSERT_TRUE(Choose(page->FromUnitList(), "small"));
    Type("X-L");
    PressEnter();
    EXPECT_EQ(page->FromUnitList()->currentText(), "x-large");
    EXPECT_EQ(page->ToUnitList()->currentText(), "52 ");
    EXPECT_EQ(page->AnswersText(), "52 ");

    Type("larg");
    PressEnter();
    EXPECT_EQ(page->FromUnitList()->currentText(), "large");
    EXPECT_EQ(page->ToUnitList()->currentIndex(), -1);
    EXPECT_EQ(page->ValueText(), "No conversion available.");
    EXPECT_EQ(page->AnswersText(), "No conversion available.");

    // Every name contains the empty text: the first entry is chosen.
    ASSERT_TRUE(Choose(page->FromUnitList(), "x-large"));
    Type("");
    PressEnter();
    EXPECT_EQ(page->FromUnitList()->currentText(), "large");
    EXPECT_EQ(page->AnswersText(), "No conversion available.");
    EXPECT_TRUE(messages.messages.empty());
}

TEST_F(CategoryPageTest, ValueAndAnswersBoxesOfferCopy) {
    Show(LengthCategory());
    for (QWidget* box : {static_cast<QWidget*>(page->ValueBox()), static_cast<QWidget*>(page->AnswersBox())}) {
        std::unique_ptr<QMenu> menu;
        if (auto* line = qobject_cast<QLineEdit*>(box)) menu.reset(line->createStandardContextMenu());
        if (auto* text = qobject_cast<QPlainTextEdit*>(box)) menu.reset(text->createStandardContextMenu());
        ASSERT_NE(menu, nullptr);
        bool hasCopy = false;
        for (QAction* action : menu->actions()) hasCopy |= action->text().contains("Copy");
        EXPECT_TRUE(hasCopy) << box->objectName().toStdString();
    }
}

TEST_F(CategoryPageTest, TheAnswersMenuShowsNoSelectAllKeyThatRunsAnotherCommand) {
    Show(LengthCategory());
    emit page->AnswersBox()->customContextMenuRequested(QPoint(4, 4));
    QMenu* menu = page->AnswersBox()->findChild<QMenu*>();
    ASSERT_NE(menu, nullptr);
    bool selectAll = false;
    for (QAction* action : menu->actions()) {
        if (!action->text().startsWith("Select All")) continue;
        selectAll = true;
        EXPECT_FALSE(action->text().contains("Ctrl")) << action->text().toStdString();
        EXPECT_TRUE(action->shortcut().isEmpty());
    }
    EXPECT_TRUE(selectAll);
    menu->close();
}

TEST_F(CategoryPageTest, DescriptionsShowWholeLinesAndTheWholeTextInTheToolTipWhenCut) {
    auto length = LengthCategory();
    length->units[0]->description = std::string(40, 'x') + " metre" + std::string(12, '\n') + "last line";
    Show(std::move(length));
    QPlainTextEdit* box = page->FromDescription();
    // The height of a line as the box lays it out.
    const qreal line = box->document()->firstBlock().layout()->lineAt(0).height();
    ASSERT_GT(line, 0);
    const qreal margin = box->document()->documentMargin();
    for (int height : {300, 337, 351, 402, 455, 530}) {
        page->resize(page->width(), height);
        QApplication::processEvents();
        // The view ends under the last whole line: no part of the next shows.
        const qreal textRoom = box->viewport()->height() - margin;
        const qreal lines = textRoom / line;
        EXPECT_LT(lines - std::floor(lines), 0.1) << height << ": " << textRoom << " px of " << line;
        EXPECT_GE(std::floor(lines), 1.0);
        EXPECT_EQ(box->toolTip(), box->toPlainText()) << height;
    }
    // A description that fits has no tool tip.
    ASSERT_TRUE(Choose(page->FromUnitList(), "rod"));
    QApplication::processEvents();
    EXPECT_TRUE(box->toolTip().isEmpty());
}

}  // namespace
}  // namespace kestu::test
