// Builds the category page and carries out its list and conversion handlers.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "page/category_page_widget.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QMenu>
#include <QTimer>
#include <QToolButton>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextLayout>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "conversion/input_number.h"
#include "conversion/named_values.h"
#include "conversion/unit_converter.h"
#include "database/app_settings.h"
#include "database/category_page.h"
#include "database/starting_units.h"
#include "database/text_operations.h"
#include "conversion/format_options.h"
#include "page/category_texts.h"
#include "page/page_context.h"
#include "platform/message_capture.h"
#include "platform/message_display.h"
#include "platform/qt/icon_library.h"
#include "platform/qt/list_collator.h"
#include "platform/qt/qt_text.h"
#include "platform/string_table.h"
#include "quantity/quantity_answer.h"
#include "quantity/quantity_arithmetic.h"
#include "quantity/unit_name_translations.h"
#include "quantity/named_value_pair.h"
#include "quantity/unit_resolver.h"
#include "page/unit_texts.h"

namespace kestu {
namespace {

constexpr int infrequentPrefixString = 302;
constexpr int iconSize = 32;
// The lines a unit's description shows at least.
constexpr int descriptionLines = 3;

// The description line's font: Arial (or the nearest sans-serif face) bold
// italic, sized so that its line is 25 pixels high.
QFont DescriptionFont() {
    QFont font(QStringLiteral("Arial"));
    font.setStyleHint(QFont::SansSerif, QFont::PreferDefault);
    font.setBold(true);
    font.setItalic(true);
    font.setPixelSize(25);
    const int height = QFontMetrics(font).height();
    if (height > 25) font.setPixelSize(std::max(8, 25 * 25 / height));
    return font;
}

// The description line: one line, never wrapped. A description wider than
// the page ends in an ellipsis instead of being cut off at both sides, and
// its tool tip shows it whole.
class DescriptionLabel : public QLabel {
public:
    explicit DescriptionLabel(QWidget* parent) : QLabel(parent) {}

    void SetDescription(const QString& text) {
        setText(text);
        // A label not on the screen yet has no width of its own: it is
        // measured when shown.
        if (isVisible()) UpdateToolTip();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setFont(font());
        painter.setPen(palette().color(QPalette::WindowText));
        painter.drawText(contentsRect(), static_cast<int>(alignment()) | Qt::TextSingleLine, Shown());
    }
    void resizeEvent(QResizeEvent* event) override {
        QLabel::resizeEvent(event);
        if (isVisible()) UpdateToolTip();
    }
    void showEvent(QShowEvent* event) override {
        QLabel::showEvent(event);
        UpdateToolTip();
    }

private:
    // The text as it fits, worked out again only when the text, the width
    // or the letters changed: cutting a long description to the width
    // measures it, and a page paints far more often than that changes.
    const QString& Shown() const {
        const int width = contentsRect().width();
        if (width != shownWidth_ || text() != shownFrom_ || font() != shownFont_) {
            shownWidth_ = width;
            shownFrom_ = text();
            shownFont_ = font();
            shown_ = fontMetrics().elidedText(shownFrom_, Qt::ElideRight, width);
        }
        return shown_;
    }
    void UpdateToolTip() { setToolTip(Shown() == text() ? QString() : text()); }

    mutable int shownWidth_ = -1;
    mutable QString shownFrom_;
    mutable QFont shownFont_;
    mutable QString shown_;
};

// The stored name of a list entry shown in another language.
constexpr int storedNameRole = Qt::UserRole + 1;

// A unit's description: read-only text that shows whole lines only, at
// any height and scale. The room below the last whole line is left blank
// inside the frame, and a text that does not fit shows whole in the tool
// tip (and can still be scrolled).
class DescriptionBox : public QPlainTextEdit {
public:
    explicit DescriptionBox(QWidget* parent) : QPlainTextEdit(parent) {
        setBackgroundRole(QPalette::Base);
        setAutoFillBackground(true);
        connect(verticalScrollBar(), &QScrollBar::rangeChanged, this, [this] { SnapToLines(); });
    }

    // The height that shows `lines` whole lines.
    int HeightFor(int lines) const {
        return static_cast<int>(std::ceil(LineHeight() * lines + 2 * document()->documentMargin())) + 2 * frameWidth();
    }

protected:
    // Leaves the room below the last whole line out of the view.
    void SnapToLines() {
        const int room = height() - 2 * frameWidth();
        const qreal margin = document()->documentMargin();
        const qreal line = LineHeight();
        const int lines = std::max(1, static_cast<int>(std::floor((room - 2 * margin) / line)));
        // The view ends right under the last whole line: a line after it
        // would show its top in the margin below.
        const int shown = static_cast<int>(std::ceil(margin + line * lines));
        const int below = std::max(0, room - shown);
        if (viewportMargins().bottom() != below) setViewportMargins(0, 0, 0, below);
        UpdateToolTip();
    }

