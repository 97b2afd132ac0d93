// The Value box of a category page reading quantities such as "5 ft 3 in".
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QLineEdit>
#include <QTest>

#include "app/command_ids.h"
#include "app_fixture.h"
#include "database/category_page.h"
#include "gui_fixture.h"
#include "page/category_page_widget.h"
#include "platform/string_table.h"

namespace kestu::test {
namespace {

// A page of the test sheet, with the sheet's categories in the page context
// as the program gives them.
class ValueBoxQuantityTest : public GuiTest {
protected:
    void SetUp() override {
        GuiTest::SetUp();
        pages = TestCategories();
        context->pages = &pages;
    }

    CategoryPageWidget& Show(const std::string& name) {
        page.reset();
        for (const auto& category : pages)
            if (category->name == name) page = std::make_unique<CategoryPageWidget>(*category, *context);
        page->show();
        page->EnsureCreated();
        return *page;
    }
    void Enter(const QString& text) {
        page->ValueBox()->clear();
        QTest::keyClicks(page->ValueBox(), text);
        QTest::keyClick(page->ValueBox(), Qt::Key_Return);
    }
    std::string FirstAnswerLine() const {
        const std::string answers = page->AnswersText();
        return answers.substr(0, answers.find("\r\n"));
    }

    CategoryList pages;
    std::unique_ptr<CategoryPageWidget> page;
};

TEST_F(ValueBoxQuantityTest, AQuantityOfThePageConvertsWhateverTheFromUnit) {
    Show("Length");
    ASSERT_TRUE(Choose(page->ToSystemList(), "Imperial"));
    ASSERT_TRUE(Choose(page->ToUnitList(), "inch"));
    struct Case {
        const char* fromSystem;
        const char* fromUnit;
        const char* typed;
        const char* answer;
    };
    const Case cases[] = {
        {"Metric", "metre", "5 ft 3 in", "63 in"},
        {"Metric", "kilometre", "5 ft 3 in", "63 in"},
        {"Metric", "kilometre", "5 ft + 3 in", "63 in"},
        {"Imperial", "foot", "-1 m 20 in", "-59.370 078 74 in"},
        {"Imperial", "foot", "2 km", "78,740.157 48 in"},
        // A plain number is read as before, in the From unit.
        {"Imperial", "foot", "2", "24 in"},
        {"Imperial", "foot", "1,000", "12,000 in"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        ASSERT_TRUE(Choose(page->FromSystemList(), c.fromSystem));
        ASSERT_TRUE(Choose(page->FromUnitList(), c.fromUnit));
        Enter(QString::fromUtf8(c.typed));
        EXPECT_EQ(FirstAnswerLine(), c.answer);
        // The box keeps what was typed.
        EXPECT_EQ(page->ValueText(), c.typed);
    }
    EXPECT_TRUE(messages.messages.empty());
}

TEST_F(ValueBoxQuantityTest, AOneUnitQuantityConvertsThroughItsExpressions) {
    Show("Temperature");
    // The To side follows the From side's system here.
    ASSERT_TRUE(Choose(page->FromSystemList(), "Metric"));
    ASSERT_TRUE(Choose(page->FromUnitList(), "kelvin"));
    ASSERT_TRUE(Choose(page->ToUnitList(), "Celsius"));
    Enter("212 \xC2\xB0""F");
    EXPECT_EQ(FirstAnswerLine(), "100 \xC2\xB0""C");
    EXPECT_EQ(page->ValueText(), "212 \xC2\xB0""F");
    EXPECT_TRUE(messages.messages.empty());
}

TEST_F(ValueBoxQuantityTest, TheLocaleDecimalPointReadsInQuantities) {
    options.decimalPoint = ",";
    options.thousandsSeparator = ".";
    Show("Length");
    ASSERT_TRUE(Choose(page->ToSystemList(), "Imperial"));
    ASSERT_TRUE(Choose(page->ToUnitList(), "inch"));
    Enter("5,5 ft 1.000 in");
    EXPECT_EQ(FirstAnswerLine(), "1.066 in");
    EXPECT_TRUE(messages.messages.empty());
}

TEST_F(ValueBoxQuantityTest, OtherTextsAreStillInvalid) {
    Show("Length");
    ASSERT_TRUE(Choose(page->ToSystemList(), "Imperial"));
    ASSERT_TRUE(Choose(page->ToUnitList(), "inch"));
    // Refused numbers, units of other pages, units nobody knows, and a
    // quantity that is no sum of factors.
    for (const char* typed : {"1,5 ft", "1,5", "5 ft 3 kg", "5 ft 3 \xC2\xB0""C", "5 parsecs", "ft", "5 ft 3"}) {
        SCOPED_TRACE(typed);
        Enter(QString::fromUtf8(typed));
        ASSERT_EQ(messages.messages.size(), 1U);
        EXPECT_EQ(messages.messages[0].text, StringText(300));
        EXPECT_EQ(messages.messages[0].icon, MessageIcon::Stop);
        EXPECT_EQ(page->AnswersText(), "");
        EXPECT_EQ(page->ValueText(), typed);
        messages.messages.clear();
    }
}

TEST_F(ValueBoxQuantityTest, WithoutTheSheetTheBoxReadsPlainNumbersOnly) {
    context->pages = nullptr;
    Show("Length");
    Enter("5 ft 3 in");
    ASSERT_EQ(messages.messages.size(), 1U);
    EXPECT_EQ(messages.messages[0].text, StringText(300));
}

// The program gives its pages the sheet it loaded.
class ValueBoxInTheProgramTest : public AppTest {};

TEST_F(ValueBoxInTheProgramTest, TheLoadedSheetReadsQuantities) {
    WriteDatabase();
    WriteSettings();
    ASSERT_TRUE(Start());
    CategoryPageWidget* page = Sheet()->ActivePage();
    ASSERT_NE(page, nullptr);
    page->SetValueText("5 ft 3 in");
    Frame()->Action(command::convert)->trigger();
    // Length starts converting to feet.
    EXPECT_EQ(page->AnswersText().substr(0, 7), "5.25 ft");
    EXPECT_EQ(page->ValueText(), "5 ft 3 in");
    EXPECT_TRUE(messages.messages.empty());
}

}  // namespace
}  // namespace kestu::test
