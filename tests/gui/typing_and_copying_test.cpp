// Converting as the user types, swapping the units, copying answers.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTest>
#include <QToolButton>

#include "app/command_ids.h"
#include "app_fixture.h"
#include "page/category_page_widget.h"
#include "platform/string_table.h"

namespace kestu::test {
namespace {

class TypingTest : public StartedAppTest {
protected:
    void SetUp() override {
        StartedAppTest::SetUp();
        if (HasFatalFailure()) return;
        page = Sheet()->ActivePage();
        ASSERT_NE(page, nullptr);
        QApplication::setActiveWindow(Frame());
        ASSERT_TRUE(QTest::qWaitForWindowActive(Frame()));
        page->ValueBox()->setFocus();
    }

    void Type(const QString& text) {
        page->ValueBox()->selectAll();
        QTest::keyClick(page->ValueBox(), Qt::Key_Backspace);
        QTest::keyClicks(page->ValueBox(), text);
    }
    std::string FirstLine() const {
        const std::string answers = page->AnswersText();
        return answers.substr(0, answers.find("\r\n"));
    }
    // Keys as the keyboard sends them to the window: shortcuts first.
    void Press(int key, Qt::KeyboardModifiers modifiers) {
        QTest::keyClick(Frame()->windowHandle(), static_cast<Qt::Key>(key), modifiers);
    }