    // The height of one line as the text is laid out; the font's line
    // spacing until there is a line to measure.
    qreal LineHeight() const {
        const QTextLayout* layout = document()->firstBlock().layout();
        if (layout != nullptr && layout->lineCount() > 0 && layout->lineAt(0).height() > 0) return layout->lineAt(0).height();
        return QFontMetricsF(font()).lineSpacing();
    }

protected:
    void resizeEvent(QResizeEvent* event) override {
        QPlainTextEdit::resizeEvent(event);
        SnapToLines();
    }

private:
    void UpdateToolTip() { setToolTip(verticalScrollBar()->maximum() > 0 ? toPlainText() : QString()); }
};

}  // namespace

CategoryPageWidget::CategoryPageWidget(CategoryPage& category, PageContext& context,
                                       QWidget* parent)
    : QWidget(parent), category_(category), context_(context) {}

const Unit* CategoryPageWidget::EntryUnit(const QComboBox* list, int index) {
    if (list == nullptr || index < 0 || index >= list->count()) return nullptr;
    return reinterpret_cast<const Unit*>(list->itemData(index).value<quintptr>());
}

std::string CategoryPageWidget::StoredEntryName(const QComboBox* list) {
    if (list == nullptr || list->currentIndex() < 0) return {};
    const QVariant stored = list->currentData(storedNameRole);
    // No blank of the list's layout ends a stored name.
    return ToStdString((stored.isValid() ? stored.toString() : list->currentText()).trimmed());
}

std::string CategoryPageWidget::EntryName(const QComboBox* list, int index) {
    const Unit* unit = EntryUnit(list, index);
    if (unit == nullptr) return {};
    // The stored name of an entry shown in another language.
    const QVariant stored = list->itemData(index, storedNameRole);
    const std::string shown = ToStdString(stored.isValid() ? stored.toString() : list->itemText(index));
    for (int i = 0; i < unit->GetNameCount(); ++i)
        if (unit->GetName(i, true) == shown) return unit->GetName(i, false);
    return unit->GetName(0, false);
}

void CategoryPageWidget::Select(QComboBox* list, int index) {
    const QSignalBlocker blocker(list);
    list->setCurrentIndex(index >= 0 && index < list->count() ? index : -1);
}

// The header row: the category's icon, its description and the page icon.
QLayout* CategoryPageWidget::BuildHeaderRow() {
    categoryIcon_ = new QLabel(this);
    categoryIcon_->setObjectName(QStringLiteral("categoryIcon"));
    categoryIcon_->setFixedSize(iconSize, iconSize);
    descriptionLine_ = new DescriptionLabel(this);
    descriptionLine_->setObjectName(QStringLiteral("descriptionLine"));
    descriptionLine_->setTextFormat(Qt::PlainText);
    descriptionLine_->setWordWrap(false);
    descriptionLine_->setAlignment(Qt::AlignCenter);
    // Every page is as wide as the first one shown: a long description is
    // cut at the page's edge instead of widening it.
    descriptionLine_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    pageIcon_ = new QLabel(this);
    pageIcon_->setObjectName(QStringLiteral("pageIcon"));
    pageIcon_->setFixedSize(iconSize, iconSize);
    pageIcon_->setPixmap(PageIcon().pixmap(iconSize, iconSize));

    auto* header = new QHBoxLayout;
    header->addWidget(categoryIcon_);
    header->addWidget(descriptionLine_, 1);
    header->addWidget(pageIcon_);
    return header;
}

// A list of systems or of units.
QComboBox* CategoryPageWidget::MakeUnitList(const char* name) {
    auto* list = new QComboBox(this);
    list->setObjectName(QLatin1String(name));
    list->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    list->setMinimumContentsLength(12);
    list->setMaxVisibleItems(16);
    return list;
}

// A read-only text box of at least `lines` lines; a unit's description
// when it has descriptionLines of them.
QPlainTextEdit* CategoryPageWidget::MakeTextBox(const char* name, int lines) {
    auto* box = lines == descriptionLines ? new DescriptionBox(this) : new QPlainTextEdit(this);
    box->setObjectName(QLatin1String(name));
    box->setReadOnly(true);
    // A description's bar is always there, so its text is always laid out
    // for the width beside it: a bar that came with a text one line too long
    // left the lines laid out for the wider box, cut at its right edge.
    box->setVerticalScrollBarPolicy(lines == descriptionLines ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAsNeeded);
    box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    box->setTabChangesFocus(true);
    // At least `lines` lines; a larger window gives the boxes the rest.
    if (auto* description = dynamic_cast<DescriptionBox*>(box))
        box->setMinimumHeight(description->HeightFor(lines));
    else
        box->setMinimumHeight(box->fontMetrics().lineSpacing() * lines + 2 * box->frameWidth() + 8);
    box->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    return box;
}

// The Value box, the lists and description boxes of both sides and the
// answers box, made before the rows that hold them.
void CategoryPageWidget::BuildListsAndBoxes() {
    valueBox_ = new QLineEdit(this);
    valueBox_->setObjectName(QStringLiteral("valueBox"));
    fromSystem_ = MakeUnitList("fromSystemList");
    fromUnit_ = MakeUnitList("fromUnitList");
    fromDescription_ = MakeTextBox("fromDescription", descriptionLines);
    toSystem_ = MakeUnitList("toSystemList");
    toUnit_ = MakeUnitList("toUnitList");
    toDescription_ = MakeTextBox("toDescription", descriptionLines);
    // Five lines: an answer with its alternative forms fits without a
    // scroll bar.
    answersBox_ = MakeTextBox("answersBox", 5);
}

// The From or To group: its system and unit lists over the unit's description.
QGroupBox* CategoryPageWidget::BuildSideGroup(const QString& title, QComboBox* system, QComboBox* unit,
                                              QPlainTextEdit* description) {
    auto* group = new QGroupBox(title, this);
    auto* grid = new QGridLayout(group);
    auto* systemLabel = new QLabel(tr("System/Group:"), group);
    auto* unitLabel = new QLabel(tr("Unit:"), group);
    systemLabel->setBuddy(system);
    unitLabel->setBuddy(unit);
    grid->addWidget(systemLabel, 0, 0);
    grid->addWidget(system, 0, 1);
    grid->addWidget(unitLabel, 1, 0);
    grid->addWidget(unit, 1, 1);
    grid->addWidget(description, 2, 0, 1, 2);
    grid->setColumnStretch(1, 1);
    return group;
}

// The Value row: its label and the Value box.
QLayout* CategoryPageWidget::BuildValueRow() {
    auto* valueRow = new QHBoxLayout;
    auto* valueLabel = new QLabel(tr("Value:"), this);
    valueLabel->setBuddy(valueBox_);
    valueRow->addWidget(valueLabel);
    valueRow->addWidget(valueBox_, 1);
    return valueRow;
}

void CategoryPageWidget::SetControlsTabOrder() {
    setTabOrder(valueBox_, fromSystem_);
    setTabOrder(fromSystem_, fromUnit_);
    setTabOrder(fromUnit_, fromDescription_);
    setTabOrder(fromDescription_, toSystem_);
    setTabOrder(toSystem_, toUnit_);
    setTabOrder(toUnit_, toDescription_);
    setTabOrder(toDescription_, answersBox_);
    setTabOrder(answersBox_, swapButton_);
    setTabOrder(swapButton_, copyButton_);
}

// Only the user's choices count as selection changes: every change the
// page makes itself goes through Select or blocks the signals.
// The names are recorded after each of the user's changes, so they are
// current whenever the settings are written.
void CategoryPageWidget::ConnectSelectionLists() {
    connect(fromSystem_, &QComboBox::currentIndexChanged, this, [this] {
        category_.fromUnitIndex = 0;
        FromSystemChanged();
        RecordSelectionNames();
        AwaitSettling();
    });
    connect(toSystem_, &QComboBox::currentIndexChanged, this, [this] {
        category_.toUnitIndex = 0;
        ToSystemChanged();
        RecordSelectionNames();
        AwaitSettling();
    });
    connect(fromUnit_, &QComboBox::currentIndexChanged, this, [this] {
        FromUnitChanged();
        RecordSelectionNames();
        AwaitSettling();
    });
    connect(toUnit_, &QComboBox::currentIndexChanged, this, [this] {
        ToUnitChanged();
        RecordSelectionNames();
        AwaitSettling();
    });
}

// The timers that mark an invalid value and settle a conversion, the
// user's typing and the answers box's menu.
void CategoryPageWidget::ConnectTimersAndBoxes() {
    invalidTimer_ = new QTimer(this);
    invalidTimer_->setSingleShot(true);
    invalidTimer_->setInterval(invalidMarkDelay);
    connect(invalidTimer_, &QTimer::timeout, this, &CategoryPageWidget::MarkInvalid);
    settleTimer_ = new QTimer(this);
    settleTimer_->setSingleShot(true);
    settleTimer_->setInterval(settleDelay);
    connect(settleTimer_, &QTimer::timeout, this, &CategoryPageWidget::Settle);
    // Only the user's typing: the page's own SetValueText does not count.
    connect(valueBox_, &QLineEdit::textEdited, this, &CategoryPageWidget::ValueEdited);
    answersBox_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(answersBox_, &QWidget::customContextMenuRequested, this, &CategoryPageWidget::ShowAnswersMenu);
}

// The page's rows, top to bottom: header, value, the two sides with the
// swap column between them, the answers row and the answers box.
void CategoryPageWidget::BuildControls() {
    QLayout* header = BuildHeaderRow();
    BuildListsAndBoxes();
    QGroupBox* fromGroup = BuildSideGroup(tr("From"), fromSystem_, fromUnit_, fromDescription_);
    QGroupBox* toGroup = BuildSideGroup(tr("To"), toSystem_, toUnit_, toDescription_);
    QLayout* valueRow = BuildValueRow();

    auto* sides = new QHBoxLayout;
    sides->addWidget(fromGroup, 1);
    sides->addLayout(BuildSwapColumn());
    sides->addWidget(toGroup, 1);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(header);
    layout->addLayout(valueRow);
    layout->addLayout(sides, 1);
    layout->addLayout(BuildAnswersRow());
    layout->addWidget(answersBox_, 2);

    SetControlsTabOrder();
    ConnectSelectionLists();
    ConnectTimersAndBoxes();
}

void CategoryPageWidget::EnsureCreated() {
    if (created_) return;
    created_ = true;
    BuildControls();
    descriptionLine_->setFont(DescriptionFont());
    category_.selectionTouched = true;
    if (!category_.selectionRemembered) ChooseStartingSelection();
    Refresh();
    ShowStartingQuantity();
    // The page remembers its quantity as the Value box shows it.
    connect(valueBox_, &QLineEdit::textChanged, this, [this](const QString& text) {
        const Unit* from = EntryUnit(fromUnit_, fromUnit_->currentIndex());
        if (from != nullptr && from->numeric != 0) category_.valueText = ToStdString(text).substr(0, maxValueText);
    });
    valueBox_->setFocus();
}

void CategoryPageWidget::ShowStartingQuantity() {
    const Unit* from = EntryUnit(fromUnit_, fromUnit_->currentIndex());
    if (from == nullptr || from->numeric == 0) {
        FromUnitChanged();
        return;
    }
    // A quantity of this page's own category: the one it had when it was
    // last shown, else 1 of its From unit. The shared BASE may hold another
    // category's quantity by now, which means nothing here.
    const std::string remembered = category_.valueText;
    SetValueText(remembered.empty() || !ReadsQuietly(*from, remembered) ? std::string("1") : remembered);
    ConvertAfterChange();
}

bool CategoryPageWidget::ReadsQuietly(const Unit& from, const std::string& text) {
    if (context_.capture == nullptr) return ReadInputNumber(text, context_.converter.Options()).complete;
    MessageCapture::Quiet quiet(*context_.capture);
    return context_.converter.SetInput(from, text) && quiet.Text().empty();
}

void CategoryPageWidget::ChooseStartingSelection() {
    const std::string common = context_.commonUnit ? context_.commonUnit(category_) : std::string();
    const StartingUnits chosen = ChooseStartingUnits(category_, common);
    category_.selectionRemembered = true;
    if (chosen.from == nullptr) return;
    category_.fromSystemName = chosen.fromSystem;
    category_.fromUnitName = chosen.from->GetName(0, true);
    category_.toSystemName = chosen.toSystem;
    category_.toUnitName = chosen.to->GetName(0, true);
}

int CategoryPageWidget::IndexOfName(const QComboBox* list, const std::string& name, int fallback) {
    if (name.empty()) return fallback;
    // A translated entry is remembered by its stored name.
    int found = list->findData(ToQString(name), storedNameRole, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (found < 0) found = list->findText(ToQString(name), Qt::MatchExactly | Qt::MatchCaseSensitive);
    return found >= 0 ? found : fallback;
}

void CategoryPageWidget::RecordSelectionNames() {
    if (!created_ || restoringNames_) return;
    const auto record = [](const QComboBox* list, std::string& name) {
        // The settings keep the stored name, whatever language the list shows.
        if (list->currentIndex() >= 0) name = StoredEntryName(list);
    };
    record(fromSystem_, category_.fromSystemName);
    record(fromUnit_, category_.fromUnitName);
    record(category_.systemsRelated != 0 ? toSystem_ : fromSystem_, category_.toSystemName);
    record(toUnit_, category_.toUnitName);
}

std::string CategoryPageWidget::ValueText() const {
    return valueBox_ != nullptr ? ToStdString(valueBox_->text()) : std::string();
}

void CategoryPageWidget::SetValueText(const std::string& text) {
    valueBox_->setText(ToQString(text));
    valueBox_->setCursorPosition(0);
}

void CategoryPageWidget::SetAnswersText(const std::string& text) {
    answers_ = text;
    QString shown = ToQString(text);
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    answersBox_->setPlainText(shown);
}

void CategoryPageWidget::SetDescription(QPlainTextEdit* box, const Unit& unit) {
    box->setPlainText(ShownUnitDescription(context_.unitDescriptions, unit));
}

void CategoryPageWidget::AddSorted(QComboBox* list,
                                   const std::vector<std::pair<QString, const Unit*>>& entries) {
    std::vector<std::size_t> order(entries.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    const QCollator& collator = ListCollator();
    // Stable, so entries equal but for case keep the order they came in.
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return collator.compare(entries[a].first, entries[b].first) < 0;
    });
    const QSignalBlocker blocker(list);
    for (std::size_t i : order)
        list->addItem(entries[i].first, QVariant::fromValue(reinterpret_cast<quintptr>(entries[i].second)));
    list->setCurrentIndex(-1);
}

void CategoryPageWidget::FillSystemLists() {
    {
        const QSignalBlocker fromBlocker(fromSystem_);
        const QSignalBlocker toBlocker(toSystem_);
        fromSystem_->clear();
        toSystem_->clear();
    }
    std::vector<std::string> seen;
    std::vector<std::pair<QString, const Unit*>> entries;
    for (const auto& unit : category_.units) {
        for (const std::string& piece : SplitList(unit->systems)) {
            if (std::find(seen.begin(), seen.end(), piece) != seen.end()) continue;
            seen.push_back(piece);
            entries.emplace_back(ToQString(piece), nullptr);
        }
    }
    AddSorted(fromSystem_, entries);
    if (category_.systemsRelated != 0) AddSorted(toSystem_, entries);
    if (restoringNames_) {
        category_.fromSystemIndex = IndexOfName(fromSystem_, category_.fromSystemName, category_.fromSystemIndex);
        category_.toSystemIndex = IndexOfName(category_.systemsRelated != 0 ? toSystem_ : fromSystem_,
                                              category_.toSystemName, category_.toSystemIndex);
    }
    Select(fromSystem_, category_.fromSystemIndex);
    Select(toSystem_, category_.toSystemIndex);
    toSystem_->setEnabled(category_.systemsRelated != 0);
}

void CategoryPageWidget::FillUnitList(QComboBox* list, const std::string& system) {
    const std::string key = system + "|";
    const bool showPrefixes = context_.settings.showPrefixes != 0;
    std::vector<std::pair<QString, const Unit*>> entries;
    for (const auto& unit : category_.units) {
        if (unit->infrequentPrefix != 0 && !showPrefixes) continue;
        if ((unit->systems + "|").find(key) == std::string::npos) continue;
        // A translated unit is listed once, by its name in the language in
        // use; the stored names are its tool tip.
        if (const UnitNameTranslation* translated = ShownTranslation(context_.unitNames, *unit)) {
            entries.emplace_back(ToQString(translated->name), unit.get());
            continue;
        }
        unit->ForEachName(true, [&](std::string_view name) {
            entries.emplace_back(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())), unit.get());
        });
    }
    AddSorted(list, entries);
    for (int i = 0; i < list->count(); ++i) {
        const Unit* unit = EntryUnit(list, i);
        const QString toolTip = unit == nullptr ? QString() : EnglishNamesToolTip(context_.unitNames, *unit);
        if (toolTip.isEmpty()) continue;
        list->setItemData(i, toolTip, Qt::ToolTipRole);
        list->setItemData(i, ToQString(unit->GetName(0, true)), storedNameRole);
    }
}

