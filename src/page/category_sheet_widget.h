// The category sheet in the main window: one tab per category.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include <QString>
#include <QWidget>

class QStackedWidget;
class QStyleOptionTabWidgetFrame;

namespace kestu {

class CategoryPage;
class CategorySheet;
class CategoryPageWidget;
class CategoryTabStrip;
struct PageContext;

// Holds the sheet's data (CategorySheet: `pages` in name order, loading and
// saving) and shows its categories as tabs, drawn as a tab widget is: a
// strip of tabs with a corner widget beside it over a framed pane. The tabs
// are in the order the pages were added, which differs from `pages` once a
// category is created while the program runs. A tab's page widget is made
// when something asks for it (the tab is shown, or a caller wants the
// page), so a database of many categories costs one small record per tab.
// Deleting the widget deletes the data, which then writes the remembered
// selections.
class CategorySheetWidget : public QWidget {
    Q_OBJECT
public:
    CategorySheetWidget(PageContext& context, std::unique_ptr<CategorySheet> data,
                        QWidget* parent = nullptr);
    ~CategorySheetWidget() override;

    // What every page of the sheet is given.
    const PageContext& Context() const { return context_; }

    CategorySheet& Data() const { return *data_; }

    // Loads the database and adds every category as a tab, in `pages`
    // order. False after the loader's message.
    bool LoadDatabase();
    // Adds every category of data already loaded (on another thread, while
    // the window was built) as a tab, in `pages` order.
    void AddLoadedPages();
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
    int count() const { return PageCount(); }
    int currentIndex() const;
    // Makes `tab` current as a click on it does: PageActivated follows when
    // the current tab changed.
    void setCurrentIndex(int tab);
    // The caption as drawn, "&&" for each "&" of the name.
    QString tabText(int tab) const;
    // The category of tab `tab`, without making its page widget.
    CategoryPage* CategoryAt(int tab) const;
    // The page widget of tab `tab`, made when first asked for.
    CategoryPageWidget* PageAt(int tab) const;
    CategoryPageWidget* ActivePage() const;
    // The tab of a category, or -1 when it has none yet.
    int TabOf(const CategoryPage& category) const;
    // The page widget of a category, or nullptr when it has no tab yet.
    CategoryPageWidget* PageOf(const CategoryPage& category) const;
    CategoryTabStrip* TabStrip() const { return strip_; }
    // Changes whenever tabs may have come, gone or been renamed, so that a
    // list of them knows when to fill itself again.
    int TabsRevision() const { return revision_; }

    // Places `widget` right of the tabs, as a tab widget's top-right corner.
    void SetCornerWidget(QWidget* widget);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // Emitted whenever a page becomes the active one, also by ActivatePage,
    // which changes the tab without a signal of the tabs.
    Q_SIGNAL void PageActivated(int tab);
    // Emitted when a page's answer is one the user stayed with (see
    // CategoryPageWidget::ConversionSettled).
    Q_SIGNAL void ConversionSettled(CategoryPageWidget* page);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    struct Tab {
        CategoryPage* category = nullptr;
        CategoryPageWidget* page = nullptr;  // until first asked for
    };

    void AddPage(CategoryPage& category);
    // The page widget of tab `tab` if it has been made, else nullptr.
    CategoryPageWidget* MadePage(int tab) const;
    void TabChanged(int tab);
    void PageShown(int tab);
    void IndexTabs();
    void InitFrameOption(QStyleOptionTabWidgetFrame* option) const;
    void SetUpLayout();

    PageContext& context_;
    std::unique_ptr<CategorySheet> data_;
    mutable std::vector<Tab> tabs_;
    std::unordered_map<const CategoryPage*, int> tabOf_;
    QStackedWidget* stack_ = nullptr;
    CategoryTabStrip* strip_ = nullptr;
    QWidget* corner_ = nullptr;
    QRect panelRect_;
    // Mutable: a page made by a const look-up may later rename its tab.
    mutable int revision_ = 0;
};

}  // namespace kestu
