// The drop-down of every category beside the tabs, with type-ahead.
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

protected:
    void focusInEvent(QFocusEvent* event) override;

private:
    CategorySheetWidget& sheet_;
    std::function<bool(const CategoryPage&)> grouped_;
    int filledRevision_ = -1;
};

}  // namespace kestu