void CategoryPageWidget::FromSystemChanged() {
    category_.fromSystemIndex = fromSystem_->currentIndex();
    {
        const QSignalBlocker blocker(fromUnit_);
        fromUnit_->clear();
    }
    if (fromSystem_->currentIndex() < 0)
        category_.fromSystemIndex = 0;
    else
        FillUnitList(fromUnit_, ToStdString(fromSystem_->currentText()));
    if (restoringNames_)
        category_.fromUnitIndex = IndexOfName(fromUnit_, category_.fromUnitName, category_.fromUnitIndex);
    if (category_.fromUnitIndex > fromUnit_->count() - 1) category_.fromUnitIndex = 0;
    Select(fromUnit_, category_.fromUnitIndex);
    FromUnitChanged();
    if (category_.systemsRelated == 0) ToSystemChanged();
}

void CategoryPageWidget::ToSystemChanged() {
    QComboBox* governing = category_.systemsRelated != 0 ? toSystem_ : fromSystem_;
    category_.toSystemIndex = governing->currentIndex();
    {
        const QSignalBlocker blocker(toUnit_);
        toUnit_->clear();
    }
    if (governing->currentIndex() < 0)
        category_.toSystemIndex = 0;
    else
        FillUnitList(toUnit_, ToStdString(governing->currentText()));
    if (restoringNames_)
        category_.toUnitIndex = IndexOfName(toUnit_, category_.toUnitName, category_.toUnitIndex);
    if (category_.toUnitIndex > toUnit_->count() - 1) category_.toUnitIndex = 0;
    if (toUnit_->count() == 0) return;
    const Unit* unit = EntryUnit(toUnit_, category_.toUnitIndex);
    if (unit != nullptr && unit->numeric != 0) {
        Select(toUnit_, category_.toUnitIndex);
        ToUnitChanged();
    }
    ConvertAfterChange();
}

