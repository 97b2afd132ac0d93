// The category sheet in the main window: one tab per category.
#pragma once

#include <memory>
#include <vector>

#include <QTabWidget>

namespace kestu {

class CategoryPage;
class CategorySheet;
class CategoryPageWidget;
struct PageContext;

// Holds the sheet's data (CategorySheet: `pages` in name order, loading and
// saving) and shows its categories as tabs. The tabs are in the order the
// pages were added, which differs from `pages` once a category is created
// while the program runs. Deleting the widget deletes the data, which then
// writes the remembered selections.
class CategorySheetWidget : public QTabWidget {
    Q_OBJECT
public:
    CategorySheetWidget(PageContext& context, std::unique_ptr<CategorySheet> data,
                        QWidget* parent = nullptr);
    ~CategorySheetWidget() override;

    CategorySheet& Data() const { return *data_; }

    // Loads the database and adds every category as a tab, in `pages`
    // order. False after the loader's message.
    bool LoadDatabase();
    // Writes "Last Category" and offers to save changed data.
    bool SaveDatabase();

    // Makes tab `n` the active page, building it when it is first shown.
    void ActivatePage(int n);
    // Adds the categories still waiting for a tab as the last tabs and
    // refreshes every other page that has been shown.
    void ShowPendingPages();
    // Runs Convert on the active page.
    void ConvertActivePage();
    // Takes the tab of `category` away (the data side deletes the category).
    void RemovePage(CategoryPage& category);

    void SetDataChanged();
    // Every category forgets its remembered selections.
    void ResetRememberedSelections();

    int PageCount() const;
    CategoryPageWidget* PageAt(int tab) const;
    CategoryPageWidget* ActivePage() const;
    // The page widget of a category, or nullptr when it has no tab yet.
    CategoryPageWidget* PageOf(const CategoryPage& category) const;

    QSize sizeHint() const override;

    // Emitted whenever a page becomes the active one, also by ActivatePage,
    // which changes the tab without currentChanged.
    Q_SIGNAL void PageActivated(int tab);
    QSize minimumSizeHint() const override;

private:
    void AddPage(CategoryPage& category);
    void PageShown(int tab);

    PageContext& context_;
    std::unique_ptr<CategorySheet> data_;
};

}  // namespace kestu