    CategoryPageWidget* page = nullptr;
};

TEST_F(TypingTest, TheAnswerFollowsEachKeyAndAnInvalidValueIsMarkedWithoutABox) {
    // Length starts converting metres to feet.
    Type("2");
    EXPECT_EQ(FirstLine(), "6.561 679 79 ft");
    Type("2.5");
    EXPECT_EQ(FirstLine(), "8.202 099 738 ft");
    EXPECT_FALSE(page->AnswersGreyed());

    // Half typed: the last answer stays, greyed; the mark comes after a pause.
    QTest::keyClicks(page->ValueBox(), "e");
    EXPECT_EQ(FirstLine(), "8.202 099 738 ft");
    EXPECT_TRUE(page->AnswersGreyed());
    EXPECT_FALSE(page->ValueShownInvalid());
    EXPECT_TRUE(QTest::qWaitFor([&] { return page->ValueShownInvalid(); }, 2000));
    EXPECT_EQ(page->ValueBox()->toolTip().toStdString(), StringText(300));
    EXPECT_NE(page->ValueBox()->palette().color(QPalette::Base),
              Frame()->palette().color(QPalette::Base));
    EXPECT_TRUE(messages.Take().empty());

    // Completing it takes the mark away at once.
    QTest::keyClicks(page->ValueBox(), "1");
    EXPECT_EQ(FirstLine(), "82.020 997 38 ft");
    EXPECT_FALSE(page->ValueShownInvalid());
    EXPECT_FALSE(page->AnswersGreyed());
    EXPECT_TRUE(page->ValueBox()->toolTip().isEmpty());

    // A change of unit converts too, and stays quiet for an invalid value.
    ASSERT_TRUE(Choose(page->ToUnitList(), "inch"));
    EXPECT_EQ(FirstLine(), "984.251 968 5 in");
    QTest::keyClicks(page->ValueBox(), "+");
    ASSERT_TRUE(Choose(page->ToUnitList(), "foot"));
    EXPECT_TRUE(messages.Take().empty());

    // Enter behaves as before: the message, then an empty Answers box.
    QTest::keyClick(page->ValueBox(), Qt::Key_Return);
    EXPECT_EQ(messages.Take(), std::vector<std::string>({StringText(300)}));
    EXPECT_EQ(page->AnswersText(), "");
    EXPECT_FALSE(page->ValueShownInvalid());
}

TEST_F(TypingTest, AQuantityWithItsUnitsIsConvertedAsTypedToo) {
    Type("5 ft 3 i");
    EXPECT_TRUE(messages.Take().empty());
    QTest::keyClicks(page->ValueBox(), "n");
    EXPECT_EQ(FirstLine(), "5.25 ft");
    EXPECT_FALSE(page->AnswersGreyed());
    EXPECT_EQ(page->ValueText(), "5 ft 3 in");
    EXPECT_TRUE(messages.Take().empty());
}

class TypingOffTest : public TypingTest {
protected:
    void SetUp() override {
        extraSettings = "[Options]\nConvert As You Type=0\n";
        TypingTest::SetUp();
    }
};

TEST_F(TypingOffTest, WithTheOptionOffOnlyEnterConverts) {
    const std::string before = page->AnswersText();
    Type("7");
    EXPECT_EQ(page->AnswersText(), before);
    QTest::keyClick(page->ValueBox(), Qt::Key_Return);
    EXPECT_EQ(FirstLine(), "22.965 879 27 ft");
}

TEST_F(TypingTest, SwapExchangesTheUnitsAndTheirSystemsByButtonAndKey) {
    Type("3");
    const QString fromSystem = page->FromSystemList()->currentText();
    const QString toSystem = page->ToSystemList()->currentText();
    page->SwapButton()->click();
    EXPECT_EQ(page->FromUnitList()->currentText(), "foot");
    EXPECT_EQ(page->ToUnitList()->currentText(), "metre");
    EXPECT_EQ(page->FromSystemList()->currentText(), toSystem);
    EXPECT_EQ(page->ToSystemList()->currentText(), fromSystem);
    EXPECT_EQ(page->ValueText(), "3");
    EXPECT_EQ(FirstLine(), "0.914 4 m");
    EXPECT_NE(page->SwapButton()->toolTip().indexOf("Ctrl+Shift+X"), -1) << page->SwapButton()->toolTip().toStdString();
    Press(Qt::Key_X, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(page->FromUnitList()->currentText(), "metre");
    EXPECT_EQ(FirstLine(), "9.842 519 685 ft");
    EXPECT_EQ(page->Category().fromUnitName, "metre");
    EXPECT_EQ(page->Category().toUnitName, "foot");
}

TEST_F(TypingTest, CopyTakesThePlainFirstAnswerAndCtrlCCopiesOnlyASelection) {
    Type("1234.5");
    // Grouped as shown (this locale has no thousands separator).
    ASSERT_EQ(FirstLine(), "4050.196 85 ft");
    QApplication::clipboard()->clear();
    page->CopyButton()->click();
    EXPECT_EQ(QApplication::clipboard()->text(), "4050.19685 ft");
    QApplication::clipboard()->clear();
    Press(Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), "4050.19685 ft");
    // The option copies it as shown.
    app->settings.copyAsShown = 1;
    page->CopyButton()->click();
    EXPECT_EQ(QApplication::clipboard()->text(), "4050.196 85 ft");
    app->settings.copyAsShown = 0;

    // Ctrl+C with selected text copies it; without, it is Convert!.
    QApplication::clipboard()->setText("untouched");
    page->ValueBox()->setSelection(0, 4);
    Press(Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), "1234");
    page->ValueBox()->deselect();
    page->ValueBox()->setText("10");
    Press(Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), "1234");
    EXPECT_EQ(FirstLine(), "32.808 398 95 ft");
    // Ctrl+A stays Show All, which the watchdog would catch as a dialog.
    bool showAll = false;
    onModal = [&](QWidget* modal) {
        if (AllowSplash(modal)) return true;
        showAll = true;
        modal->close();
        return true;
    };
    Press(Qt::Key_A, Qt::ControlModifier);
    EXPECT_TRUE(QTest::qWaitFor([&] { return showAll; }, 2000));
}

TEST_F(TypingTest, TheAnswersMenuCopiesEveryLine) {
    // With inches listed as a superunit of feet, an answer has a second line.
    Unit* foot = page->Category().FindUnit("foot", false);
    ASSERT_NE(foot, nullptr);
    foot->superunits = "inch";
    Type("1.6");
    QMenu* shown = nullptr;
    QTimer::singleShot(0, [&] {
        shown = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (shown == nullptr) return;
        for (QAction* action : shown->actions())
            if (action->text() == "Copy &All") action->trigger();
        shown->close();
    });
    emit page->AnswersBox()->customContextMenuRequested(QPoint(5, 5));
    EXPECT_TRUE(QTest::qWaitFor([&] { return shown != nullptr; }, 2000));
    QString expected = QString::fromStdString(page->AnswersText());
    expected.replace("\r\n", "\n");
    EXPECT_TRUE(expected.contains('\n')) << expected.toStdString();
    EXPECT_EQ(QApplication::clipboard()->text(), expected);
}

}  // namespace
}  // namespace kestu::test