void CategoryPageWidget::FromUnitChanged() {
    const int selection = fromUnit_->currentIndex();
    category_.fromUnitIndex = selection;
    if (selection < 0) {
        category_.fromUnitIndex = 0;
        return;
    }
    const Unit* unit = EntryUnit(fromUnit_, selection);
    SetDescription(fromDescription_, *unit);
    if (unit->numeric != 0) {
        // The quantity stays as it was: the Answers box is still right.
        SetValueText(context_.converter.FormatQuantity(*unit, true, false));
        return;
    }
    SetValueText(ToStdString(fromUnit_->itemText(selection)));
    const int match = MatchingEntry(toUnit_, [&](const Unit& candidate) { return SameNamedValue(candidate, *unit); });
    if (match >= 0) {
        category_.toUnitIndex = match;
        Select(toUnit_, match);
        ToUnitChanged();
        return;
    }
    Select(toUnit_, -1);
    ShowNoConversion();
}

int CategoryPageWidget::MatchingEntry(const QComboBox* list, const std::function<bool(const Unit&)>& matches) {
    // The entry in view wins while it matches: a unit with several names,
    // or a row of a chart with two sizes of one scale, keeps the one the
    // user chose.
    if (const Unit* current = EntryUnit(list, list->currentIndex()); current != nullptr && matches(*current))
        return list->currentIndex();
    for (int j = 0; j < list->count(); ++j)
        if (matches(*EntryUnit(list, j))) return j;
    return -1;
}

