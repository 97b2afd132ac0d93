// Remembered pages across restarts, first visits and the Recent menu, driven as a user does.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>

#include "app/command_ids.h"
#include "app/pairs_menu.h"
#include "app/search_field.h"
#include "app_fixture.h"
#include "page/category_page_widget.h"

namespace kestu::test {
namespace {

class RememberedPagesTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        WriteDatabase();
        WriteSettings();
        ASSERT_TRUE(Start());
    }

    std::string Settings() const {
        QFile file(QString::fromStdString(SettingsFile()));
        if (!file.open(QIODevice::ReadOnly)) return {};
        return file.readAll().toStdString();
    }

    // Goes to tab `tab` as a click on it does.
    CategoryPageWidget* Visit(int tab) {
        Sheet()->setCurrentIndex(tab);
        return Sheet()->ActivePage();
    }

    void TypeAndEnter(CategoryPageWidget* page, const QString& text) {
        page->ValueBox()->clear();
        QTest::keyClicks(page->ValueBox(), text);
        QTest::keyClick(page->ValueBox(), Qt::Key_Return);
    }

    PairsMenu& Pairs() const { return *Frame()->Pairs(); }
};

TEST_F(RememberedPagesTest, APageNeverOpenedWritesNothingAndAnOldSelfPairIsNoChoice) {
    ShutDown();
    const std::string written = Settings();
    // Length opened at start; the two others were never shown.
    EXPECT_NE(written.find("[Length Category]"), std::string::npos) << written;
    EXPECT_EQ(written.find("[Shirt Sizes Category]"), std::string::npos) << written;
    EXPECT_EQ(written.find("[Temperature Category]"), std::string::npos) << written;

    // What an earlier run left for a page never opened reads as no choice:
    // the page starts as on a first start instead of on Celsius to Celsius.
    WriteSettings("[Temperature Category]\nFrom System=0\nFrom Unit=0\nTo System=0\nTo Unit=0\n");
    ASSERT_TRUE(Start());
    CategoryPageWidget* temperature = Visit(2);
    EXPECT_NE(temperature->FromUnitList()->currentText(), temperature->ToUnitList()->currentText());
}

TEST_F(RememberedPagesTest, AFirstVisitShowsAQuantityOfItsOwnCategoryAndARestartKeepsItAsShown) {
    CategoryPageWidget* length = Sheet()->ActivePage();
    TypeAndEnter(length, "2.5");
    CategoryPageWidget* temperature = Visit(2);
    ASSERT_TRUE(temperature->IsCreated());
    // Not 2.5 metres read as 2.5 base units of temperature.
    EXPECT_EQ(temperature->ValueText(), "1");
    ASSERT_TRUE(Choose(temperature->FromSystemList(), "Common"));
    ASSERT_TRUE(Choose(temperature->FromUnitList(), "Fahrenheit"));
    ASSERT_TRUE(Choose(temperature->ToUnitList(), "Celsius"));
    TypeAndEnter(temperature, "-40");
    EXPECT_EQ(temperature->AnswersText().substr(0, 3), "-40");
    ShutDown();

    ASSERT_TRUE(Start());
    temperature = Visit(2);
    EXPECT_EQ(temperature->FromUnitList()->currentText(), "Fahrenheit");
    EXPECT_EQ(temperature->ValueText(), "-40");
    EXPECT_EQ(temperature->AnswersText().substr(0, 3), "-40");
}

TEST_F(RememberedPagesTest, RecentHoldsTheConversionsMadeWithTheirOwnUnits) {
    // Looking at pages records nothing.
    Visit(2);
    Visit(0);
    EXPECT_TRUE(Pairs().Recent().Pairs().empty());

    // A jump from the search.
    Frame()->Search()->Edit()->setFocus();
    QTest::keyClicks(Frame()->Search()->Edit(), "3 ft to m");
    QTest::keyClick(Frame()->Search()->Edit(), Qt::Key_Return);
    ASSERT_FALSE(Pairs().Recent().Pairs().empty());
    EXPECT_EQ(Pairs().Recent().Pairs()[0], (ConversionPair{"Length", "foot", "metre"}));

    // Convert! on a page changed after it was entered: the pair converted.
    CategoryPageWidget* temperature = Visit(2);
    ASSERT_TRUE(Choose(temperature->FromSystemList(), "Common"));
    ASSERT_TRUE(Choose(temperature->FromUnitList(), "Fahrenheit"));
    ASSERT_TRUE(Choose(temperature->ToUnitList(), "Celsius"));
    Frame()->Action(command::convert)->trigger();
    EXPECT_EQ(Pairs().Recent().Pairs()[0], (ConversionPair{"Temperature", "Fahrenheit", "Celsius"}));

    // A pause in live conversion.
    ASSERT_TRUE(Choose(temperature->FromUnitList(), "Celsius"));
    ASSERT_TRUE(Choose(temperature->ToUnitList(), "Fahrenheit"));
    QTest::keyClicks(temperature->ValueBox(), "5");
    EXPECT_EQ(Pairs().Recent().Pairs()[0].from, "Fahrenheit");
    QTest::qWait(CategoryPageWidget::settleDelay + 300);
    EXPECT_EQ(Pairs().Recent().Pairs()[0], (ConversionPair{"Temperature", "Celsius", "Fahrenheit"}));

    // Enter on a named value; the entry "52 " is kept without its blank
    // and still leads back to its page.
    CategoryPageWidget* shirts = Visit(1);
    ASSERT_TRUE(Choose(shirts->FromSystemList(), "US"));
    ASSERT_TRUE(Choose(shirts->ToSystemList(), "EU"));
    TypeAndEnter(shirts, "x-large");
    const ConversionPair sizes{"Shirt Sizes", "x-large", "52"};
    EXPECT_EQ(Pairs().Recent().Pairs()[0], sizes);
    Visit(0);
    ASSERT_TRUE(Pairs().Go(sizes));
    EXPECT_EQ(Sheet()->ActivePage()->ToUnitList()->currentText(), "52 ");
    EXPECT_EQ(Pairs().Recent().Pairs().size(), 4u);
}

}  // namespace
}  // namespace kestu::test
