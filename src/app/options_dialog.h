// The Options dialog: the significant digits and the six display and editing flags.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <utility>

#include <QDialog>

#include "database/app_settings.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLayout;
class QLineEdit;
class QSpinBox;
class QPushButton;

namespace kestu {

class ConverterApp;
class MessageDisplay;

// Shows the seven settings the user may change. OK takes the digits first
// and refuses a text that is not an integer from 2 to 50, keeping the
// dialog open with the focus on the digits; the check boxes are taken only
// after the digits passed.
class OptionsDialog : public QDialog {
    Q_OBJECT
public:
    explicit OptionsDialog(MessageDisplay& messages, QWidget* parent = nullptr);

    // Copies the seven settings into the controls.
    void SetValues(const AppSettings& settings);
    // Copies the seven values taken by the last accepted OK into `settings`;
    // its other fields stay as they are.
    void GetValues(AppSettings& settings) const;

    // OK: takes and checks the values, and closes only when they pass.
    void accept() override;

    QLineEdit* DigitsBox() const { return digits_; }
    // Check box `control` (601 to 603, 605 to 609), or nullptr.
    QCheckBox* CheckBox(int control) const;
    // The currency options: update at start-up, after how many days, and
    // currency amounts with the significant digits.
    QCheckBox* CurrencyUpdateBox() const { return currencyUpdate_; }
    QSpinBox* CurrencyDaysBox() const { return currencyDays_; }
    QCheckBox* CurrencyDigitsBox() const { return currencyDigits_; }
    QCheckBox* KeepHistoryBox() const { return keepHistory_; }
    QPushButton* HelpButton() const { return help_; }
    QPushButton* OkButton() const { return ok_; }

    // The language choice: a code of UiLanguages, or empty for the system's.
    // Kept apart from AppSettings: it is read once, before the first window,
    // and takes effect at the next start.
    void SetLanguage(const QString& code);
    QString Language() const;
    QComboBox* LanguageBox() const { return language_; }

    // The dialog's template number, which numbers its help topic.
    static constexpr int templateId = 600;

    static constexpr int minimumDigits = 2;
    static constexpr int maximumDigits = 50;

private:
    // The controls, made in the order the focus moves through them.
    QLabel* MakeDigitsField();
    void MakeDisplayBoxes();
    void MakeCurrencyFields();
    QLabel* MakeFractionList();
    QLabel* MakeNationalFormsList();
    std::pair<QLabel*, QLabel*> MakeLanguageList();
    QLayout* LayOutFields(QLabel* digitsLabel, QLabel* fractionLabel, QLabel* nationalFormsLabel,
                          QLabel* languageLabel,
                          QLabel* languageNote);

    MessageDisplay& messages_;
    AppSettings values_;
    QLineEdit* digits_ = nullptr;
    QCheckBox* abbreviations_ = nullptr;
    QCheckBox* alternatives_ = nullptr;
    QCheckBox* thousands_ = nullptr;
    QCheckBox* thousandths_ = nullptr;
    QCheckBox* editing_ = nullptr;
    QCheckBox* prefixes_ = nullptr;
    QCheckBox* asYouType_ = nullptr;
    QCheckBox* copyAsShown_ = nullptr;
    QComboBox* fraction_ = nullptr;  // the fraction of the Answers box's fraction line
    QComboBox* nationalForms_ = nullptr;  // the region of bare names of national forms
    QCheckBox* keepHistory_ = nullptr;
    QComboBox* language_ = nullptr;
    QCheckBox* currencyUpdate_ = nullptr;
    QSpinBox* currencyDays_ = nullptr;
    QCheckBox* currencyDigits_ = nullptr;
    QPushButton* help_ = nullptr;
    QPushButton* ok_ = nullptr;
};

// The result of an accepted Options dialog: the settings taken over, the
// current page's lists rebuilt when "Show Infrequently Used Prefixes"
// changed, the current answer shown in the new format, and the Edit
// commands enabled or greyed after "Allow Editing".
void ApplyOptions(ConverterApp& app, const OptionsDialog& dialog);

// The Options command of the main window: the dialog run modally and, after
// OK, ApplyOptions.
void RunOptionsCommand(ConverterApp& app, MessageDisplay& messages);

}  // namespace kestu