void CategoryPageWidget::ShowNoConversion() {
    SetValueText(NoConversionText());
    SetAnswersText(NoConversionText());
    noConversionShown_ = true;
}

void CategoryPageWidget::ToUnitChanged() {
    const int selection = toUnit_->currentIndex();
    category_.toUnitIndex = selection;
    if (selection < 0) {
        category_.toUnitIndex = 0;
        return;
    }
    const Unit* unit = EntryUnit(toUnit_, selection);
    SetDescription(toDescription_, *unit);
    if (unit->numeric != 0) {
        ConvertAfterChange();
        return;
    }
    SetAnswersText(ToStdString(toUnit_->itemText(selection)));
    // From this side the keys must match exactly, case included.
    const int match = MatchingEntry(fromUnit_, [&](const Unit& candidate) { return candidate.factor == unit->factor; });
    if (match >= 0) {
        category_.fromUnitIndex = match;
        Select(fromUnit_, match);
        SetDescription(fromDescription_, *EntryUnit(fromUnit_, match));
        SetValueText(ToStdString(fromUnit_->itemText(match)));
        return;
    }
    Select(fromUnit_, -1);
    ShowNoConversion();
}

void CategoryPageWidget::Convert() {
    if (!created_) return;
    // Enter and Convert! speak for themselves: a refusal comes as a message.
    invalidTimer_->stop();
    ClearInvalid();
    SetAnswersGreyed(false);
    ++convertDepth_;
    const std::string text = ValueText();
    const Unit* from = EntryUnit(fromUnit_, fromUnit_->currentIndex());
    noConversionShown_ = false;
    if (from != nullptr && from->numeric == 0 && convertDepth_ == 1) {
        // A named value: the typed text picks the From entry by its name,
        // as PickNamedValue chooses among the names the list shows.
        std::vector<std::string> names;
        for (int i = 0; i < fromUnit_->count(); ++i) names.push_back(ToStdString(fromUnit_->itemText(i)));
        int found = PickNamedValue(names, fromUnit_->currentIndex(), text);
        // Else a name as people type it ("UK 8 men"): its entry in the list,
        // the one in view first, or the unit in whichever system it is.
        const Unit* named = found >= 0 ? nullptr : ReadNamedValue(text);
        if (named != nullptr) found = MatchingEntry(fromUnit_, [&](const Unit& unit) { return &unit == named; });
        if (found >= 0) {
            category_.fromUnitIndex = found;
            Select(fromUnit_, found);
            FromUnitChanged();
            RecordSelectionNames();
        } else if (named != nullptr) {
            GoToUnit(*named);
        }
        from = EntryUnit(fromUnit_, fromUnit_->currentIndex());
    }
    const Unit* to = EntryUnit(toUnit_, toUnit_->currentIndex());
    if (from != nullptr && to != nullptr && ConvertTypedQuantity(*from, *to, text)) {
        // Answered as the quantity typed, whatever the From unit.
    } else if (from != nullptr && to != nullptr && context_.converter.SetInput(*from, text)) {
        // A named value reads as its list entry, as choosing it shows it.
        SetAnswersText(to->numeric != 0 ? WithFractionLine(context_.converter.FormatQuantity(*to, false, true), *to)
                                        : ToStdString(toUnit_->currentText()));
    } else if (!noConversionShown_) {
        // When the named value just chosen has no counterpart, both boxes
        // keep saying so.
        SetAnswersText(std::string());
    }
    --convertDepth_;
}

