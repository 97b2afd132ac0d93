// Records the conversions the user stays with and shows them in the History window.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/history_window.h"

#include <algorithm>
#include <chrono>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDateTime>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include "app/converter_app.h"
#include "app/frame_c.h"
#include "database/category_page.h"
#include "database/file_locations.h"
#include "page/category_page_widget.h"
#include "page/category_sheet_widget.h"
#include "platform/qt/qt_text.h"
#include "platform/string_table.h"

namespace kestu {
namespace {

constexpr int columns = 6;

std::string HistoryPath(const ConverterApp& app) {
    return UserDataDirectory(app.Environment().files) + "/" + historyFileName;
}

const std::string& Field(const HistoryEntry& entry, int column) {
    switch (column) {
        case 0: return entry.time;
        case 1: return entry.category;
        case 2: return entry.quantity;
        case 3: return entry.from;
        case 4: return entry.to;
        default: return entry.answer;
    }
}

}  // namespace

ConversionHistory::ConversionHistory(ConverterApp& app) : app_(app), file_(files_, HistoryPath(app)) {}

void ConversionHistory::Load() {
    HistoryLoad load = file_.Load();
    entries_ = std::move(load.entries);
    keptAside_ = load.keptAside;
}

void ConversionHistory::Record(const ShownConversion& shown) {
    if (app_.settings.keepHistory == 0) return;
    using namespace std::chrono;
    // The units by their whole names: two gallons both list as "gallon".
    HistoryEntry entry{HistoryTime(duration_cast<seconds>(system_clock::now().time_since_epoch()).count()),
                       shown.category, shown.quantity, shown.fromName, shown.toName, shown.answer};
    if (!entries_.empty()) {
        HistoryEntry newest = entries_.back();
        newest.time = entry.time;
        if (newest == entry) return;
    }
    files_.CreateDirectories(UserDataDirectory(app_.Environment().files));
    // Kept in memory even when the file refuses it: the window shows what
    // this run did.
    file_.Append(entry);
    entries_.push_back(std::move(entry));
    if (entries_.size() > maxHistoryEntries) entries_.erase(entries_.begin());
}

bool ConversionHistory::Remove(std::vector<std::size_t> positions) {
    std::sort(positions.begin(), positions.end());
    std::vector<HistoryEntry> kept;
    kept.reserve(entries_.size());
    for (std::size_t i = 0; i < entries_.size(); ++i)
        if (!std::binary_search(positions.begin(), positions.end(), i)) kept.push_back(entries_[i]);
    const WriteResult written = file_.Rewrite(kept);
    if (written != WriteResult::Ok) {
        app_.Messages().ShowMessage(FillArgument(StringText(WriteFailureMessage(written)), file_.Path()),
                                    MessageButtons::Ok, MessageIcon::Exclamation);
        return false;
    }
    entries_ = std::move(kept);
    return true;
}

bool ConversionHistory::Clear() {
    std::vector<std::size_t> all(entries_.size());
    for (std::size_t i = 0; i < all.size(); ++i) all[i] = i;
    return Remove(std::move(all));
}

HistoryModel::HistoryModel(const std::vector<HistoryEntry>& entries, QObject* parent)
    : QAbstractTableModel(parent), entries_(entries) {
    Reload();
}

void HistoryModel::Reload() {
    folded_.clear();
    folded_.reserve(entries_.size());
    for (const HistoryEntry& entry : entries_) {
        QString text;
        for (int column = 0; column < columns; ++column) {
            text += ToQString(Field(entry, column));
            text += QLatin1Char('\t');
        }
        folded_.push_back(text.toCaseFolded());
    }
    Apply();
}

void HistoryModel::SetFilter(const QString& text) {
    filter_ = text.trimmed().toCaseFolded();
    Apply();
}

void HistoryModel::Apply() {
    beginResetModel();
    shown_.clear();
    for (std::size_t i = entries_.size(); i-- > 0;)
        if (filter_.isEmpty() || folded_[i].contains(filter_)) shown_.push_back(i);
    endResetModel();
}

int HistoryModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(shown_.size());
}

int HistoryModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : columns; }

QVariant HistoryModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || role != Qt::DisplayRole) return {};
    const HistoryEntry& entry = entries_[EntryOf(index.row())];
    if (index.column() == 0) {
        // Stored in UTC, shown in the user's time.
        const QDateTime when = QDateTime::fromString(ToQString(entry.time), Qt::ISODate);
        return QLocale().toString(when.toLocalTime(), QLocale::ShortFormat);
    }
    return ToQString(Field(entry, index.column()));
}

QVariant HistoryModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal) return {};
    switch (section) {
        case 0: return HistoryWindow::tr("Time");
        case 1: return HistoryWindow::tr("Category");
        case 2: return HistoryWindow::tr("Quantity");
        case 3: return HistoryWindow::tr("From");
        case 4: return HistoryWindow::tr("To");
        default: return HistoryWindow::tr("Answer");
    }
}

HistoryWindow::HistoryWindow(ConverterApp& app, ConversionHistory& history, QWidget* parent)
    : QDialog(parent), app_(app), history_(history) {
    setObjectName(QStringLiteral("HistoryWindow"));
    setWindowTitle(tr("History"));
    auto* column = new QVBoxLayout(this);
    filter_ = new QLineEdit(this);
    filter_->setObjectName(QStringLiteral("historyFilter"));
    filter_->setPlaceholderText(tr("Filter: any part of a conversion"));
    filter_->setClearButtonEnabled(true);
    auto* label = new QLabel(tr("&Filter:"), this);
    label->setBuddy(filter_);
    auto* filterRow = new QHBoxLayout;
    filterRow->addWidget(label);
    filterRow->addWidget(filter_, 1);
    column->addLayout(filterRow);

    model_ = new HistoryModel(history_.Entries(), this);
    view_ = new QTableView(this);
    view_->setObjectName(QStringLiteral("historyView"));
    view_->setModel(model_);
    view_->setSelectionBehavior(QAbstractItemView::SelectRows);
    view_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view_->verticalHeader()->hide();
    view_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    view_->verticalHeader()->setDefaultSectionSize(view_->fontMetrics().height() + 6);
    view_->horizontalHeader()->setStretchLastSection(true);
    view_->setColumnWidth(0, view_->fontMetrics().horizontalAdvance(QStringLiteral("00/00/0000 00:00 AM")) + 12);
    column->addWidget(view_, 1);
    connect(filter_, &QLineEdit::textChanged, model_, &HistoryModel::SetFilter);
    connect(view_, &QAbstractItemView::doubleClicked, this, &HistoryWindow::GoBack);

    const auto shortcut = [this](const QKeySequence& key, auto&& run) {
        auto* action = new QAction(view_);
        action->setShortcut(key);
        action->setShortcutContext(Qt::WidgetShortcut);
        connect(action, &QAction::triggered, this, run);
        view_->addAction(action);
    };
    shortcut(QKeySequence::Copy, [this] { QApplication::clipboard()->setText(CopyText()); });
    shortcut(QKeySequence(Qt::Key_Delete), [this] { RemoveSelected(); });
    shortcut(QKeySequence(Qt::Key_Return), [this] { GoBack(); });
    shortcut(QKeySequence(Qt::Key_Enter), [this] { GoBack(); });

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    QPushButton* go = buttons->addButton(tr("&Go to Conversion"), QDialogButtonBox::ActionRole);
    QPushButton* copy = buttons->addButton(tr("&Copy"), QDialogButtonBox::ActionRole);
    QPushButton* remove = buttons->addButton(tr("&Remove"), QDialogButtonBox::ActionRole);
    QPushButton* clear = buttons->addButton(tr("C&lear..."), QDialogButtonBox::ActionRole);
    for (QPushButton* button : {go, copy, remove, clear}) button->setAutoDefault(false);
    connect(go, &QPushButton::clicked, this, &HistoryWindow::GoBack);
    connect(copy, &QPushButton::clicked, this, [this] { QApplication::clipboard()->setText(CopyText()); });
    connect(remove, &QPushButton::clicked, this, &HistoryWindow::RemoveSelected);
    connect(clear, &QPushButton::clicked, this, &HistoryWindow::ClearAll);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    column->addWidget(buttons);
    // Enter in the filter goes to the first conversion it leaves.
    connect(filter_, &QLineEdit::returnPressed, this, [this] {
        if (model_->rowCount() > 0 && view_->selectionModel()->selectedRows().isEmpty()) view_->selectRow(0);
        GoBack();
    });
    resize(760, 420);
}

