// Adds, activates and refreshes the sheet's tabs around its data.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "page/category_sheet_widget.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QStyleOptionTabWidgetFrame>
#include <QStylePainter>
#include <QTabBar>

#include "database/category_sheet.h"
#include "page/category_page_widget.h"
#include "page/category_tab_strip.h"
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
    : QWidget(parent), context_(context), data_(std::move(sheetData)) {
    setObjectName(QStringLiteral("categorySheet"));
    setSizePolicy(QSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding, QSizePolicy::TabWidget));
    // The pages before the tabs, so that Tab moves from the tabs into the
    // page as it does in a tab widget.
    stack_ = new QStackedWidget(this);
    stack_->setObjectName(QStringLiteral("categoryPages"));
    strip_ = new CategoryTabStrip(this);
    setFocusPolicy(Qt::TabFocus);
    setFocusProxy(strip_);
    connect(strip_, &CategoryTabStrip::CurrentChanged, this, &CategorySheetWidget::TabChanged);
    connect(strip_, &CategoryTabStrip::ViewChanged, this, [this] { update(); });
}

CategorySheetWidget::~CategorySheetWidget() {
    // The page widgets refer to the categories: they go before the data,
    // and without building or converting pages on the way out.
    blockSignals(true);
    delete stack_;
    stack_ = nullptr;
    tabs_.clear();
    data_.reset();
}

bool CategorySheetWidget::LoadDatabase() {
    if (!data_->LoadDatabase()) return false;
    AddLoadedPages();
    return true;
}

void CategorySheetWidget::AddLoadedPages() {
    // Adding the first tab makes it current; the caller chooses the page
    // shown first, so only that one gets built.
    const QSignalBlocker blocker(this);
    tabs_.reserve(data_->pages.size());
    tabOf_.reserve(data_->pages.size());
    for (const auto& category : data_->pages) AddPage(*category);
}

bool CategorySheetWidget::SaveDatabase() { return data_->SaveDatabase(currentIndex()); }

void CategorySheetWidget::AddPage(CategoryPage& category) {
    tabOf_[&category] = static_cast<int>(tabs_.size());
    tabs_.push_back({&category, nullptr});
    ++revision_;
    strip_->Append(TabCaption(category));
}

CategoryPageWidget* CategorySheetWidget::PageAt(int tab) const {
    if (tab < 0 || tab >= PageCount()) return nullptr;
    Tab& entry = tabs_[static_cast<std::size_t>(tab)];
    if (entry.page == nullptr) {
        entry.page = new CategoryPageWidget(*entry.category, context_, stack_);
        connect(entry.page, &CategoryPageWidget::CaptionChanged, this, [this](CategoryPageWidget* changed) {
            const int shown = TabOf(changed->Category());
            if (shown < 0) return;
            strip_->SetText(shown, TabCaption(changed->Category()));
            ++revision_;
        });
        connect(entry.page, &CategoryPageWidget::ConversionSettled, this, &CategorySheetWidget::ConversionSettled);
        stack_->addWidget(entry.page);
    }
    return entry.page;
}

CategoryPageWidget* CategorySheetWidget::MadePage(int tab) const {
    return tab >= 0 && tab < PageCount() ? tabs_[static_cast<std::size_t>(tab)].page : nullptr;
}