bool CategoryPageWidget::ConvertTypedQuantity(const Unit& from, const Unit& to, const std::string& text) {
    const PageQuantity typed = TypedQuantityAnswer(from, to, text, context_.messages);
    if (!typed.isQuantity) return false;
    SetAnswersText(typed.answer.has_value() ? WithFractionLine(*typed.answer, to) : std::string());
    return true;
}

UnitResolver CategoryPageWidget::Resolver() const {
    UnitResolver resolver(*context_.pages, context_.metadata);
    resolver.SetRegion(context_.region);
    if (context_.unitNames != nullptr) AddTranslatedNames(resolver, *context_.pages, *context_.unitNames);
    return resolver;
}

const Unit* CategoryPageWidget::ReadNamedValue(const std::string& text) const {
    if (context_.pages == nullptr) return nullptr;
    UnitResolver resolver = Resolver();
    if (!resolver.RestrictTo(category_.name) || resolver.Restriction() != &category_) return nullptr;
    const std::vector<UnitCandidate> found = resolver.FindCandidates(text);
    if (found.size() != 1 || found.front().unit->numeric != 0) return nullptr;
    return found.front().unit;
}

PageQuantity CategoryPageWidget::TypedQuantityAnswer(const Unit& from, const Unit& to, const std::string& text,
                                                     MessageDisplay& messages) {
    // A plain number, and anything on a page of named values, is read as
    // it always was.
    if (context_.pages == nullptr || from.numeric == 0 || to.numeric == 0 ||
        ReadInputNumber(text, context_.converter.Options()).complete)
        return {};
    UnitResolver resolver = Resolver();
    // Arithmetic on quantities ("2 m * 3 m" on Area) answers when its value
    // is of this page's To unit.
    // Other arithmetic is never left to the quantity reader, which would
    // take "2 m * 3 m" for a sum.
    QuantityArithmetic arithmetic(resolver, context_.converter);
    if (const ExpressionForm form = arithmetic.FormOf(text); form != ExpressionForm::Quantity) {
        const ArithmeticAnswer computed = arithmetic.Evaluate(text, to.GetName(0, false));
        const bool here = computed.error == QuantityError::None && computed.category == &category_ &&
                          computed.to.size() == 1 && computed.to.front() == &to;
        if (here) {
            context_.converter.SetBaseValue(computed.base);
            std::string answer = context_.converter.FormatQuantity(to, false, true);
            if (answer.empty()) return {true, std::nullopt};
            return {true, std::move(answer)};
        }
        if (form == ExpressionForm::Arithmetic) {
            const std::string message = computed.error != QuantityError::None
                                            ? computed.message
                                            : "'" + text + "' is not " + category_.name;
            if (!message.empty()) messages.ShowMessage(message, MessageButtons::Ok, MessageIcon::Stop);
            return {true, std::nullopt};
        }
    }
    if (!resolver.RestrictTo(category_.name) || resolver.Restriction() != &category_) return {};
    return AnswerPageQuantity(resolver, context_.converter, messages, text, to);
}

