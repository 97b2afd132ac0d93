// The category tab strip: choosing, scrolling and removing tabs, with few and with very many.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleFactory>
#include <QTabBar>
#include <QTest>
#include <QToolButton>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include "page/category_tab_strip.h"

namespace kestu::test {
namespace {

// A shown strip of `count` tabs "Tab 0", "Tab 1"..., `width` pixels wide.
std::unique_ptr<CategoryTabStrip> ShownStrip(int count, int width) {
    auto strip = std::make_unique<CategoryTabStrip>();
    for (int tab = 0; tab < count; ++tab) strip->Append(QStringLiteral("Tab %1").arg(tab));
    strip->resize(width, strip->TabHeight());
    strip->show();
    return strip;
}

void Wheel(CategoryTabStrip& strip, int angle) {
    const QPointF at = QRectF(strip.TabRect(strip.Current())).center();
    QWheelEvent event(at, strip.mapToGlobal(at), QPoint(), QPoint(0, angle), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(&strip, &event);
}

// Whether `tab` is drawn whole, left of the scroll buttons.
bool WhollyInView(const CategoryTabStrip& strip, int tab) {
    const QRect rect = strip.TabRect(tab);
    const int right = strip.ScrollButtonsShown() ? strip.ScrollLeftButton()->x() : strip.width();
    return rect.isValid() && rect.left() >= 0 && rect.right() < right;
}

TEST(CategoryTabStripTest, ClicksKeysAndTheWheelChooseTheTabTheyAimAt) {
    const auto strip = ShownStrip(5, 2000);
    ASSERT_FALSE(strip->ScrollButtonsShown());
    QSignalSpy changed(strip.get(), &CategoryTabStrip::CurrentChanged);
    struct Case {
        const char* what;
        std::function<void(CategoryTabStrip&)> act;
        int current;
    };
    const Case cases[] = {
        {"click on tab 3",
         [](CategoryTabStrip& s) { QTest::mouseClick(&s, Qt::LeftButton, {}, s.TabRect(3).center()); }, 3},
        {"right button does not choose",
         [](CategoryTabStrip& s) { QTest::mouseClick(&s, Qt::RightButton, {}, s.TabRect(1).center()); }, 3},
        {"Right", [](CategoryTabStrip& s) { QTest::keyClick(&s, Qt::Key_Right); }, 4},
        {"Right on the last stays", [](CategoryTabStrip& s) { QTest::keyClick(&s, Qt::Key_Right); }, 4},
        {"wheel towards the user", [](CategoryTabStrip& s) { Wheel(s, -120); }, 4},
        {"wheel away from the user", [](CategoryTabStrip& s) { Wheel(s, 120); }, 3},
        {"half a notch does nothing", [](CategoryTabStrip& s) { Wheel(s, 60); }, 3},
        {"the other half completes it", [](CategoryTabStrip& s) { Wheel(s, 60); }, 2},
        {"Left", [](CategoryTabStrip& s) { QTest::keyClick(&s, Qt::Key_Left); }, 1},
        {"click off the tabs", [](CategoryTabStrip& s) { QTest::mouseClick(&s, Qt::LeftButton, {}, {1990, 2}); }, 1},
        {"click on tab 0",
         [](CategoryTabStrip& s) { QTest::mouseClick(&s, Qt::LeftButton, {}, s.TabRect(0).center()); }, 0},
        {"Left on the first stays", [](CategoryTabStrip& s) { QTest::keyClick(&s, Qt::Key_Left); }, 0},
    };
    int emitted = 0;
    for (const Case& c : cases) {
        const int before = strip->Current();
        c.act(*strip);
        EXPECT_EQ(strip->Current(), c.current) << c.what;
        if (c.current != before) ++emitted;
        ASSERT_EQ(changed.size(), emitted) << c.what;
        if (c.current != before) {
            EXPECT_EQ(changed.last().at(0).toInt(), c.current) << c.what;
        }
    }
}

TEST(CategoryTabStripTest, TabsSitSideBySideAndTheMouseFindsEach) {
    const auto strip = ShownStrip(4, 2000);
    int x = 0;
    for (int tab = 0; tab < strip->Count(); ++tab) {
        const QRect rect = strip->TabRect(tab);
        EXPECT_EQ(rect.left(), x) << tab;
        EXPECT_GT(rect.width(), strip->fontMetrics().horizontalAdvance(strip->Text(tab))) << tab;
        EXPECT_EQ(strip->TabAt(rect.topLeft()), tab);
        EXPECT_EQ(strip->TabAt(rect.bottomRight()), tab);
        x = rect.right() + 1;
    }
    EXPECT_EQ(strip->TabAt({x, 1}), -1);
    EXPECT_EQ(strip->WantedWidth(10000), x);
}

TEST(CategoryTabStripTest, TabsTakeTheRectanglesAndSizeAQTabBarGivesThem) {
    // The strip stands in for a tab widget's bar, so under one style it must
    // lay five tabs out exactly as QTabBar does, in both directions.
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    ASSERT_NE(fusion, nullptr);
    const QStringList captions = {QStringLiteral("Length"), QStringLiteral("&Area"), QStringLiteral("Mass && weight"),
                                  QStringLiteral("Time"), QStringLiteral("Temperature")};
    for (const Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
        SCOPED_TRACE(direction == Qt::LeftToRight ? "left to right" : "right to left");
        QTabBar bar;
        CategoryTabStrip strip;
        for (QWidget* widget : {static_cast<QWidget*>(&bar), static_cast<QWidget*>(&strip)}) {
            widget->setStyle(fusion.get());
            widget->setLayoutDirection(direction);
        }
        bar.setDrawBase(false);
        bar.setExpanding(false);
        bar.setUsesScrollButtons(true);
        for (const QString& caption : captions) {
            bar.addTab(caption);
            strip.Append(caption);
        }
        bar.setCurrentIndex(2);
        strip.SetCurrent(2);
        EXPECT_EQ(strip.sizeHint(), bar.sizeHint());
        const int width = bar.sizeHint().width() + 40;
        bar.resize(width, bar.sizeHint().height());
        strip.resize(width, strip.sizeHint().height());
        bar.show();
        strip.show();
        for (int tab = 0; tab < captions.size(); ++tab) {
            EXPECT_EQ(strip.TabRect(tab), bar.tabRect(tab)) << tab;
            EXPECT_EQ(strip.TabAt(bar.tabRect(tab).center()), tab) << tab;
        }
    }
}

TEST(CategoryTabStripTest, RightToLeftTabsRunFromTheRightAndKeysFollowTheLayout) {
    auto strip = std::make_unique<CategoryTabStrip>();
    strip->setLayoutDirection(Qt::RightToLeft);
    for (int tab = 0; tab < 4; ++tab) strip->Append(QStringLiteral("Tab %1").arg(tab));
    strip->resize(2000, strip->TabHeight());
    strip->show();
    // The first tab at the right edge, each next one left of the one before.
    EXPECT_EQ(strip->TabRect(0).right(), strip->width() - 1);
    for (int tab = 1; tab < strip->Count(); ++tab) {
        EXPECT_EQ(strip->TabRect(tab).right() + 1, strip->TabRect(tab - 1).left()) << tab;
        EXPECT_EQ(strip->TabAt(strip->TabRect(tab).center()), tab) << tab;
    }
    EXPECT_EQ(strip->TabAt({1, 1}), -1);
    // Left moves on to the next tab, as it points away from the first.
    QTest::keyClick(strip.get(), Qt::Key_Left);
    EXPECT_EQ(strip->Current(), 1);
    QTest::keyClick(strip.get(), Qt::Key_Right);
    EXPECT_EQ(strip->Current(), 0);
    QTest::mouseClick(strip.get(), Qt::LeftButton, {}, strip->TabRect(3).center());
    EXPECT_EQ(strip->Current(), 3);

    // Too narrow for the tabs: the scroll buttons sit at the left end, and
    // the current tab stays whole right of them.
    strip->resize(strip->TabRect(0).width() * 2, strip->TabHeight());
    ASSERT_TRUE(strip->ScrollButtonsShown());
    const int buttonsRight =
        std::max(strip->ScrollLeftButton()->geometry().right(), strip->ScrollRightButton()->geometry().right());
    EXPECT_LT(buttonsRight, strip->width() / 2);
    const QRect current = strip->TabRect(strip->Current());
    ASSERT_TRUE(current.isValid());
    EXPECT_GT(current.left(), buttonsRight);
    EXPECT_LE(current.right(), strip->width() - 1);
}

TEST(CategoryTabStripTest, SixtyThousandTabsScrollToTheCurrentOneAndByTheButtons) {
    // Added while hidden, as the sheet adds a database's categories.
    auto strip = std::make_unique<CategoryTabStrip>();
    const int count = 65535;
    for (int tab = 0; tab < count; ++tab) strip->Append(QStringLiteral("C%1").arg(tab));
    strip->resize(400, strip->TabHeight());
    strip->show();
    ASSERT_TRUE(strip->ScrollButtonsShown());
    QToolButton* back = strip->ScrollLeftButton();
    QToolButton* forward = strip->ScrollRightButton();
    EXPECT_TRUE(back->isVisible() && forward->isVisible());
    EXPECT_FALSE(back->isEnabled());
    EXPECT_TRUE(forward->isEnabled());
    EXPECT_TRUE(WhollyInView(*strip, 0));

    strip->SetCurrent(count - 1);
    EXPECT_TRUE(WhollyInView(*strip, count - 1));
    EXPECT_FALSE(strip->TabRect(0).isValid());
    EXPECT_TRUE(back->isEnabled());
    EXPECT_FALSE(forward->isEnabled());
    // The last tab ends at the buttons: no empty room after it.
    EXPECT_EQ(strip->TabRect(count - 1).right() + 1, back->x());
    EXPECT_EQ(strip->TabAt(strip->TabRect(count - 1).center()), count - 1);

    // The back button first shows the tab cut at the left whole, then one
    // more tab for each press.
    const int firstShown = strip->TabAt({0, 1});
    ASSERT_LT(strip->TabRect(firstShown).left(), 0);
    QTest::mouseClick(back, Qt::LeftButton);
    EXPECT_EQ(strip->TabRect(firstShown).left(), 0);
    QTest::mouseClick(back, Qt::LeftButton);
    EXPECT_EQ(strip->TabRect(firstShown - 1).left(), 0);
    EXPECT_TRUE(forward->isEnabled());
    EXPECT_EQ(strip->Current(), count - 1) << "the buttons scroll, they do not choose";
    QTest::mouseClick(forward, Qt::LeftButton);
    QTest::mouseClick(forward, Qt::LeftButton);
    QTest::mouseClick(forward, Qt::LeftButton);
    EXPECT_TRUE(WhollyInView(*strip, count - 1));
    EXPECT_FALSE(forward->isEnabled());

    // A jump to the middle, then a step to the right of the view.
    strip->SetCurrent(30000);
    EXPECT_TRUE(WhollyInView(*strip, 30000));
    const int lastShown = strip->TabAt({back->x() - 1, 1});
    strip->SetCurrent(lastShown + 1);
    EXPECT_TRUE(WhollyInView(*strip, lastShown + 1));
    EXPECT_TRUE(WhollyInView(*strip, lastShown - 1)) << "the view moves no further than it must";

    // Wide enough again for every tab: the buttons go.
    strip.reset(new CategoryTabStrip);
    for (int tab = 0; tab < 3; ++tab) strip->Append(QStringLiteral("C%1").arg(tab));
    strip->resize(40, strip->TabHeight());
    strip->show();
    strip->SetCurrent(2);
    ASSERT_TRUE(strip->ScrollButtonsShown());
    strip->resize(2000, strip->TabHeight());
    EXPECT_FALSE(strip->ScrollButtonsShown());
    EXPECT_EQ(strip->TabRect(0).left(), 0);
}

TEST(CategoryTabStripTest, RemovingATabKeepsTheCurrentOneOrChoosesItsRightNeighbour) {
    struct Case {
        int current;
        int removed;
        int expected;
        bool signalled;
        QString shownText;
    };
    const Case cases[] = {
        {2, 4, 2, false, "Tab 2"},  // after the current one
        {2, 0, 1, true, "Tab 2"},   // before it: same tab, new number
        {2, 2, 2, true, "Tab 3"},   // the current one: its right neighbour
        {4, 4, 3, true, "Tab 3"},   // the current last one: its left neighbour
    };
    for (const Case& c : cases) {
        const auto strip = ShownStrip(5, 2000);
        strip->SetCurrent(c.current);
        QSignalSpy changed(strip.get(), &CategoryTabStrip::CurrentChanged);
        strip->Remove(c.removed);
        EXPECT_EQ(strip->Count(), 4);
        EXPECT_EQ(strip->Current(), c.expected) << c.removed;
        EXPECT_EQ(strip->Text(strip->Current()), c.shownText) << c.removed;
        EXPECT_EQ(changed.size(), c.signalled ? 1 : 0) << c.removed;
    }
    const auto strip = ShownStrip(1, 2000);
    QSignalSpy changed(strip.get(), &CategoryTabStrip::CurrentChanged);
    strip->Remove(0);
    EXPECT_EQ(strip->Current(), -1);
    ASSERT_EQ(changed.size(), 1);
    EXPECT_EQ(changed.at(0).at(0).toInt(), -1);
}

TEST(CategoryTabStripTest, AssistiveToolsReadTheCaptionsAndPressATab) {
    const auto strip = ShownStrip(3, 2000);
    strip->SetText(1, QStringLiteral("Area && Land"));
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(strip.get());
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->role(), QAccessible::PageTabList);
    // The tabs, then the two scroll buttons.
    ASSERT_EQ(list->childCount(), 5);
    QAccessibleInterface* area = list->child(1);
    ASSERT_NE(area, nullptr);
    EXPECT_EQ(area->role(), QAccessible::PageTab);
    EXPECT_EQ(area->text(QAccessible::Name), "Area & Land");
    EXPECT_EQ(list->indexOfChild(area), 1);
    EXPECT_EQ(list->child(1), area) << "made once";
    EXPECT_EQ(list->child(3)->object(), strip->ScrollLeftButton());
    EXPECT_FALSE(area->state().selected);
    const QRect shown = strip->TabRect(1);
    EXPECT_EQ(area->rect(), QRect(strip->mapToGlobal(shown.topLeft()), shown.size()));
    EXPECT_EQ(list->childAt(area->rect().center().x(), area->rect().center().y()), area);
    area->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(strip->Current(), 1);
    EXPECT_TRUE(area->state().selected);
    // Past the last tab once tabs go.
    QAccessibleInterface* last = list->child(2);
    strip->Remove(0);
    EXPECT_EQ(area->text(QAccessible::Name), "Tab 2");
    EXPECT_FALSE(last->isValid());
}

}  // namespace
}  // namespace kestu::test
