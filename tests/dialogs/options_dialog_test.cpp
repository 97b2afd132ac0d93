// The Options dialog: its controls, the check of the digits and what an accepted dialog changes.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>

#include "app/command_ids.h"
#include "app/options_dialog.h"
#include "dialog_fixture.h"

namespace kestu::test {
namespace {

class OptionsDialogTest : public DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        dialog = std::make_unique<OptionsDialog>(messages, Frame());
        dialog->SetValues(app->settings);
        dialog->show();
        dialog->activateWindow();
        QApplication::processEvents();
    }
    void TearDown() override {
        dialog.reset();
        DialogTest::TearDown();
    }

    void SetDigits(const QString& text) { dialog->DigitsBox()->setText(text); }
    void Check(int control, bool on) { dialog->CheckBox(control)->setChecked(on); }
    // OK, then the settings taken over when the dialog closed.
    bool PressOk() {
        QTest::mouseClick(dialog->OkButton(), Qt::LeftButton);
        if (dialog->result() != QDialog::Accepted) return false;
        ApplyOptions(*app, *dialog);
        return true;
    }

    std::unique_ptr<OptionsDialog> dialog;
};

TEST_F(OptionsDialogTest, ShowsTheSevenSettingsWithTheirLabelsInTheirOrder) {
    EXPECT_EQ(dialog->windowTitle(), "Options");
    EXPECT_EQ(dialog->DigitsBox()->text(), QString::number(app->settings.significantDigits));
    auto* label = dialog->findChild<QLabel*>();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), "Significant &Digits:");
    EXPECT_EQ(label->buddy(), dialog->DigitsBox());
    // Top to bottom, with "Allow Editing" set apart below the others.
    const std::pair<int, const char*> boxes[] = {
        {603, "&Thousands Separators"}, {605, "Thousandths &Separators"},
        {601, "Show &Abbreviations"},   {602, "Show Alternative &Formats"},
        {607, "Show Infrequently Used &Prefixes"}, {606, "Allow &Editing"}};
    int previousBottom = dialog->DigitsBox()->geometry().bottom();
    int previousGap = 0;
    for (const auto& [control, text] : boxes) {
        QCheckBox* box = dialog->CheckBox(control);
        ASSERT_NE(box, nullptr) << control;
        EXPECT_EQ(box->text(), text);
        EXPECT_GT(box->geometry().top(), previousBottom) << text;
        const int gap = box->geometry().top() - previousBottom;
        if (control == 606) {
            EXPECT_GT(gap, previousGap) << "Allow Editing stands apart";
        }
        previousGap = gap;
        previousBottom = box->geometry().bottom();
    }
    // The buttons stand to the right of the fields.
    EXPECT_GT(dialog->OkButton()->geometry().left(), dialog->CheckBox(607)->geometry().right());
}

TEST_F(OptionsDialogTest, CurrencyOptionsAreTakenWithOk) {
    EXPECT_FALSE(dialog->CurrencyUpdateBox()->isChecked());
    EXPECT_EQ(dialog->CurrencyDaysBox()->value(), 7);
    EXPECT_FALSE(dialog->CurrencyDigitsBox()->isChecked());
    EXPECT_EQ(app->Format().useFixedDecimals, 1);
    dialog->CurrencyUpdateBox()->setChecked(true);
    dialog->CurrencyDaysBox()->setValue(30);
    dialog->CurrencyDigitsBox()->setChecked(true);
    ASSERT_TRUE(PressOk());
    EXPECT_EQ(app->settings.currencyUpdateAtStart, 1);
    EXPECT_EQ(app->settings.currencyUpdateDays, 30);
    EXPECT_EQ(app->settings.currencySignificantDigits, 1);
    EXPECT_EQ(app->Format().useFixedDecimals, 0);
}

