// The first start, remembered pages and units, and a window that grows.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

#include "app_fixture.h"
#include "database/category_page.h"
#include "page/category_page_widget.h"

namespace kestu::test {
namespace {

class WindowTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        WriteDatabase();
    }

    CategoryPageWidget* Page(const QString& caption) {
        for (int tab = 0; tab < Sheet()->PageCount(); ++tab) {
            if (Sheet()->tabText(tab) == caption) {
                Sheet()->setCurrentIndex(tab);
                return Sheet()->ActivePage();
            }
        }
        ADD_FAILURE() << "no tab " << caption.toStdString();
        return nullptr;
    }

    static std::string FirstLine(const CategoryPageWidget* page) {
        const std::string answers = page->AnswersText();
        return answers.substr(0, answers.find("\r\n"));
    }
};

TEST_F(WindowTest, TheFirstStartConvertsOneMetreToFeetOnLength) {
    // Database order puts Length first here; a settings file without a
    // remembered page must still open on Length, not on the first tab.
    auto pages = TestCategories();
    pages.front()->name = "Length";
    std::swap(pages.front(), pages.back());
    ASSERT_TRUE(WriteTestDatabase(MainDataFile(), pages));
    messages.answers = {MessageAnswer::No, MessageAnswer::No};
    ASSERT_TRUE(Start());
    messages.Take();
    CategoryPageWidget* page = Sheet()->ActivePage();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->Category().name, "Length");
    EXPECT_EQ(page->FromUnitList()->currentText(), "metre");
    EXPECT_EQ(page->ToUnitList()->currentText(), "foot");
    EXPECT_EQ(page->ValueText(), "1");
    EXPECT_EQ(FirstLine(page), "3.280 839 895 ft");
}

TEST_F(WindowTest, TheCommonUnitTheDataNamesBesideTheDatabaseIsTheStartingToUnit) {
    // "Tovix.tvm" names Length's common unit by its abbreviation.
    QFile metadata(QString::fromStdString(files.currentDirectory + "/Tovix.tvm"));
    ASSERT_TRUE(metadata.open(QIODevice::WriteOnly));
    metadata.write("KestuConvert category metadata 1\nLength\tL\t1\tin\t\n");
    metadata.close();
    WriteSettings();
    ASSERT_TRUE(Start());
    CategoryPageWidget* page = Page("Length");
    EXPECT_EQ(page->FromUnitList()->currentText(), "metre");
    EXPECT_EQ(page->ToUnitList()->currentText(), "inch");
    // Without an entry the page's own rule holds.
    EXPECT_EQ(Page("Temperature")->ToUnitList()->currentText(), "Fahrenheit");
}

TEST_F(WindowTest, EveryPageFirstShownConvertsItsBaseUnitToAnotherUnit) {
    WriteSettings();
    ASSERT_TRUE(Start());
    for (int tab = 0; tab < Sheet()->PageCount(); ++tab) {
        Sheet()->setCurrentIndex(tab);
        const CategoryPageWidget* page = Sheet()->ActivePage();
        const Unit* from = CategoryPageWidget::EntryUnit(page->FromUnitList(), page->FromUnitList()->currentIndex());
        const Unit* to = CategoryPageWidget::EntryUnit(page->ToUnitList(), page->ToUnitList()->currentIndex());
        ASSERT_NE(from, nullptr) << tab;
        ASSERT_NE(to, nullptr) << tab;
        EXPECT_EQ(from->isBase, 1) << from->names;
        EXPECT_NE(from, to) << from->names;
    }
}

TEST_F(WindowTest, ChangingAnOptionKeepsEachPagesOwnQuantity) {
    WriteSettings();
    ASSERT_TRUE(Start());
    CategoryPageWidget* length = Page("Length");
    length->SetValueText("2");
    length->Convert();
    const std::string lengthAnswer = length->AnswersText();
    CategoryPageWidget* temperature = Page("Temperature");
    temperature->SetValueText("-300");
    temperature->Convert();
    CategoryPageWidget* shown = Page("Length");
    ASSERT_EQ(shown, length);
    // What the Options dialog does when the prefix option changes.
    app->settings.showPrefixes = 1;
    length->Refresh();
    EXPECT_EQ(length->ValueText(), "2");
    EXPECT_EQ(length->AnswersText(), lengthAnswer);
    EXPECT_TRUE(messages.Take().empty());
}

TEST_F(WindowTest, RememberedUnitsSurviveThePrefixOptionAndARestart) {
    WriteSettings();
    ASSERT_TRUE(Start());
    CategoryPageWidget* page = Page("Length");
    ASSERT_TRUE(Choose(page->FromSystemList(), "Metric"));
    // Without the rare prefixes "meter" is the second entry; with them,
    // "megametre" takes that place.
    ASSERT_TRUE(Choose(page->FromUnitList(), "meter"));
    ASSERT_EQ(page->FromUnitList()->currentIndex(), 1);
    ASSERT_TRUE(Choose(page->ToSystemList(), "Imperial"));
    ASSERT_TRUE(Choose(page->ToUnitList(), "inch"));
    app->settings.showPrefixes = 1;
    page->Refresh();
    EXPECT_EQ(page->FromUnitList()->currentText(), "meter");
    EXPECT_EQ(page->ToUnitList()->currentText(), "inch");
    ShutDown();

    // The next run reads the same names, with the prefixes still shown.
    ASSERT_TRUE(Start());
    EXPECT_EQ(app->settings.showPrefixes, 1);
    page = Page("Length");
    EXPECT_EQ(page->FromUnitList()->currentText(), "meter");
    EXPECT_EQ(page->ToUnitList()->currentText(), "inch");
}

TEST_F(WindowTest, TheWindowGrowsItsBoxesAndRemembersItsSize) {
    WriteSettings();
    ASSERT_TRUE(Start());
    CategoryPageWidget* page = Sheet()->ActivePage();
    const QSize first = Frame()->size();
    const int answersHeight = page->AnswersBox()->height();
    const int valueWidth = page->ValueBox()->width();
    Frame()->resize(first + QSize(300, 200));
    QApplication::processEvents();
    EXPECT_GT(page->AnswersBox()->height(), answersHeight);
    EXPECT_GT(page->ValueBox()->width(), valueWidth + 250);
    // Five answer lines fit without a scroll bar at the first size too.
    Frame()->resize(first);
    QApplication::processEvents();
    EXPECT_GE(page->AnswersBox()->viewport()->height(), 5 * page->AnswersBox()->fontMetrics().lineSpacing());
    Frame()->resize(first + QSize(120, 80));
    Frame()->move(40, 30);
    QApplication::processEvents();
    ShutDown();

    ASSERT_TRUE(Start());
    EXPECT_EQ(Frame()->size(), first + QSize(120, 80));
    EXPECT_TRUE(Frame()->GeometryRestored());
}

}  // namespace
}  // namespace kestu::test