void CategoryPageWidget::GoToUnit(const Unit& unit) {
    EnsureCreated();
    if (unit.infrequentPrefix != 0 && context_.settings.showPrefixes == 0) {
        context_.messages.ShowMessage(StringText(infrequentPrefixString), MessageButtons::Ok,
                                      MessageIcon::None);
        return;
    }
    for (int i = 0; i < fromSystem_->count(); ++i) {
        Select(fromSystem_, i);
        FromSystemChanged();
        for (int j = 0; j < fromUnit_->count(); ++j) {
            if (EntryUnit(fromUnit_, j) == &unit) {
                category_.fromSystemIndex = i;
                category_.fromUnitIndex = j;
                Select(fromUnit_, j);
                FromUnitChanged();
                RecordSelectionNames();
                return;
            }
        }
    }
}

void CategoryPageWidget::RefillListsByName() {
    restoringNames_ = true;
    FillSystemLists();
    FromSystemChanged();
    ToSystemChanged();
    restoringNames_ = false;
    RecordSelectionNames();
}

void CategoryPageWidget::Refresh() {
    if (!created_) return;
    // A refresh follows an edit or an option change, not a request to
    // convert: an error it meets (a factor the Units editor has just
    // reported and the user chose to keep) is not shown again.
    std::optional<MessageCapture::Quiet> quiet;
    if (context_.capture != nullptr) quiet.emplace(*context_.capture);
    emit CaptionChanged(this);
    const QIcon icon = ExtractIcon(category_.iconFile, category_.iconIndex);
    categoryIcon_->setPixmap(icon.isNull() ? QPixmap() : icon.pixmap(iconSize, iconSize));
    static_cast<DescriptionLabel*>(descriptionLine_)->SetDescription(TranslatedDescription(category_));
    // A page rebuilt after it was shown keeps its own quantity: the shared
    // BASE may hold another category's by now.
    const bool rebuilt = fromUnit_->count() > 0;
    const std::string ownValue = ValueText();
    RefillListsByName();
    if (const Unit* from = EntryUnit(fromUnit_, fromUnit_->currentIndex()); rebuilt && from != nullptr) {
        SetValueText(ownValue);
        // No box for a value the user left unread before the rebuild.
        if (context_.capture != nullptr && from->numeric != 0)
            ConvertAsTyped();
        else
            Convert();
    }
    update();
}