void CategorySheetWidget::TabChanged(int tab) {
    if (tab < 0 || stack_ == nullptr) return;
    stack_->setCurrentWidget(PageAt(tab));
    update();
    if (!signalsBlocked()) PageShown(tab);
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
    // It follows every edit: names may have changed on pages never shown.
    ++revision_;
    CategoryPageWidget* active = ActivePage();
    for (const auto& category : data_->pages) {
        if (category->pendingPage != 0) {
            AddPage(*category);
            category->pendingPage = 0;
        } else if (CategoryPageWidget* page = MadePage(TabOf(*category));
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
    const int tab = TabOf(category);
    if (tab < 0) return;
    CategoryPageWidget* page = tabs_[static_cast<std::size_t>(tab)].page;
    tabs_.erase(tabs_.begin() + tab);
    ++revision_;
    IndexTabs();
    // Taking the tab away may make another one current, which then shows.
    strip_->Remove(tab);
    delete page;
    update();
}

void CategorySheetWidget::IndexTabs() {
    tabOf_.clear();
    for (std::size_t tab = 0; tab < tabs_.size(); ++tab) tabOf_[tabs_[tab].category] = static_cast<int>(tab);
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

int CategorySheetWidget::PageCount() const { return static_cast<int>(tabs_.size()); }

int CategorySheetWidget::currentIndex() const { return strip_->Current(); }

void CategorySheetWidget::setCurrentIndex(int tab) { strip_->SetCurrent(tab); }

QString CategorySheetWidget::tabText(int tab) const { return strip_->Text(tab); }

CategoryPage* CategorySheetWidget::CategoryAt(int tab) const {
    if (tab < 0 || tab >= PageCount()) return nullptr;
    return tabs_[static_cast<std::size_t>(tab)].category;
}

CategoryPageWidget* CategorySheetWidget::ActivePage() const { return PageAt(currentIndex()); }

int CategorySheetWidget::TabOf(const CategoryPage& category) const {
    const auto found = tabOf_.find(&category);
    return found != tabOf_.end() ? found->second : -1;
}

CategoryPageWidget* CategorySheetWidget::PageOf(const CategoryPage& category) const {
    return PageAt(TabOf(category));
}

void CategorySheetWidget::SetCornerWidget(QWidget* widget) {
    if (corner_ != nullptr && corner_ != widget) corner_->hide();
    corner_ = widget;
    if (corner_ != nullptr && corner_->parentWidget() != this) corner_->setParent(this);
    strip_->SetRightCornerWidget(corner_ != nullptr);
    SetUpLayout();
}

void CategorySheetWidget::InitFrameOption(QStyleOptionTabWidgetFrame* option) const {
    option->initFrom(this);
    option->lineWidth = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, this);
    option->shape = QTabBar::RoundedNorth;
    const QSize bar(strip_->WantedWidth(width()), strip_->TabHeight());
    option->tabBarSize = bar;
    if (corner_ != nullptr) {
        const int baseHeight = style()->pixelMetric(QStyle::PM_TabBarBaseHeight, nullptr, this);
        const QSize wanted = corner_->sizeHint();
        option->rightCornerWidgetSize = wanted.boundedTo(QSize(wanted.width(), bar.height() - baseHeight));
    }
    option->tabBarRect = strip_->geometry();
    const QRect current = strip_->TabRect(strip_->Current());
    option->selectedTabRect = current.isValid() ? current.translated(strip_->pos()) : QRect();
}

void CategorySheetWidget::SetUpLayout() {
    QStyleOptionTabWidgetFrame option;
    InitFrameOption(&option);
    strip_->setGeometry(style()->subElementRect(QStyle::SE_TabWidgetTabBar, &option, this));
    panelRect_ = style()->subElementRect(QStyle::SE_TabWidgetTabPane, &option, this);
    stack_->setGeometry(style()->subElementRect(QStyle::SE_TabWidgetTabContents, &option, this));
    if (corner_ != nullptr) corner_->setGeometry(style()->subElementRect(QStyle::SE_TabWidgetRightCorner, &option, this));
    update();
}

bool CategorySheetWidget::event(QEvent* event) {
    // A child asking for another size (the corner widget's list grew, the
    // tabs changed) lays the sheet out again: it has no layout to do it.
    if (event->type() == QEvent::LayoutRequest) SetUpLayout();
    return QWidget::event(event);
}

void CategorySheetWidget::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionTabWidgetFrame option;
    InitFrameOption(&option);
    option.rect = panelRect_;
    painter.drawPrimitive(QStyle::PE_FrameTabWidget, option);
}

void CategorySheetWidget::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    SetUpLayout();
}

void CategorySheetWidget::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    SetUpLayout();
}

void CategorySheetWidget::changeEvent(QEvent* event) {
    if (event->type() == QEvent::StyleChange || event->type() == QEvent::FontChange) SetUpLayout();
    QWidget::changeEvent(event);
}

void CategorySheetWidget::keyPressEvent(QKeyEvent* event) {
    // Ctrl+Tab and Ctrl+Page Down go to the next tab, Ctrl+Shift+Tab and
    // Ctrl+Page Up to the previous, round from the last to the first.
    const int key = event->key();
    const bool control = (event->modifiers() & Qt::ControlModifier) != 0;
    int step = 0;
    if (control && (key == Qt::Key_Tab || key == Qt::Key_Backtab)) {
        step = key == Qt::Key_Backtab || (event->modifiers() & Qt::ShiftModifier) != 0 ? -1 : 1;
    } else if (control && (key == Qt::Key_PageDown || key == Qt::Key_PageUp)) {
        step = key == Qt::Key_PageUp ? -1 : 1;
    }
    if (step == 0 || count() < 2) {
        event->ignore();
        return;
    }
    setCurrentIndex((currentIndex() + step + count()) % count());
    if (QApplication::focusWidget() == nullptr) strip_->setFocus();
}

QSize CategorySheetWidget::sizeHint() const {
    // Every page has the same controls; a built one stands for all. Its
    // text boxes ask for much more room than their lines need: the sheet
    // starts at the page's minimum, and a larger window gives them the rest.
    QSize pageSize(0, 0);
    for (int made = 0; made < stack_->count(); ++made) {
        const auto* page = qobject_cast<const CategoryPageWidget*>(stack_->widget(made));
        if (page != nullptr && page->IsCreated()) pageSize = pageSize.expandedTo(page->minimumSizeHint());
    }
    return QSize(pageSize.width() + 8, pageSize.height() + strip_->TabHeight() + 8);
}

QSize CategorySheetWidget::minimumSizeHint() const { return sizeHint(); }

}  // namespace kestu