std::vector<std::size_t> HistoryWindow::SelectedEntries() const {
    std::vector<std::size_t> chosen;
    for (const QModelIndex& index : view_->selectionModel()->selectedRows()) chosen.push_back(model_->EntryOf(index.row()));
    std::sort(chosen.rbegin(), chosen.rend());
    return chosen;
}

void HistoryWindow::GoBack() {
    const std::vector<std::size_t> chosen = SelectedEntries();
    if (chosen.empty()) {
        if (model_->rowCount() == 0) return;
        chosen_ = history_.Entries()[model_->EntryOf(view_->currentIndex().isValid() ? view_->currentIndex().row() : 0)];
    } else {
        chosen_ = history_.Entries()[chosen.front()];
    }
    accept();
}

QString HistoryWindow::CopyText() const {
    QString text;
    for (std::size_t position : SelectedEntries()) {
        const HistoryEntry& entry = history_.Entries()[position];
        text += tr("%1 %2 = %3").arg(ToQString(entry.quantity), ToQString(entry.from), ToQString(entry.answer));
        text += QLatin1Char('\n');
    }
    return text;
}

void HistoryWindow::RemoveSelected() {
    const std::vector<std::size_t> chosen = SelectedEntries();
    if (chosen.empty()) return;
    history_.Remove(chosen);
    model_->Reload();
}

void HistoryWindow::ClearAll() {
    if (history_.Entries().empty()) return;
    if (app_.Messages().ShowMessage(ToStdString(tr("Clear the whole history of conversions?")), MessageButtons::YesNo,
                                    MessageIcon::Question) != MessageAnswer::Yes)
        return;
    history_.Clear();
    model_->Reload();
}

bool GoToHistoryEntry(ConverterApp& app, const HistoryEntry& entry) {
    frame_c* frame = app.MainWindow();
    if (frame == nullptr || frame->Sheet() == nullptr) return false;
    CategorySheetWidget& sheet = *frame->Sheet();
    for (int tab = 0; tab < sheet.PageCount(); ++tab) {
        const CategoryPage* category = sheet.CategoryAt(tab);
        if (category == nullptr || category->name != entry.category) continue;
        const auto named = [&](const std::string& name) -> const Unit* {
            for (const auto& unit : category->units)
                for (int i = 0; i < unit->GetNameCount(); ++i)
                    if (unit->GetName(i, false) == name) return unit.get();
            return nullptr;
        };
        const Unit* from = named(entry.from);
        const Unit* to = named(entry.to);
        if (from == nullptr || to == nullptr) return false;
        sheet.ActivatePage(tab);
        CategoryPageWidget* page = sheet.PageAt(tab);
        page->GoToUnit(*from);
        page->SelectToUnit(*to);
        if (from->numeric != 0) page->SetValueText(entry.quantity);
        page->Convert();
        return true;
    }
    return false;
}

void RunHistoryCommand(ConverterApp& app) {
    frame_c* frame = app.MainWindow();
    if (frame == nullptr || frame->History() == nullptr) return;
    HistoryWindow window(app, *frame->History(), frame);
    if (window.exec() == QDialog::Accepted && window.Chosen()) GoToHistoryEntry(app, *window.Chosen());
}

}  // namespace kestu