std::optional<ShownConversion> CategoryPageWidget::CurrentConversion() const {
    if (!created_ || answersGreyed_ || invalidShown_) return std::nullopt;
    if (fromUnit_->currentIndex() < 0 || toUnit_->currentIndex() < 0) return std::nullopt;
    const std::string answer = answers_.substr(0, answers_.find("\r\n"));
    if (answer.empty() || answer == NoConversionText()) return std::nullopt;
    return ShownConversion{category_.name,
                           ToStdString(valueBox_->text().trimmed()),
                           // The entries' stored names, whatever language the lists show.
                           StoredEntryName(fromUnit_),
                           StoredEntryName(toUnit_),
                           answer,
                           EntryName(fromUnit_, fromUnit_->currentIndex()),
                           EntryName(toUnit_, toUnit_->currentIndex())};
}

void CategoryPageWidget::AwaitSettling() {
    // Only live conversion answers without a command; its answer counts
    // once the user leaves it alone for a while.
    if (LiveConversion() && CurrentConversion()) settleTimer_->start();
}

void CategoryPageWidget::Settle() {
    if (settleTimer_ != nullptr) settleTimer_->stop();
    if (CurrentConversion()) emit ConversionSettled(this);
}

void CategoryPageWidget::keyPressEvent(QKeyEvent* event) {
    // Enter anywhere on the page is the page's OK command.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        Convert();
        Settle();
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

}  // namespace kestu
