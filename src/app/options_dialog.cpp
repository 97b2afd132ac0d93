// Lays out the Options dialog, checks its digits and applies the settings.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/options_dialog.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <optional>
#include <string>

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "app/converter_app.h"
#include "app/frame_c.h"
#include "app/help_topics.h"
#include "page/category_page_widget.h"
#include "page/category_sheet_widget.h"
#include "platform/message_display.h"
#include "platform/qt/dialog_layout.h"
#include "platform/qt/qt_text.h"
#include "platform/qt/ui_language.h"
#include "platform/string_table.h"

namespace kestu {
namespace {

// The platform's refusals of a field that must hold an integer.
constexpr int notIntegerMessage = 61712;
constexpr int outOfRangeMessage = 61714;

// The text as an integer: blanks around it, an optional sign and at least
// one digit; nothing when anything else is in it or it does not fit.
std::optional<int> ParseInteger(const std::string& text) {
    std::size_t start = text.find_first_not_of(" \t");
    if (start == std::string::npos) return std::nullopt;
    std::size_t end = text.find_last_not_of(" \t") + 1;
    const std::string body = text.substr(start, end - start);
    std::size_t digits = (body[0] == '+' || body[0] == '-') ? 1 : 0;
    if (digits >= body.size()) return std::nullopt;
    for (std::size_t i = digits; i < body.size(); ++i) {
        if (body[i] < '0' || body[i] > '9') return std::nullopt;
    }
    errno = 0;
    const long value = std::strtol(body.c_str(), nullptr, 10);
    if (errno == ERANGE || value < INT_MIN || value > INT_MAX) return std::nullopt;
    return static_cast<int>(value);
}

std::int32_t Flag(const QCheckBox* box) { return box->isChecked() ? 1 : 0; }

}  // namespace

OptionsDialog::OptionsDialog(MessageDisplay& messages, QWidget* parent)
    : QDialog(parent), messages_(messages) {
    setObjectName(QStringLiteral("OptionsDialog"));
    setWindowTitle(tr("Options"));

    QLabel* digitsLabel = MakeDigitsField();
    MakeDisplayBoxes();
    MakeCurrencyFields();
    QLabel* fractionLabel = MakeFractionList();
    QLabel* nationalFormsLabel = MakeNationalFormsList();
    const auto [languageLabel, languageNote] = MakeLanguageList();

    const DialogButtons dialogButtons = MakeDialogButtons(*this);
    ok_ = dialogButtons.ok;
    QPushButton* cancel = dialogButtons.cancel;
    help_ = dialogButtons.help;

    LayOutBesideButtons(*this, LayOutFields(digitsLabel, fractionLabel, nationalFormsLabel, languageLabel, languageNote),
                        {ok_, cancel, help_}, 12);

    connect(ok_, &QPushButton::clicked, this, &OptionsDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

// The significant digits' box and its label.
QLabel* OptionsDialog::MakeDigitsField() {
    digits_ = new QLineEdit(this);
    digits_->setObjectName(QStringLiteral("edit604"));
    digits_->setFixedWidth(digits_->fontMetrics().horizontalAdvance(QStringLiteral("00000")) + 12);
    auto* digitsLabel = new QLabel(tr("Significant &Digits:"), this);
    digitsLabel->setBuddy(digits_);
    return digitsLabel;
}

// The display and editing flags, named after their control numbers, and
// the history's box.
void OptionsDialog::MakeDisplayBoxes() {
    auto makeBox = [this](const QString& label, int control) {
        auto* box = new QCheckBox(label, this);
        box->setObjectName(QStringLiteral("check%1").arg(control));
        return box;
    };
    thousands_ = makeBox(tr("&Thousands Separators"), 603);
    thousandths_ = makeBox(tr("Thousandths &Separators"), 605);
    abbreviations_ = makeBox(tr("Show &Abbreviations"), 601);
    alternatives_ = makeBox(tr("Show Alternative &Formats"), 602);
    prefixes_ = makeBox(tr("Show Infrequently Used &Prefixes"), 607);
    editing_ = makeBox(tr("Allow &Editing"), 606);
    asYouType_ = makeBox(tr("Con&vert as You Type"), 608);
    copyAsShown_ = makeBox(tr("&Copy Answers as Shown"), 609);
    keepHistory_ = new QCheckBox(tr("&Keep a history of conversions"), this);
    keepHistory_->setObjectName(QStringLiteral("keepHistory"));
}

// The currency rates' update at start-up, its age in days, and the
// currency amounts' digits.
void OptionsDialog::MakeCurrencyFields() {
    currencyUpdate_ = new QCheckBox(tr("&Update currency rates at start-up when older than"), this);
    currencyUpdate_->setObjectName(QStringLiteral("currencyUpdate"));
    currencyDays_ = new QSpinBox(this);
    currencyDays_->setObjectName(QStringLiteral("currencyDays"));
    currencyDays_->setRange(1, 365);
    // The unit after the number takes the plural form of the language for
    // that number ("1 Tag", "7 Tage"): the spin box shows the number, its
    // suffix is the rest of the text.
    const auto showDaysUnit = [this](int days) {
        const QString text = tr("%n days", "the number of days after which the rates are updated", days);
        const QString number = QString::number(days);
        const qsizetype at = text.indexOf(number);
        currencyDays_->setSuffix(at < 0 ? QStringLiteral(" ") + text : text.mid(at + number.size()));
    };
    connect(currencyDays_, &QSpinBox::valueChanged, this, showDaysUnit);
    showDaysUnit(currencyDays_->value());
    currencyDigits_ = new QCheckBox(tr("Currency amounts with the significant di&gits"), this);
    currencyDigits_->setObjectName(QStringLiteral("currencyDigits"));
}

// The list of fractions answers may be shown in, and its label.
QLabel* OptionsDialog::MakeFractionList() {
    fraction_ = new QComboBox(this);
    fraction_->setObjectName(QStringLiteral("fractionList"));
    for (int denominator = 2; denominator <= 128; denominator *= 2)
        fraction_->addItem(QStringLiteral("1/%1").arg(denominator), QString::number(denominator));
    fraction_->addItem(tr("Cook's fractions (eighths and thirds)"), QStringLiteral("cook"));
    auto* fractionLabel = new QLabel(tr("Fractions in a&nswers:"), this);
    fractionLabel->setBuddy(fraction_);
    return fractionLabel;
}

// The list of the forms a bare "gallon", "cup" or "ton" takes in typed
// quantities and questions, with its label.
QLabel* OptionsDialog::MakeNationalFormsList() {
    nationalForms_ = new QComboBox(this);
    nationalForms_->setObjectName(QStringLiteral("nationalFormsList"));
    nationalForms_->addItem(tr("U.S."), QStringLiteral("us"));
    nationalForms_->addItem(tr("British"), QStringLiteral("uk"));
    nationalForms_->addItem(tr("metric"), QStringLiteral("metric"));
    nationalForms_->addItem(tr("as the system says"), QStringLiteral("system"));
    auto* nationalFormsLabel = new QLabel(tr("Units &with national forms:"), this);
    nationalFormsLabel->setBuddy(nationalForms_);
    return nationalFormsLabel;
}

// The list of languages, with its label and the note below it.
std::pair<QLabel*, QLabel*> OptionsDialog::MakeLanguageList() {
    language_ = new QComboBox(this);
    language_->setObjectName(QStringLiteral("languageList"));
    language_->addItem(tr("System default"), QString());
    for (const UiLanguage& language : UiLanguages())
        language_->addItem(QString::fromUtf8(language.nativeName), QString::fromLatin1(language.code));
    auto* languageLabel = new QLabel(tr("&Language:"), this);
    languageLabel->setBuddy(language_);
    auto* languageNote = new QLabel(tr("Used from the next start."), this);
    languageNote->setObjectName(QStringLiteral("languageNote"));
    return {languageLabel, languageNote};
}

// The fields top to bottom, in groups set apart by spacing.
QLayout* OptionsDialog::LayOutFields(QLabel* digitsLabel, QLabel* fractionLabel, QLabel* nationalFormsLabel,
                                      QLabel* languageLabel,
                                     QLabel* languageNote) {
    auto* digitsRow = new QHBoxLayout;
    digitsRow->addWidget(digitsLabel);
    digitsRow->addWidget(digits_);
    digitsRow->addStretch(1);
    auto* fields = new QVBoxLayout;
    fields->addLayout(digitsRow);
    fields->addSpacing(6);
    for (QCheckBox* box : {thousands_, thousandths_, abbreviations_, alternatives_, prefixes_})
        fields->addWidget(box);
    fields->addSpacing(12);
    fields->addWidget(asYouType_);
    fields->addWidget(copyAsShown_);
    fields->addWidget(keepHistory_);
    auto* fractionRow = new QHBoxLayout;
    fractionRow->addWidget(fractionLabel);
    fractionRow->addWidget(fraction_);
    fractionRow->addStretch(1);
    fields->addLayout(fractionRow);
    auto* nationalFormsRow = new QHBoxLayout;
    nationalFormsRow->addWidget(nationalFormsLabel);
    nationalFormsRow->addWidget(nationalForms_);
    nationalFormsRow->addStretch(1);
    fields->addLayout(nationalFormsRow);
    // "Allow Editing" stands apart from the display options.
    fields->addSpacing(12);
    fields->addWidget(editing_);
    fields->addSpacing(12);
    auto* updateRow = new QHBoxLayout;
    updateRow->addWidget(currencyUpdate_);
    updateRow->addWidget(currencyDays_);
    updateRow->addStretch(1);
    fields->addLayout(updateRow);
    fields->addWidget(currencyDigits_);
    fields->addSpacing(12);
    auto* languageRow = new QHBoxLayout;
    languageRow->addWidget(languageLabel);
    languageRow->addWidget(language_);
    languageRow->addStretch(1);
    fields->addLayout(languageRow);
    fields->addWidget(languageNote);
    fields->addStretch(1);
    return fields;
}

QCheckBox* OptionsDialog::CheckBox(int control) const {
    switch (control) {
    case 601: return abbreviations_;
    case 602: return alternatives_;
    case 603: return thousands_;
    case 605: return thousandths_;
    case 606: return editing_;
    case 607: return prefixes_;
    case 608: return asYouType_;
    case 609: return copyAsShown_;
    default: return nullptr;
    }
}

void OptionsDialog::SetValues(const AppSettings& settings) {
    values_ = settings;
    digits_->setText(QString::number(settings.significantDigits));
    abbreviations_->setChecked(settings.showAbbreviations != 0);
    alternatives_->setChecked(settings.showAlternativeFormat != 0);
    thousands_->setChecked(settings.useThousandsSeparators != 0);
    thousandths_->setChecked(settings.useDecimalSeparators != 0);
    editing_->setChecked(settings.allowEditing != 0);
    prefixes_->setChecked(settings.showPrefixes != 0);
    asYouType_->setChecked(settings.convertAsYouType != 0);
    copyAsShown_->setChecked(settings.copyAsShown != 0);
    const int fraction = fraction_->findData(QString::fromStdString(settings.answerFraction));
    fraction_->setCurrentIndex(fraction >= 0 ? fraction : fraction_->findData(QStringLiteral("16")));
    const int forms = nationalForms_->findData(QString::fromStdString(settings.nationalForms));
    nationalForms_->setCurrentIndex(forms >= 0 ? forms : nationalForms_->findData(QStringLiteral("system")));
    keepHistory_->setChecked(settings.keepHistory != 0);
    currencyUpdate_->setChecked(settings.currencyUpdateAtStart != 0);
    currencyDays_->setValue(settings.currencyUpdateDays);
    currencyDigits_->setChecked(settings.currencySignificantDigits != 0);
}

void OptionsDialog::SetLanguage(const QString& code) {
    const int index = language_->findData(code);
    language_->setCurrentIndex(index >= 0 ? index : 0);
}

QString OptionsDialog::Language() const { return language_->currentData().toString(); }

void OptionsDialog::GetValues(AppSettings& settings) const {
    settings.significantDigits = values_.significantDigits;
    settings.showAbbreviations = values_.showAbbreviations;
    settings.showAlternativeFormat = values_.showAlternativeFormat;
    settings.useThousandsSeparators = values_.useThousandsSeparators;
    settings.useDecimalSeparators = values_.useDecimalSeparators;
    settings.allowEditing = values_.allowEditing;
    settings.showPrefixes = values_.showPrefixes;
    settings.convertAsYouType = values_.convertAsYouType;
    settings.copyAsShown = values_.copyAsShown;
    settings.answerFraction = values_.answerFraction;
    settings.nationalForms = values_.nationalForms;
    settings.keepHistory = values_.keepHistory;
    settings.currencyUpdateAtStart = values_.currencyUpdateAtStart;
    settings.currencyUpdateDays = values_.currencyUpdateDays;
    settings.currencySignificantDigits = values_.currencySignificantDigits;
}

void OptionsDialog::accept() {
    // The digits come first; a refusal leaves every value as it was.
    const std::optional<int> digits = ParseInteger(ToStdString(digits_->text()));
    std::string refusal;
    if (!digits) {
        refusal = StringText(notIntegerMessage);
    } else if (*digits < minimumDigits || *digits > maximumDigits) {
        refusal = FillFirst(FillFirst(StringText(outOfRangeMessage), "%1", std::to_string(minimumDigits)), "%2",
                            std::to_string(maximumDigits));
    }
    if (!refusal.empty()) {
        messages_.ShowMessage(refusal, MessageButtons::Ok, MessageIcon::None);
        digits_->setFocus();
        digits_->selectAll();
        return;
    }
    values_.significantDigits = *digits;
    values_.showAbbreviations = Flag(abbreviations_);
    values_.showAlternativeFormat = Flag(alternatives_);
    values_.useThousandsSeparators = Flag(thousands_);
    values_.useDecimalSeparators = Flag(thousandths_);
    values_.allowEditing = Flag(editing_);
    values_.showPrefixes = Flag(prefixes_);
    values_.convertAsYouType = Flag(asYouType_);
    values_.copyAsShown = Flag(copyAsShown_);
    values_.answerFraction = fraction_->currentData().toString().toStdString();
    values_.nationalForms = nationalForms_->currentData().toString().toStdString();
    values_.keepHistory = Flag(keepHistory_);
    values_.currencyUpdateAtStart = Flag(currencyUpdate_);
    values_.currencyUpdateDays = currencyDays_->value();
    values_.currencySignificantDigits = Flag(currencyDigits_);
    QDialog::accept();
}

void ApplyOptions(ConverterApp& app, const OptionsDialog& dialog) {
    const bool prefixesBefore = app.settings.showPrefixes != 0;
    dialog.GetValues(app.settings);
    app.ApplyFormatSettings();
    frame_c* frame = app.MainWindow();
    if (frame == nullptr) return;
    if (CategorySheetWidget* sheet = frame->Sheet()) {
        if ((app.settings.showPrefixes != 0) != prefixesBefore) {
            if (CategoryPageWidget* page = sheet->ActivePage()) page->Refresh();
        }
        sheet->ConvertActivePage();
    }
    frame->UpdateCommandStates();
}

void RunOptionsCommand(ConverterApp& app, MessageDisplay& messages) {
    OptionsDialog dialog(messages, app.MainWindow());
    app.Help().ConnectHelpButton(dialog.HelpButton(), helpContexts::DialogContext(OptionsDialog::templateId));
    dialog.SetValues(app.settings);
    ProfileStore& profile = app.Profile();
    const std::string language = profile.GetString(ConverterApp::languageSection, ConverterApp::languageKey, "");
    dialog.SetLanguage(ToQString(language));
    if (dialog.exec() != QDialog::Accepted) return;
    ApplyOptions(app, dialog);
    // Written only when changed, so that a profile without the key keeps
    // following the system.
    const std::string chosen = ToStdString(dialog.Language());
    if (chosen != language) profile.WriteString(ConverterApp::languageSection, ConverterApp::languageKey, chosen);
}

}  // namespace kestu
