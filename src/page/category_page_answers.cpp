// The page's Answers side: converting as the user types, swapping the units, copying answers, the fraction line, choosing the To unit.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <optional>
#include <string>
#include <vector>

#include "conversion/format_options.h"
#include "conversion/unit_converter.h"
#include "database/app_settings.h"
#include "database/category_page.h"
#include "page/category_page_widget.h"
#include "page/page_context.h"
#include "platform/message_capture.h"
#include "platform/message_display.h"
#include "platform/qt/qt_text.h"
#include "platform/string_table.h"
#include "quantity/category_metadata.h"
#include "quantity/fraction_answer.h"
#include "quantity/quantity_answer.h"

namespace kestu {
namespace {

constexpr int infrequentPrefixString = 302;

}  // namespace

bool CategoryPageWidget::LiveConversion() const {
    return context_.settings.convertAsYouType != 0 && context_.capture != nullptr;
}

void CategoryPageWidget::ConvertAfterChange() {
    const Unit* from = EntryUnit(fromUnit_, fromUnit_->currentIndex());
    if (LiveConversion() && from != nullptr && from->numeric != 0)
        ConvertAsTyped();
    else
        Convert();
}

void CategoryPageWidget::ValueEdited() {
    if (!LiveConversion()) return;
    // A named value is picked by its name on Enter: converting while the
    // name is half typed would replace the text being typed.
    const Unit* from = EntryUnit(fromUnit_, fromUnit_->currentIndex());
    if (from == nullptr || from->numeric == 0) return;
    ConvertAsTyped();
    AwaitSettling();
}

bool CategoryPageWidget::ConvertAsTyped() {
    if (!created_ || context_.capture == nullptr) return false;
    const Unit* from = EntryUnit(fromUnit_, fromUnit_->currentIndex());
    const Unit* to = EntryUnit(toUnit_, toUnit_->currentIndex());
    if (from == nullptr || to == nullptr || from->numeric == 0) return false;
    MessageCapture::Quiet quiet(*context_.capture);
    std::string answer;
    bool read = false;
    const std::string text = ValueText();
    // A quantity written with its units ("5 ft 3 in"), else a number.
    if (const PageQuantity typed = TypedQuantityAnswer(*from, *to, text, *context_.capture); typed.isQuantity) {
        read = typed.answer.has_value();
        if (read) answer = WithFractionLine(*typed.answer, *to);
    } else {
        read = context_.converter.SetInput(*from, text);
        if (read) answer = WithFractionLine(context_.converter.FormatQuantity(*to, false, true), *to);
    }
    read = read && quiet.Text().empty();
    if (read) {
        invalidTimer_->stop();
        ClearInvalid();
        SetAnswersGreyed(false);
        SetAnswersText(answer);
        return true;
    }
    invalidMessage_ = ToQString(quiet.Text());
    settleTimer_->stop();
    SetAnswersGreyed(true);
    if (invalidShown_)
        valueBox_->setToolTip(invalidMessage_);
    else
        invalidTimer_->start();
    return false;
}

void CategoryPageWidget::MarkInvalid() {
    invalidShown_ = true;
    // A tint of red over whatever base colour the palette has, so it reads
    // on light and dark palettes alike.
    QPalette tinted = valueBox_->palette();
    const QColor base = tinted.color(QPalette::Base);
    const QColor red(220, 30, 30);
    const auto mix = [](int a, int b) { return (a * 6 + b * 4) / 10; };
    tinted.setColor(QPalette::Base, QColor(mix(base.red(), red.red()), mix(base.green(), red.green()),
                                           mix(base.blue(), red.blue())));
    valueBox_->setPalette(tinted);
    valueBox_->setToolTip(invalidMessage_);
}

void CategoryPageWidget::ClearInvalid() {
    if (!invalidShown_) return;
    invalidShown_ = false;
    valueBox_->setPalette(QPalette());
    valueBox_->setToolTip(QString());
}

void CategoryPageWidget::SetAnswersGreyed(bool greyed) {
    if (greyed == answersGreyed_) return;
    answersGreyed_ = greyed;
    if (!greyed) {
        answersBox_->setPalette(QPalette());
        return;
    }
    QPalette palette = answersBox_->palette();
    palette.setColor(QPalette::Text, palette.color(QPalette::Disabled, QPalette::Text));
    answersBox_->setPalette(palette);
}

void CategoryPageWidget::SwapUnits() {
    if (!created_) return;
    RecordSelectionNames();
    std::swap(category_.fromSystemName, category_.toSystemName);
    std::swap(category_.fromUnitName, category_.toUnitName);
    const std::string value = ValueText();
    RefillListsByName();
    // The typed quantity stays and is now read in the other unit; a named
    // value was matched across by the lists themselves.
    const Unit* from = EntryUnit(fromUnit_, fromUnit_->currentIndex());
    if (from != nullptr && from->numeric != 0) {
        SetValueText(value);
        ConvertAfterChange();
    }
}

QString CategoryPageWidget::CopyText() {
    // A named value shows as its list entry, cut before the qualifier the
    // page already says ("EU 43.5 "); the blank left there is not copied.
    QString shown = ToQString(answers_);
    shown = shown.left(shown.indexOf(QStringLiteral("\r\n"))).trimmed();
    const Unit* from = EntryUnit(fromUnit_, fromUnit_->currentIndex());
    const Unit* to = EntryUnit(toUnit_, toUnit_->currentIndex());
    if (context_.settings.copyAsShown != 0 || context_.formatOptions == nullptr ||
        context_.capture == nullptr || from == nullptr || to == nullptr || to->numeric == 0 ||
        answersGreyed_ || shown.isEmpty())
        return shown;
    MessageCapture::Quiet quiet(*context_.capture);
    if (!context_.converter.SetInput(*from, ValueText())) return shown;
    FormatOptions& options = *context_.formatOptions;
    const FormatOptions saved = options;
    options.useThousandsSeparators = 0;
    options.useDecimalSeparators = 0;
    const std::string plain = context_.converter.FormatQuantity(*to, false, false);
    options = saved;
    if (!quiet.Text().empty() || plain.empty()) return shown;
    const QString text = ToQString(plain);
    return text.left(text.indexOf(QStringLiteral("\r\n")));
}

void CategoryPageWidget::CopyAnswer() {
    const QString text = CopyText();
    if (text.isEmpty()) return;
    QApplication::clipboard()->setText(text);
    Settle();
}

QLayout* CategoryPageWidget::BuildSwapColumn() {
    auto* button = new QToolButton(this);
    button->setObjectName(QStringLiteral("swapButton"));
    button->setText(QString(QChar(0x21C4)));
    button->setAutoRaise(true);
    auto* action = new QAction(this);
    action->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_X));
    action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    connect(action, &QAction::triggered, this, &CategoryPageWidget::SwapUnits);
    addAction(action);
    button->setToolTip(tr("Swap the From and To units (%1)").arg(action->shortcut().toString(QKeySequence::NativeText)));
    connect(button, &QToolButton::clicked, this, &CategoryPageWidget::SwapUnits);
    swapButton_ = button;
    auto* column = new QVBoxLayout;
    column->addStretch(1);
    column->addWidget(button);
    column->addStretch(1);
    return column;
}

