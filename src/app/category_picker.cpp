// Keeps the category drop-down in step with the sheet's tabs.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/category_picker.h"

#include <QSignalBlocker>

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

}  // namespace

CategoryPicker::CategoryPicker(CategorySheetWidget& sheet, QWidget* parent) : QComboBox(parent), sheet_(sheet) {
    setObjectName(QStringLiteral("categoryPicker"));
    setToolTip(tr("Go to a category: open the list or type the first letters of its name"));
    setMaxVisibleItems(20);
    Fill();
    connect(this, &QComboBox::activated, this, [this](int index) { sheet_.ActivatePage(index); });
    connect(&sheet_, &CategorySheetWidget::PageActivated, this, [this](int index) {
        const QSignalBlocker blocker(this);
        if (count() != sheet_.PageCount()) Fill();
        setCurrentIndex(index);
    });
}

void CategoryPicker::Fill() {
    const QSignalBlocker blocker(this);
    if (filledRevision_ == sheet_.TabsRevision() && count() == sheet_.PageCount()) {
        setCurrentIndex(sheet_.currentIndex());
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
    QStringList names;
    names.reserve(sheet_.PageCount());
    for (int tab = 0; tab < sheet_.PageCount(); ++tab) {
        const CategoryPage* category = sheet_.CategoryAt(tab);
        names.append(category != nullptr ? TranslatedCategoryName(*category) : sheet_.tabText(tab));
    }
    addItems(names);
    setCurrentIndex(sheet_.currentIndex());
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