TEST_F(OptionsDialogTest, DigitsMustBeAnIntegerFromTwoToFifty) {
    struct Case {
        const char* text;
        const char* refusal;  // nullptr when accepted
    };
    const char* range = "Please enter an integer between 2 and 50.";
    const char* integer = "Please enter an integer.";
    const Case cases[] = {
        {"1", range},    {"51", range},   {"-3", range},   {"0", range},   {"99999999999", integer},
        {"", integer},   {"ten", integer}, {"3.5", integer}, {"12a", integer}, {"+", integer},
        {"2", nullptr},  {"50", nullptr}, {" 12 ", nullptr}, {"+7", nullptr},
    };
    for (const Case& c : cases) {
        dialog->setResult(0);
        SetDigits(QString::fromUtf8(c.text));
        // A check box changed before OK is not taken when OK is refused.
        Check(603, !dialog->CheckBox(603)->isChecked());
        const AppSettings before = app->settings;
        dialog->accept();
        if (c.refusal != nullptr) {
            EXPECT_EQ(messages.Take(), std::vector<std::string>({c.refusal})) << c.text;
            EXPECT_EQ(dialog->result(), 0) << c.text;
            EXPECT_TRUE(dialog->isVisible()) << c.text;
            EXPECT_EQ(QApplication::focusWidget(), dialog->DigitsBox()) << c.text;
            AppSettings taken = before;
            dialog->GetValues(taken);
            EXPECT_EQ(taken.significantDigits, before.significantDigits) << c.text;
            EXPECT_EQ(taken.useThousandsSeparators, before.useThousandsSeparators) << c.text;
        } else {
            EXPECT_TRUE(messages.Take().empty()) << c.text;
            EXPECT_EQ(dialog->result(), QDialog::Accepted) << c.text;
            AppSettings taken = before;
            dialog->GetValues(taken);
            EXPECT_EQ(taken.significantDigits, QString::fromUtf8(c.text).trimmed().toInt()) << c.text;
            EXPECT_EQ(taken.useThousandsSeparators != 0, dialog->CheckBox(603)->isChecked()) << c.text;
            dialog->show();
        }
    }
}

TEST_F(OptionsDialogTest, PrefixOptionRebuildsTheCurrentListsAtOnce) {
    Sheet()->ActivatePage(storageTab);
    CategoryPageWidget* page = ActivePage();
    ASSERT_TRUE(Choose(page->ToSystemList(), "Rare"));
    page->ToSystemChanged();
    EXPECT_EQ(page->ToUnitList()->count(), 0);

    Check(607, true);
    ASSERT_TRUE(PressOk());
    EXPECT_EQ(app->settings.showPrefixes, 1);
    EXPECT_EQ(Entries(page->ToUnitList()), QStringList({"yottabyte"}));

    dialog->SetValues(app->settings);
    dialog->show();
    Check(607, false);
    ASSERT_TRUE(PressOk());
    EXPECT_EQ(app->settings.showPrefixes, 0);
    EXPECT_EQ(page->ToUnitList()->count(), 0);
}

TEST_F(OptionsDialogTest, FormatOptionReformatsTheAnswerAndLeavesTheListsAlone) {
    CategoryPageWidget* page = ActivePage();
    ASSERT_TRUE(Choose(page->FromSystemList(), "Metric"));
    page->FromSystemChanged();
    ASSERT_TRUE(Choose(page->FromUnitList(), "kilometre"));
    page->FromUnitChanged();
    ASSERT_TRUE(Choose(page->ToSystemList(), "Metric"));
    ASSERT_TRUE(Choose(page->ToUnitList(), "metre"));
    page->ToUnitChanged();
    page->SetValueText("2");
    page->Convert();
    const std::string answerBefore = page->AnswersText();
    ASSERT_NE(answerBefore.find("000"), std::string::npos) << answerBefore;
    ASSERT_NE(answerBefore.find(" m"), std::string::npos) << answerBefore;
    const QStringList fromEntries = Entries(page->FromUnitList());
    const QStringList toEntries = Entries(page->ToUnitList());
    const int fromIndex = page->FromUnitList()->currentIndex();
    const int toIndex = page->ToUnitList()->currentIndex();
    QSignalSpy fromReset(page->FromUnitList()->model(), &QAbstractItemModel::rowsRemoved);
    QSignalSpy toReset(page->ToUnitList()->model(), &QAbstractItemModel::rowsRemoved);

    Check(601, false);
    ASSERT_TRUE(PressOk());
    EXPECT_EQ(app->settings.showAbbreviations, 0);
    const std::string answerAfter = page->AnswersText();
    EXPECT_NE(answerAfter, answerBefore);
    EXPECT_NE(answerAfter.find("000"), std::string::npos) << answerAfter;
    EXPECT_EQ(answerAfter.find(" m"), std::string::npos) << answerAfter;
    EXPECT_EQ(fromReset.count(), 0);
    EXPECT_EQ(toReset.count(), 0);
    EXPECT_EQ(Entries(page->FromUnitList()), fromEntries);
    EXPECT_EQ(Entries(page->ToUnitList()), toEntries);
    EXPECT_EQ(page->FromUnitList()->currentIndex(), fromIndex);
    EXPECT_EQ(page->ToUnitList()->currentIndex(), toIndex);
}