QLayout* CategoryPageWidget::BuildAnswersRow() {
    auto* answersLabel = new QLabel(tr("Answers:"), this);
    answersLabel->setBuddy(answersBox_);
    auto* button = new QToolButton(this);
    button->setObjectName(QStringLiteral("copyButton"));
    button->setText(tr("Cop&y"));
    auto* action = new QAction(this);
    action->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
    action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    connect(action, &QAction::triggered, this, &CategoryPageWidget::CopyAnswer);
    addAction(action);
    button->setToolTip(tr("Copy the first answer (%1)").arg(action->shortcut().toString(QKeySequence::NativeText)));
    connect(button, &QToolButton::clicked, this, &CategoryPageWidget::CopyAnswer);
    copyButton_ = button;
    // The fraction of the fraction line, for the units that have one.
    fractionChoice_ = new QComboBox(this);
    fractionChoice_->setObjectName(QStringLiteral("fractionChoice"));
    for (int denominator = 2; denominator <= 128; denominator *= 2)
        fractionChoice_->addItem(QStringLiteral("1/%1").arg(denominator), QString::number(denominator));
    fractionChoice_->addItem(tr("Cook's"), QStringLiteral("cook"));
    fractionChoice_->setToolTip(tr("Fractions in the answer: the nearest 1/N, or the cook's eighths and thirds"));
    fractionChoice_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    fractionChoice_->hide();
    connect(fractionChoice_, &QComboBox::activated, this, &CategoryPageWidget::FractionChosen);
    auto* row = new QHBoxLayout;
    row->addWidget(answersLabel);
    row->addStretch(1);
    row->addWidget(fractionChoice_);
    row->addWidget(button);
    return row;
}

