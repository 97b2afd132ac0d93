// Fills the Find dialog's sorted list and jumps to the chosen unit.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/find_dialog.h"

#include <algorithm>
#include <vector>

#include <QAbstractItemView>
#include <QCollator>
#include <QComboBox>
#include <QCompleter>
#include <QGridLayout>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QStandardItemModel>
#include <QVBoxLayout>

#include "app/converter_app.h"
#include "app/frame_c.h"
#include "app/help_topics.h"
#include "database/category_page.h"
#include "database/text_operations.h"
#include "page/category_page_widget.h"
#include "page/category_sheet_widget.h"
#include "page/page_context.h"
#include "page/unit_texts.h"
#include "quantity/unit_name_translations.h"
#include "page/category_texts.h"
#include "platform/qt/dialog_layout.h"
#include "platform/qt/list_collator.h"
#include "platform/qt/qt_text.h"

namespace kestu {
namespace {

constexpr int unitRole = Qt::UserRole;

struct FindEntry {
    QString text;
    QCollatorSortKey key;
    Unit* unit;
};

// The abbreviations as a reader sees them: each piece without the "@"
// that marks where the number goes, trimmed, joined by commas.
QString ShownAbbreviations(const std::string& stored) {
    QStringList shown;
    for (const std::string& piece : SplitList(stored)) {
        QString text = ToQString(piece);
        text.remove(QLatin1Char('@'));
        text = text.trimmed();
        if (!text.isEmpty()) shown << text;
    }
    return shown.join(QStringLiteral(", "));
}

}  // namespace

FindDialog::FindDialog(CategorySheetWidget& sheet, QWidget* parent) : QDialog(parent), sheet_(sheet) {
    setObjectName(QStringLiteral("FindDialog"));
    setWindowTitle(tr("Find"));

    list_ = new QComboBox(this);
    list_->setObjectName(QStringLiteral("list501"));
    // Typed text filters the entries; a blank is text like any other.
    list_->setEditable(true);
    list_->setInsertPolicy(QComboBox::NoInsert);
    list_->setMaxVisibleItems(16);
    // Measuring thousands of entries for the width would cost more than
    // the whole list; the list is made wide enough for long names instead.
    list_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    list_->setMinimumContentsLength(40);
    auto* label = new QLabel(tr("&Unit:"), this);
    label->setBuddy(list_);

    const DialogButtons dialogButtons = MakeDialogButtons(*this);
    ok_ = dialogButtons.ok;
    QPushButton* cancel = dialogButtons.cancel;
    help_ = dialogButtons.help;

    auto* field = new QVBoxLayout;
    field->addWidget(label);
    field->addWidget(list_);
    field->addStretch(1);
    LayOutBesideButtons(*this, field, {ok_, cancel, help_}, 8);

    connect(ok_, &QPushButton::clicked, this, &FindDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    FillList();
    // A double-click in the opened list acts as OK.
    connect(list_->view(), &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& index) {
        list_->setCurrentIndex(index.row());
        accept();
    });
}

void FindDialog::FillList() {
    // The same order as the pages' unit lists: case does not count. Each
    // text's sort key is made once, so sorting thousands of entries stays
    // quick; the stable sort keeps entries that compare equal in the order
    // they were listed, as the platform's sorted list puts a new entry
    // after those equal to it.
    const QCollator& collator = ListCollator();
    std::vector<FindEntry> entries;
    for (int tab = 0; tab < sheet_.PageCount(); ++tab) {
        const CategoryPage* category = sheet_.CategoryAt(tab);
        if (category == nullptr) continue;
        // Units of the same name in several categories (gallon [UK] in
        // Volume, Cooking and Flow) are told apart by their category.
        const QString categoryName = tr("  \u2014 %1").arg(TranslatedCategoryName(*category));
        for (const auto& unit : category->units) {
            const QString abbreviations = ShownAbbreviations(unit->GetAbbreviations());
            unit->categoryIndex = tab;
            const auto addEntry = [&](QString text) {
                if (!abbreviations.isEmpty()) text += QStringLiteral("  ") + abbreviations;
                text += categoryName;
                // The key of the case-folded text: the C locale's sort keys
                // would otherwise tell case apart.
                QCollatorSortKey key = collator.sortKey(text.toCaseFolded());
                entries.push_back({std::move(text), std::move(key), unit.get()});
            };
            // The name in the language in use comes beside the stored ones,
            // which stay for a reader who types them.
            if (const UnitNameTranslation* translated = ShownTranslation(sheet_.Context().unitNames, *unit))
                addEntry(ToQString(translated->name));
            unit->ForEachName(false, [&](std::string_view name) {
                addEntry(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
            });
        }
    }
    std::stable_sort(entries.begin(), entries.end(), [](const FindEntry& a, const FindEntry& b) {
        return a.key.compare(b.key) < 0;
    });

    // The model is filled before the list sees it: one reset instead of an
    // insertion signal per entry.
    auto* model = new QStandardItemModel(static_cast<int>(entries.size()), 1, list_);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        auto* item = new QStandardItem(entries[i].text);
        item->setData(QVariant::fromValue(reinterpret_cast<quintptr>(entries[i].unit)), unitRole);
        item->setEditable(false);
        model->setItem(static_cast<int>(i), 0, item);
    }
    list_->setModel(model);
    if (auto* view = qobject_cast<QListView*>(list_->view())) view->setUniformItemSizes(true);
    auto* completer = new QCompleter(model, list_);
    completer->setFilterMode(Qt::MatchContains);
    completer->setCaseSensitivity(Qt::CaseInsensitive);
    completer->setCompletionMode(QCompleter::PopupCompletion);
    completer->setMaxVisibleItems(16);
    list_->setCompleter(completer);
    list_->setCurrentIndex(-1);
}

int FindDialog::ChosenEntry() const {
    const QString typed = list_->currentText();
    const int current = list_->currentIndex();
    if (current >= 0 && list_->itemText(current) == typed) return current;
    if (typed.trimmed().isEmpty()) return -1;
    // Typed, not picked: the entry that reads so, else the first that holds it.
    const int exact = list_->findText(typed, Qt::MatchFixedString);
    if (exact >= 0) return exact;
    return list_->findText(typed, Qt::MatchContains);
}

Unit* FindDialog::EntryUnit(int index) const {
    if (index < 0 || index >= list_->count()) return nullptr;
    return reinterpret_cast<Unit*>(list_->itemData(index, unitRole).value<quintptr>());
}

void FindDialog::accept() {
    if (const Unit* unit = EntryUnit(ChosenEntry())) {
        sheet_.ActivatePage(unit->categoryIndex);
        // The page shows message 302 itself when the unit is a hidden prefix.
        if (CategoryPageWidget* page = sheet_.PageAt(unit->categoryIndex)) page->GoToUnit(*unit);
    }
    QDialog::accept();
}

void RunFindCommand(ConverterApp& app) {
    frame_c* frame = app.MainWindow();
    if (frame == nullptr || frame->Sheet() == nullptr) return;
    FindDialog dialog(*frame->Sheet(), frame);
    app.Help().ConnectHelpButton(dialog.HelpButton(), helpContexts::DialogContext(FindDialog::templateId));
    dialog.exec();
}

}  // namespace kestu
