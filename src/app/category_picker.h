// The drop-down of every category beside the tabs, with type-ahead.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

#include <QComboBox>

namespace kestu {

class CategoryPage;
class CategorySheetWidget;

// Lists the sheet's categories in tab order and makes the chosen one the
// active page; typing the first letters of a name picks it, so any page is
// a few keys away however many tabs there are. The open list shows about
// 20 rows and scrolls; the ingredients of cooking by weight (`grouped`)
// come last, under a heading of their own, the tabs keeping their order. It follows the active tab
// and is filled again when it gets the focus or opens after tabs came, went
// or were renamed (the Categories editor).
class CategoryPicker : public QComboBox {
    Q_OBJECT
public:
    CategoryPicker(CategorySheetWidget& sheet, QWidget* parent,
                   std::function<bool(const CategoryPage&)> grouped = {});

    void Fill();
    // The entry of tab `tab`, and the tab of entry `index` (-1 for the heading).
    int EntryOfTab(int tab) const;
    int TabOfEntry(int index) const;
    void showPopup() override;
    // QComboBox's own, worked out once for each filling: fitted to its
    // contents it measures every name at each call, and the sheet's layout
    // asks several times while the window is built. QComboBox works out its
    // minimum size hint by the same rule as its size hint, so the one
    // measurement serves both.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void focusInEvent(QFocusEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void ForgetSizes();

    CategorySheetWidget& sheet_;
    std::function<bool(const CategoryPage&)> grouped_;
    int filledRevision_ = -1;
    mutable QSize sizeHint_;
};

}  // namespace kestu