std::string CategoryPageWidget::WithFractionLine(const std::string& answer, const Unit& to) {
    ShowFractionChoice(&to);
    if (fractionChoice_->isHidden()) return answer;
    const CategoryMetadata* entry = context_.metadata->Find(category_.name);
    std::vector<const Unit*> units;
    for (const std::string& name : FractionUnitsFor(entry, to.GetName(0, false))) {
        const Unit* unit = units.empty() ? &to : category_.FindUnit(name, false);
        if (unit == nullptr) return answer;
        units.push_back(unit);
    }
    const std::optional<FractionChoice> choice = ReadFractionChoice(ToStdString(fractionChoice_->currentData().toString()));
    if (!choice) return answer;
    const std::optional<FractionAnswer> fraction =
        AnswerInFraction(context_.converter, category_, entry, units, *choice);
    if (!fraction) return answer;
    const std::size_t firstLineEnd = answer.find("\r\n");
    if (firstLineEnd == std::string::npos) return answer + "\r\n" + fraction->text;
    return answer.substr(0, firstLineEnd) + "\r\n" + fraction->text + answer.substr(firstLineEnd);
}

void CategoryPageWidget::ShowFractionChoice(const Unit* to) {
    const CategoryMetadata* entry =
        context_.metadata != nullptr ? context_.metadata->Find(category_.name) : nullptr;
    const bool shown = to != nullptr && to->numeric != 0 && !FractionUnitsFor(entry, to->GetName(0, false)).empty();
    if (shown) {
        const std::string& chosen = context_.chooseFraction ? context_.settings.answerFraction : fractionChoiceText_;
        const int index = fractionChoice_->findData(ToQString(chosen.empty() ? std::string("16") : chosen));
        fractionChoice_->setCurrentIndex(index >= 0 ? index : fractionChoice_->findData(QStringLiteral("16")));
    }
    // Hidden is what matters here: the page itself may not be shown yet.
    fractionChoice_->setVisible(shown);
}

void CategoryPageWidget::FractionChosen(int index) {
    const std::string chosen = ToStdString(fractionChoice_->itemData(index).toString());
    fractionChoiceText_ = chosen;
    if (context_.chooseFraction) context_.chooseFraction(chosen);
    ConvertAfterChange();
}

void CategoryPageWidget::ShowAnswersMenu(const QPoint& at) {
    QMenu* menu = answersBox_->createStandardContextMenu();
    // In this window Ctrl+A is Show All: the box's own Select All keeps
    // its place on the menu but shows no key that would not reach it.
    for (QAction* action : menu->actions()) {
        if (action->objectName() == QLatin1String("select-all") || action->shortcut() == QKeySequence::SelectAll) {
            action->setShortcut(QKeySequence());
            action->setText(action->text().section(QLatin1Char('\t'), 0, 0));
        }
    }
    menu->addSeparator();
    menu->addAction(tr("Copy &All"), this, [this] {
        QString all = ToQString(answers_);
        all.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        QApplication::clipboard()->setText(all);
    });
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(answersBox_->viewport()->mapToGlobal(at));
}

bool CategoryPageWidget::SelectToUnit(const Unit& unit) {
    EnsureCreated();
    if (unit.infrequentPrefix != 0 && context_.settings.showPrefixes == 0) {
        context_.messages.ShowMessage(StringText(infrequentPrefixString), MessageButtons::Ok,
                                      MessageIcon::None);
        return false;
    }
    // The entry of the unit's first name when the list has it, else any.
    const QString firstName = ToQString(unit.GetName(0, true));
    const auto selectIn = [&] {
        int found = -1;
        for (int j = 0; j < toUnit_->count(); ++j) {
            if (EntryUnit(toUnit_, j) == &unit && (found < 0 || toUnit_->itemText(j) == firstName)) found = j;
        }
        if (found < 0) return false;
        category_.toUnitIndex = found;
        Select(toUnit_, found);
        ToUnitChanged();
        RecordSelectionNames();
        return true;
    };
    if (selectIn()) return true;
    if (category_.systemsRelated != 0) {
        for (int i = 0; i < toSystem_->count(); ++i) {
            Select(toSystem_, i);
            category_.toUnitIndex = 0;
            ToSystemChanged();
            if (selectIn()) return true;
        }
        return false;
    }
    // One System/Group for both sides: keep the From unit where it can stay.
    const Unit* from = EntryUnit(fromUnit_, fromUnit_->currentIndex());
    for (int pass = 0; pass < 2; ++pass) {
        for (int i = 0; i < fromSystem_->count(); ++i) {
            Select(fromSystem_, i);
            FromSystemChanged();
            bool fromListed = false;
            for (int j = 0; j < fromUnit_->count() && from != nullptr && pass == 0; ++j) {
                if (EntryUnit(fromUnit_, j) == from) {
                    category_.fromUnitIndex = j;
                    Select(fromUnit_, j);
                    FromUnitChanged();
                    fromListed = true;
                }
            }
            if ((pass == 1 || fromListed) && selectIn()) return true;
        }
    }
    return false;
}

}  // namespace kestu
