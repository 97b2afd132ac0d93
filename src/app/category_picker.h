// The drop-down of every category beside the tabs, with type-ahead.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QComboBox>

namespace kestu {

class CategorySheetWidget;

// Lists the sheet's categories in tab order and makes the chosen one the
// active page; typing the first letters of a name picks it, so any page is
// a few keys away however many tabs there are. It follows the active tab
// and is filled again when it gets the focus or opens after tabs came, went
// or were renamed (the Categories editor).
class CategoryPicker : public QComboBox {
    Q_OBJECT
public:
    CategoryPicker(CategorySheetWidget& sheet, QWidget* parent);

    void Fill();
    void showPopup() override;

protected:
    void focusInEvent(QFocusEvent* event) override;

private:
    CategorySheetWidget& sheet_;
    int filledRevision_ = -1;
};

}  // namespace kestu
