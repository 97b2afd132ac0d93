// Adds, activates and refreshes the sheet's tabs around its data.
#include "page/category_sheet_widget.h"

#include <QSignalBlocker>
#include <QTabBar>

#include "database/category_sheet.h"
#include "page/category_page_widget.h"
#include "page/category_texts.h"
#include "platform/qt/qt_text.h"

namespace kestu {
namespace {

// A tab caption is plain text: a "&" in a name must not become a mnemonic.
QString TabCaption(const CategoryPage& category) {
    QString caption = TranslatedCategoryName(category);
    caption.replace(QLatin1Char('&'), QStringLiteral("&&"));
    return caption;
}

}  // namespace

CategorySheetWidget::CategorySheetWidget(PageContext& context, std::unique_ptr<CategorySheet> sheetData,
                                         QWidget* parent)
    : QTabWidget(parent), context_(context), data_(std::move(sheetData)) {
    setObjectName(QStringLiteral("categorySheet"));
    setUsesScrollButtons(true);
    setElideMode(Qt::ElideNone);
    connect(this, &QTabWidget::currentChanged, this, &CategorySheetWidget::PageShown);
}

CategorySheetWidget::~CategorySheetWidget() {
    // The page widgets refer to the categories: they go before the data.
    // Taking a tab away makes the next one current; that must not build
    // and convert pages on the way out.
    blockSignals(true);
    while (count() > 0) {
        QWidget* page = widget(0);
        removeTab(0);
        delete page;
    }
    data_.reset();
}

bool CategorySheetWidget::LoadDatabase() {
    if (!data_->LoadDatabase()) return false;
    // Adding the first tab would make it current and build it; the caller
    // chooses the page shown first, so only that one gets built.
    const QSignalBlocker blocker(this);
    for (const auto& category : data_->pages) AddPage(*category);
    return true;
}

bool CategorySheetWidget::SaveDatabase() { return data_->SaveDatabase(currentIndex()); }

void CategorySheetWidget::AddPage(CategoryPage& category) {
    auto* page = new CategoryPageWidget(category, context_, this);
    connect(page, &CategoryPageWidget::CaptionChanged, this, [this](CategoryPageWidget* changed) {
        const int tab = indexOf(changed);
        if (tab >= 0) setTabText(tab, TabCaption(changed->Category()));
    });
    addTab(page, TabCaption(category));
}

void CategorySheetWidget::PageShown(int tab) {
    if (CategoryPageWidget* page = PageAt(tab)) page->EnsureCreated();
    emit PageActivated(tab);
}

void CategorySheetWidget::ActivatePage(int n) {
    if (n < 0 || n >= count()) return;
    {
        const QSignalBlocker blocker(this);
        setCurrentIndex(n);
    }
    PageShown(n);
}

void CategorySheetWidget::ShowPendingPages() {
    CategoryPageWidget* active = ActivePage();
    for (const auto& category : data_->pages) {
        if (category->pendingPage != 0) {
            AddPage(*category);
            category->pendingPage = 0;
        } else if (CategoryPageWidget* page = PageOf(*category);
                   page != nullptr && page != active && page->IsCreated()) {
            page->Refresh();
        }
    }
    // The active page last: each refreshed page converts its own quantity,
    // and the shared BASE ends as the one in view.
    if (active != nullptr && active->IsCreated()) active->Refresh();
    update();
}

void CategorySheetWidget::ConvertActivePage() {
    if (CategoryPageWidget* page = ActivePage()) {
        page->EnsureCreated();
        page->Convert();
    }
}

void CategorySheetWidget::RemovePage(CategoryPage& category) {
    CategoryPageWidget* page = PageOf(category);
    if (page == nullptr) return;
    removeTab(indexOf(page));
    delete page;
    update();
}

void CategorySheetWidget::SetDataChanged() { data_->dataChanged = 1; }

void CategorySheetWidget::ResetRememberedSelections() {
    for (const auto& category : data_->pages) {
        category->fromSystemIndex = 0;
        category->fromUnitIndex = 0;
        category->toSystemIndex = 0;
        category->toUnitIndex = 0;
        category->fromSystemName.clear();
        category->fromUnitName.clear();
        category->toSystemName.clear();
        category->toUnitName.clear();
    }
}

int CategorySheetWidget::PageCount() const { return count(); }

CategoryPageWidget* CategorySheetWidget::PageAt(int tab) const {
    return qobject_cast<CategoryPageWidget*>(widget(tab));
}

CategoryPageWidget* CategorySheetWidget::ActivePage() const { return PageAt(currentIndex()); }

CategoryPageWidget* CategorySheetWidget::PageOf(const CategoryPage& category) const {
    for (int tab = 0; tab < count(); ++tab) {
        CategoryPageWidget* page = PageAt(tab);
        if (page != nullptr && &page->Category() == &category) return page;
    }
    return nullptr;
}

QSize CategorySheetWidget::sizeHint() const {
    // Every page has the same controls; the built one stands for all. Its
    // text boxes ask for much more room than their lines need: the sheet
    // starts at the page's minimum, and a larger window gives them the rest.
    QSize pageSize(0, 0);
    for (int tab = 0; tab < count(); ++tab) {
        const CategoryPageWidget* page = PageAt(tab);
        if (page != nullptr && page->IsCreated()) pageSize = pageSize.expandedTo(page->minimumSizeHint());
    }
    const int barHeight = tabBar()->sizeHint().height();
    return QSize(pageSize.width() + 8, pageSize.height() + barHeight + 8);
}

QSize CategorySheetWidget::minimumSizeHint() const { return sizeHint(); }

}  // namespace kestu