TEST_F(OptionsDialogTest, AllowEditingEnablesAndGreysTheEditCommands) {
    Frame()->SetCategoriesEditor([] {});
    Frame()->SetUnitsEditor([] {});
    ASSERT_FALSE(Frame()->Action(command::categories)->isEnabled());
    Check(606, true);
    ASSERT_TRUE(PressOk());
    EXPECT_TRUE(Frame()->Action(command::categories)->isEnabled());
    EXPECT_TRUE(Frame()->Action(command::units)->isEnabled());
    dialog->SetValues(app->settings);
    dialog->show();
    Check(606, false);
    ASSERT_TRUE(PressOk());
    EXPECT_FALSE(Frame()->Action(command::categories)->isEnabled());
    EXPECT_FALSE(Frame()->Action(command::units)->isEnabled());
}

TEST_F(OptionsDialogTest, CommandCancelledChangesNothingAndOkTakesTheDigits) {
    dialog.reset();
    const AppSettings before = app->settings;
    auto seen = ExpectModal<OptionsDialog>([](OptionsDialog& shown) {
        shown.DigitsBox()->setText("7");
        shown.CheckBox(601)->setChecked(!shown.CheckBox(601)->isChecked());
        shown.reject();
    });
    Frame()->Action(command::options)->trigger();
    EXPECT_EQ(*seen, 1);
    EXPECT_EQ(app->settings.significantDigits, before.significantDigits);
    EXPECT_EQ(app->settings.showAbbreviations, before.showAbbreviations);

    seen = ExpectModal<OptionsDialog>([this](OptionsDialog& shown) {
        ExpectHelpTopic(shown.HelpButton(), "options.html");
        shown.DigitsBox()->setText("7");
        shown.accept();
    });
    Frame()->Action(command::options)->trigger();
    EXPECT_EQ(*seen, 1);
    EXPECT_EQ(app->settings.significantDigits, 7);
    EXPECT_EQ(app->Format().significantDigits, 7);
}

TEST_F(OptionsDialogTest, LanguageIsStoredOnlyWhenChangedAndShowsItsNativeName) {
    dialog.reset();
    QStringList choices;
    ProfileStore& profile = app->Profile();
    const auto languageKey = [&profile] {
        return profile.GetString(ConverterApp::languageSection, ConverterApp::languageKey, "<absent>");
    };
    // OK without touching the choice writes no key: the profile keeps
    // following the system's language.
    auto seen = ExpectModal<OptionsDialog>([&choices](OptionsDialog& shown) {
        for (int i = 0; i < shown.LanguageBox()->count(); ++i) choices << shown.LanguageBox()->itemText(i);
        EXPECT_EQ(shown.Language(), "");
        shown.accept();
    });
    Frame()->Action(command::options)->trigger();
    EXPECT_EQ(*seen, 1);
    EXPECT_EQ(choices, QStringList({"System default", "English", "Deutsch", "Español", "Français"}));
    EXPECT_EQ(languageKey(), "<absent>");

    seen = ExpectModal<OptionsDialog>([](OptionsDialog& shown) {
        shown.LanguageBox()->setCurrentIndex(shown.LanguageBox()->findText("Deutsch"));
        shown.accept();
    });
    Frame()->Action(command::options)->trigger();
    EXPECT_EQ(languageKey(), "de");
    // Cancel keeps it; the next dialog starts on it; "System default" empties it.
    seen = ExpectModal<OptionsDialog>([](OptionsDialog& shown) {
        EXPECT_EQ(shown.Language(), "de");
        shown.LanguageBox()->setCurrentIndex(shown.LanguageBox()->findText("Français"));
        shown.reject();
    });
    Frame()->Action(command::options)->trigger();
    EXPECT_EQ(languageKey(), "de");
    seen = ExpectModal<OptionsDialog>([](OptionsDialog& shown) {
        shown.LanguageBox()->setCurrentIndex(0);
        shown.accept();
    });
    Frame()->Action(command::options)->trigger();
    EXPECT_EQ(languageKey(), "");
    // The change waits for the next start.
    EXPECT_EQ(Frame()->Action(command::options)->text(), "&Options...");
}

}  // namespace
}  // namespace kestu::test
