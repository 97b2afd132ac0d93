// Keeps the category drop-down in step with the sheet's tabs.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/category_picker.h"

#include <QEvent>
#include <QSignalBlocker>
#include <QStandardItemModel>

#include "database/category_page.h"
#include "page/category_page_widget.h"
#include "page/category_texts.h"
#include "page/category_sheet_widget.h"
#include "platform/qt/qt_text.h"

namespace kestu {
namespace {

// Up to this many categories the list is as wide as its widest name.
constexpr int widestEntryLimit = 1000;
// Beyond it, as wide as this many characters.
constexpr int minimumNameLength = 24;
// The rows the open list shows before it scrolls.
constexpr int visibleRows = 20;
// Where an entry keeps the tab it goes to; the heading has none.
constexpr int tabRole = Qt::UserRole + 1;

}  // namespace

CategoryPicker::CategoryPicker(CategorySheetWidget& sheet, QWidget* parent,
                               std::function<bool(const CategoryPage&)> grouped)
    : QComboBox(parent), sheet_(sheet), grouped_(std::move(grouped)) {
    setObjectName(QStringLiteral("categoryPicker"));
    setToolTip(tr("Go to a category: open the list or type the first letters of its name"));
    // Styles that open a list of their own over the box (Fusion among
    // them) let it grow to the screen's height; as a plain list it keeps
    // to the rows asked for.
    setStyleSheet(QStringLiteral("QComboBox { combobox-popup: 0; }"));
    setMaxVisibleItems(visibleRows);
    Fill();
    connect(this, &QComboBox::activated, this, [this](int index) {
        const int tab = TabOfEntry(index);
        if (tab >= 0) sheet_.ActivatePage(tab);
    });
    connect(&sheet_, &CategorySheetWidget::PageActivated, this, [this](int tab) {
        const QSignalBlocker blocker(this);
        if (filledRevision_ != sheet_.TabsRevision() || model()->rowCount() < sheet_.PageCount()) Fill();
        setCurrentIndex(EntryOfTab(tab));
    });
}

int CategoryPicker::EntryOfTab(int tab) const { return findData(tab, tabRole); }

int CategoryPicker::TabOfEntry(int index) const {
    const QVariant tab = itemData(index, tabRole);
    return tab.isValid() ? tab.toInt() : -1;
}

void CategoryPicker::Fill() {
    const QSignalBlocker blocker(this);
    if (filledRevision_ == sheet_.TabsRevision() && model()->rowCount() >= sheet_.PageCount()) {
        setCurrentIndex(EntryOfTab(sheet_.currentIndex()));
        return;
    }
    filledRevision_ = sheet_.TabsRevision();
    clear();
    // Fitting the closed list to its widest entry measures every name: with
    // thousands of categories that costs more than the rest of the start.
    if (sheet_.PageCount() > widestEntryLimit) {
        setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        setMinimumContentsLength(minimumNameLength);
    } else {
        setSizeAdjustPolicy(QComboBox::AdjustToContents);
    }
    auto* entries = new QStandardItemModel(this);
    QList<QStandardItem*> later;
    for (int tab = 0; tab < sheet_.PageCount(); ++tab) {
        const CategoryPage* category = sheet_.CategoryAt(tab);
        auto* item = new QStandardItem(category != nullptr ? TranslatedCategoryName(*category) : sheet_.tabText(tab));
        item->setData(tab, tabRole);
        if (category != nullptr && grouped_ && grouped_(*category))
            later.append(item);
        else
            entries->appendRow(item);
    }
    if (!later.isEmpty()) {
        auto* heading = new QStandardItem(tr("Cooking by weight"));
        heading->setFlags(Qt::NoItemFlags);
        QFont bold = font();
        bold.setBold(true);
        heading->setFont(bold);
        entries->appendRow(heading);
        for (QStandardItem* item : later) entries->appendRow(item);
    }
    setModel(entries);
    setCurrentIndex(EntryOfTab(sheet_.currentIndex()));
    ForgetSizes();
}

QSize CategoryPicker::sizeHint() const {
    if (!sizeHint_.isValid()) sizeHint_ = QComboBox::sizeHint();
    return sizeHint_;
}

QSize CategoryPicker::minimumSizeHint() const { return sizeHint(); }

void CategoryPicker::ForgetSizes() {
    sizeHint_ = QSize();
    updateGeometry();
}

void CategoryPicker::changeEvent(QEvent* event) {
    // Other letters or another style measure the names anew.
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) ForgetSizes();
    QComboBox::changeEvent(event);
}

void CategoryPicker::showPopup() {
    Fill();
    QComboBox::showPopup();
}

void CategoryPicker::focusInEvent(QFocusEvent* event) {
    Fill();
    QComboBox::focusInEvent(event);
}

}  // namespace kestu
