// The search field and the category drop-down, driven from the keyboard as a user would.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QClipboard>
#include <QLineEdit>
#include <QListWidget>
#include <QStandardItemModel>
#include <QTest>

#include "app/category_picker.h"
#include "app/program_arguments.h"
#include "app/search_field.h"
#include "app_fixture.h"
#include "page/category_page_widget.h"
#include "platform/qt/toolbar_images.h"

namespace kestu::test {
namespace {

class SearchFieldTest : public StartedAppTest {
protected:
    void SetUp() override {
        StartedAppTest::SetUp();
        if (HasFatalFailure()) return;
        QApplication::setActiveWindow(Frame());
        ASSERT_TRUE(QTest::qWaitForWindowActive(Frame()));
        Sheet()->ActivePage()->ValueBox()->setFocus();
    }

    SearchField* Search() const { return Frame()->Search(); }
    QLineEdit* Edit() const { return Search()->Edit(); }
    QStringList Rows() const {
        QStringList rows;
        for (int i = 0; i < Search()->List()->count(); ++i) rows << Search()->List()->item(i)->text();
        return rows;
    }
    void Press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(Frame()->windowHandle(), static_cast<Qt::Key>(key), modifiers);
    }
    void Ask(const QString& text) {
        Press(Qt::Key_K, Qt::ControlModifier);
        ASSERT_TRUE(Edit()->hasFocus());
        QTest::keyClicks(Edit(), text);
    }
};

TEST_F(SearchFieldTest, TypingListsMatchesBestFirstAndEnterGoesToTheUnit) {
    Ask("fahr");
    EXPECT_TRUE(Search()->List()->isVisible());
    EXPECT_EQ(Rows(), QStringList({"Fahrenheit  \xC2\xB0""F  \xE2\x80\x94 Temperature"}));
    QTest::keyClick(Edit(), Qt::Key_Return);
    CategoryPageWidget* page = Sheet()->ActivePage();
    EXPECT_EQ(page->Category().name, "Temperature");
    EXPECT_EQ(page->FromUnitList()->currentText(), "Fahrenheit");
    EXPECT_TRUE(QTest::qWaitFor([&] { return page->ValueBox()->hasFocus(); }, 2000));
    EXPECT_FALSE(Search()->List()->isVisible());
    EXPECT_EQ(Frame()->Picker()->currentText(), "Temperature");

    // By abbreviation, case ignored: the whole one first, then what holds
    // it, categories before units.
    Ask("M");
    ASSERT_GE(Rows().size(), 3);
    EXPECT_EQ(Rows()[0], "metre  m  \xE2\x80\x94 Length");
    EXPECT_EQ(Rows()[1], "Temperature (category)");
    QTest::keyClick(Edit(), Qt::Key_Escape);
    // Down moves to the next row; Alt+Enter makes it the To unit.
    Ask("KM");
    EXPECT_EQ(Rows(), QStringList({"kilometre  km  \xE2\x80\x94 Length"}));
    QTest::keyClick(Edit(), Qt::Key_Up);
    QTest::keyClick(Edit(), Qt::Key_Down);
    QTest::keyClick(Edit(), Qt::Key_Return, Qt::AltModifier);
    page = Sheet()->ActivePage();
    EXPECT_EQ(page->Category().name, "Length");
    EXPECT_EQ(page->ToUnitList()->currentText(), "kilometre");
    EXPECT_TRUE(messages.Take().empty());
}

TEST_F(SearchFieldTest, AQuestionIsAnsweredInTheFirstRowAndEnterSetsTheWholePage) {
    Ask("212 \xC2\xB0""F in \xC2\xB0""C");
    ASSERT_FALSE(Rows().isEmpty());
    EXPECT_EQ(Rows()[0], "212 Fahrenheit = 100 \xC2\xB0""C (Temperature)");
    // The preview leaves the page in view as it was.
    EXPECT_EQ(Sheet()->ActivePage()->Category().name, "Length");
    QTest::keyClick(Edit(), Qt::Key_Return);
    CategoryPageWidget* page = Sheet()->ActivePage();
    EXPECT_EQ(page->Category().name, "Temperature");
    EXPECT_EQ(page->FromUnitList()->currentText(), "Fahrenheit");
    EXPECT_EQ(page->ToUnitList()->currentText(), "Celsius");
    EXPECT_EQ(page->ValueText(), "212");
    EXPECT_EQ(page->AnswersText().substr(0, 7), "100 \xC2\xB0""C");
}

TEST_F(SearchFieldTest, AQuestionWithAMixedQuantityGoesToThePageWithTheQuantityAsTyped) {
    Ask("5 ft 3 in in m");
    ASSERT_FALSE(Rows().isEmpty());
    EXPECT_EQ(Rows()[0], "5 ft 3 in = 1.600 2 m (Length)");
    Sheet()->setCurrentIndex(2);
    Press(Qt::Key_K, Qt::ControlModifier);
    QTest::keyClick(Edit(), Qt::Key_Return);
    CategoryPageWidget* page = Sheet()->ActivePage();
    EXPECT_EQ(page->Category().name, "Length");
    EXPECT_EQ(page->FromUnitList()->currentText(), "foot");
    EXPECT_EQ(page->ToUnitList()->currentText(), "metre");
    EXPECT_EQ(page->ValueText(), "5 ft 3 in");
    EXPECT_EQ(page->AnswersText().substr(0, 9), "1.600 2 m");
    EXPECT_TRUE(messages.Take().empty());
}

TEST_F(SearchFieldTest, FractionsAreReadAndArithmeticIsNeverTakenForASum) {
    Ask("1/2 ft in m");
    ASSERT_FALSE(Rows().isEmpty());
    EXPECT_EQ(Rows()[0], "1/2 foot = 0.152 4 m (Length)");
    QTest::keyClick(Edit(), Qt::Key_Escape);
    // 2 m * 3 m is an area: no row may answer it as the 5 m of its terms.
    Ask("2 m * 3 m in km");
    for (const QString& row : Rows()) EXPECT_FALSE(row.contains(QStringLiteral(" = "))) << row.toStdString();
    QTest::keyClick(Edit(), Qt::Key_Escape);

    EXPECT_TRUE(messages.Take().empty());
}

TEST_F(SearchFieldTest, ConvertOptionOpensThePageOfTheQuestionAndCopyCopiesTheFirstAnswer) {
    // As a launcher starts the program: tovix --convert QUESTION --copy.
    const char* arguments[] = {"tovix", "--convert", "5 ft 3 in to m", "--copy"};
    const StartRequest request = ReadStartRequest(4, arguments);
    ASSERT_TRUE(request.convert);
    QApplication::clipboard()->clear();
    ASSERT_TRUE(Search()->OpenQuestion(QString::fromStdString(*request.convert), request.copy));
    CategoryPageWidget* page = Sheet()->ActivePage();
    EXPECT_EQ(page->Category().name, "Length");
    EXPECT_EQ(page->FromUnitList()->currentText(), "foot");
    EXPECT_EQ(page->ToUnitList()->currentText(), "metre");
    // 63 in at 0.0254 m each (NIST SP 811), copied as the Copy button copies it.
    EXPECT_EQ(QApplication::clipboard()->text(), "1.600 2 m");
    EXPECT_FALSE(Search()->List()->isVisible());

    // Without --copy the clipboard is left alone.
    Search()->OpenQuestion("212 \xC2\xB0""F in \xC2\xB0""C", false);
    EXPECT_EQ(Sheet()->ActivePage()->Category().name, "Temperature");
    EXPECT_EQ(Sheet()->ActivePage()->ValueText(), "212");
    EXPECT_EQ(QApplication::clipboard()->text(), "1.600 2 m");

    // A mixed answer, which no row shows: the page of its quantity, the
    // whole answer copied. 1.75 m is 68.897 637 795 in (1 in = 0.0254 m).
    ASSERT_TRUE(Search()->OpenQuestion("1.75 m ft;in", true));
    page = Sheet()->ActivePage();
    EXPECT_EQ(page->Category().name, "Length");
    EXPECT_EQ(page->ValueText(), "1.75 m");
    EXPECT_EQ(page->ToUnitList()->currentText(), "foot");
    EXPECT_EQ(QApplication::clipboard()->text(), "5 ft 8.897 637 795 in");
    QApplication::clipboard()->setText("1.600 2 m");

    // A text that asks nothing stays in the field with its list.
    EXPECT_FALSE(Search()->OpenQuestion("no such unit to m", true));
    EXPECT_EQ(Edit()->text(), "no such unit to m");
    EXPECT_EQ(QApplication::clipboard()->text(), "1.600 2 m");
    Search()->OpenSearch("fahr");
    EXPECT_TRUE(Edit()->hasFocus());
    EXPECT_EQ(Rows(), QStringList({"Fahrenheit  \xC2\xB0""F  \xE2\x80\x94 Temperature"}));
    EXPECT_TRUE(messages.Take().empty());
}

TEST_F(SearchFieldTest, NothingMatchingSaysSoAndOffersTheClosestNames) {
    Ask("kilometer");
    ASSERT_GE(Rows().size(), 2);
    EXPECT_EQ(Rows()[0], "Nothing matches \"kilometer\".");
    EXPECT_EQ(Rows()[1], "Did you mean: kilometre  km  \xE2\x80\x94 Length");
    // Enter takes the first row that leads somewhere: the suggestion.
    QTest::keyClick(Edit(), Qt::Key_Return);
    EXPECT_EQ(Sheet()->ActivePage()->FromUnitList()->currentText(), "kilometre");
}

TEST_F(SearchFieldTest, AQuestionThatFindsNothingOffersTheClosestNamesForEachUnknownWord) {
    // "ft" names a unit; "kilometer" and "fahrenheight" name nothing.
    Ask("3 ft to kilometer");
    ASSERT_GE(Rows().size(), 2);
    EXPECT_EQ(Rows()[0], "Nothing matches \"3 ft to kilometer\".");
    EXPECT_EQ(Rows()[1], "Did you mean: kilometre  km  \xE2\x80\x94 Length");
    EXPECT_EQ(Rows().size(), 2);
    Edit()->clear();
    Ask("350 fahrenheight to celsius");
    ASSERT_GE(Rows().size(), 2);
    EXPECT_TRUE(Rows().contains("Did you mean: Fahrenheit  \xC2\xB0""F  \xE2\x80\x94 Temperature")) << Rows().join('\n').toStdString();
}

TEST_F(SearchFieldTest, SlashStartsASearchOutsideTextBoxesAndEscapeLeaves) {
    CategoryPageWidget* page = Sheet()->ActivePage();
    // In the Value box "/" is text.
    page->ValueBox()->setFocus();
    page->ValueBox()->clear();
    QTest::keyClicks(page->ValueBox(), "1/");
    EXPECT_EQ(page->ValueText(), "1/");
    EXPECT_FALSE(Edit()->hasFocus());
    page->FromUnitList()->setFocus();
    QTest::keyClick(page->FromUnitList(), Qt::Key_Slash);
    EXPECT_TRUE(Edit()->hasFocus());
    EXPECT_TRUE(Edit()->text().isEmpty());
    QTest::keyClicks(Edit(), "rod");
    EXPECT_TRUE(Search()->List()->isVisible());
    QTest::keyClick(Edit(), Qt::Key_Escape);
    EXPECT_FALSE(Search()->List()->isVisible());
    EXPECT_TRUE(Edit()->text().isEmpty());
    EXPECT_TRUE(page->ValueBox()->hasFocus());
}

TEST_F(SearchFieldTest, TheCategoryDropDownGoesToTheChosenPageByTypeAhead) {
    CategoryPicker* picker = Frame()->Picker();
    ASSERT_EQ(picker->count(), Sheet()->PageCount());
    picker->setFocus();
    QTest::keyClicks(picker, "te");
    EXPECT_EQ(Sheet()->ActivePage()->Category().name, "Temperature");
    // After a pause the type-ahead starts afresh.
    QTest::qWait(QApplication::keyboardInputInterval() + 100);
    QTest::keyClicks(picker, "s");
    EXPECT_EQ(Sheet()->ActivePage()->Category().name, "Shirt Sizes");
}

TEST_F(SearchFieldTest, IngredientsComeLastInTheDropDownUnderAHeadingAndTheTabsKeepTheirOrder) {
    // Shirt Sizes stands in for an ingredient here.
    CategoryPicker picker(*Sheet(), Frame(), [](const CategoryPage& category) { return category.name == "Shirt Sizes"; });
    QStringList entries;
    for (int i = 0; i < picker.count(); ++i) entries << picker.itemText(i);
    EXPECT_EQ(entries.join('|'), "Length|Temperature|Cooking by weight|Shirt Sizes");
    EXPECT_EQ(Sheet()->tabText(1), "Shirt Sizes");
    EXPECT_EQ(picker.TabOfEntry(2), -1);
    EXPECT_EQ(picker.TabOfEntry(3), 1);
    EXPECT_EQ(picker.EntryOfTab(2), 1);
    EXPECT_EQ(picker.maxVisibleItems(), 20);
    // The heading cannot be chosen, by the list or by type-ahead.
    const auto* model = qobject_cast<const QStandardItemModel*>(picker.model());
    ASSERT_NE(model, nullptr);
    EXPECT_FALSE(model->item(2)->isEnabled());
    picker.setFocus();
    QTest::keyClicks(&picker, "c");
    EXPECT_NE(picker.currentIndex(), 2);
    QTest::qWait(QApplication::keyboardInputInterval() + 100);
    QTest::keyClicks(&picker, "sh");
    EXPECT_EQ(Sheet()->ActivePage()->Category().name, "Shirt Sizes");
    EXPECT_EQ(picker.currentText(), "Shirt Sizes");
}

TEST(ToolbarImages, DarkPalettesGetLightInk) {
    QPalette light;
    light.setColor(QPalette::Window, QColor(240, 240, 240));
    QPalette dark;
    dark.setColor(QPalette::Window, QColor(40, 40, 40));
    EXPECT_FALSE(IsDarkPalette(light));
    EXPECT_TRUE(IsDarkPalette(dark));
    // The factor image's "f" is navy ink: light on the dark palette.
    const auto inkLightness = [](const QIcon& icon) {
        const QImage image = icon.pixmap(QSize(16, 15)).toImage();
        int darkest = 255;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (qAlpha(image.pixel(x, y)) > 200) darkest = std::min(darkest, QColor(image.pixel(x, y)).lightness());
        return darkest;
    };
    EXPECT_LT(inkLightness(ToolbarImage("factor", light)), 80);
    EXPECT_GT(inkLightness(ToolbarImage("factor", dark)), 80);
    EXPECT_TRUE(ToolbarImage("no such image", dark).isNull());
}

}  // namespace
}  // namespace kestu::test
