// Measures, scrolls and draws only the tabs in view.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "page/category_tab_strip.h"

#include <algorithm>
#include <cstdlib>

#include <QAccessible>
#include <QEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointingDevice>
#include <QScreen>
#include <QStyleOptionTab>
#include <QStylePainter>
#include <QTabBar>
#include <QToolButton>
#include <QWheelEvent>

#include "page/category_tab_strip_accessible.h"

namespace kestu {
namespace {

// A wider strip than any screen gives: sizeHint need not count further.
constexpr int widthHintLimit = 1 << 15;

QToolButton* ScrollButton(Qt::ArrowType arrow, QWidget* parent) {
    auto* button = new QToolButton(parent);
    button->setArrowType(arrow);
    button->setAutoRepeat(true);
    button->setFocusPolicy(Qt::NoFocus);
    button->hide();
    return button;
}

}  // namespace

CategoryTabStrip::CategoryTabStrip(QWidget* parent) : QWidget(parent) {
    static const bool accessible = [] {
        QAccessible::installFactory(TabStripAccessible);
        return true;
    }();
    Q_UNUSED(accessible);
    setObjectName(QStringLiteral("categoryTabs"));
    setFocusPolicy(Qt::TabFocus);
    setAttribute(Qt::WA_Hover);
    setMouseTracking(true);
    setSizePolicy(QSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed, QSizePolicy::TabWidget));
    left_ = ScrollButton(Qt::LeftArrow, this);
    left_->setObjectName(QStringLiteral("scrollTabsBack"));
    right_ = ScrollButton(Qt::RightArrow, this);
    right_->setObjectName(QStringLiteral("scrollTabsForward"));
    connect(left_, &QToolButton::clicked, this, &CategoryTabStrip::ScrollBack);
    connect(right_, &QToolButton::clicked, this, &CategoryTabStrip::ScrollForward);
}

void CategoryTabStrip::SetCurrent(int tab) {
    if (tab < 0 || tab >= Count() || tab == current_) return;
    current_ = tab;
    if (isVisible()) {
        ScrollIntoView(tab);
        UpdateButtons();
        emit ViewChanged();
    }
    update();
    if (QAccessible::isActive()) {
        if (hasFocus()) {
            QAccessibleEvent focus(this, QAccessible::Focus);
            focus.setChild(tab);
            QAccessible::updateAccessibility(&focus);
        }
        QAccessibleEvent selection(this, QAccessible::Selection);
        selection.setChild(tab);
        QAccessible::updateAccessibility(&selection);
    }
    emit CurrentChanged(tab);
}

void CategoryTabStrip::Append(const QString& caption) {
    tabs_.push_back({caption, -1});
    if (isVisible()) {
        Relayout();
        updateGeometry();
    }
    if (current_ < 0) {
        current_ = 0;
        emit CurrentChanged(0);
    }
}

void CategoryTabStrip::Remove(int tab) {
    if (tab < 0 || tab >= Count()) return;
    tabs_.erase(tabs_.begin() + tab);
    hover_ = -1;
    if (tab < first_) {
        --first_;
    } else if (tab == first_) {
        shift_ = 0;
    }
    first_ = std::clamp(first_, 0, std::max(0, Count() - 1));
    const int before = current_;
    if (tab < current_) {
        --current_;
    } else if (tab == current_) {
        current_ = Count() == 0 ? -1 : std::min(tab, Count() - 1);
    }
    if (isVisible()) {
        Relayout();
        updateGeometry();
    }
    update();
    if (tab <= before) emit CurrentChanged(current_);
}

QString CategoryTabStrip::Text(int tab) const {
    return tab >= 0 && tab < Count() ? tabs_[static_cast<std::size_t>(tab)].caption : QString();
}

void CategoryTabStrip::SetText(int tab, const QString& caption) {
    if (tab < 0 || tab >= Count()) return;
    Tab& changed = tabs_[static_cast<std::size_t>(tab)];
    if (changed.caption == caption) return;
    changed = {caption, -1};
    if (isVisible()) {
        Relayout();
        updateGeometry();
    }
    update();
}

void CategoryTabStrip::SetRightCornerWidget(bool present) {
    rightCorner_ = present;
    update();
}

void CategoryTabStrip::InitTabOption(QStyleOptionTab* option, int tab, const QRect& rect) const {
    option->initFrom(this);
    option->state &= ~(QStyle::State_HasFocus | QStyle::State_MouseOver);
    option->rect = rect;
    option->text = tabs_[static_cast<std::size_t>(tab)].caption;
    option->shape = QTabBar::RoundedNorth;
    option->documentMode = false;
    // Tabs over a framed pane, as a tab widget's are.
    option->features |= QStyleOptionTab::HasFrame;
    option->iconSize = QSize(style()->pixelMetric(QStyle::PM_TabBarIconSize, nullptr, this),
                             style()->pixelMetric(QStyle::PM_TabBarIconSize, nullptr, this));
    if (tab == current_) {
        option->state |= QStyle::State_Selected;
        if (hasFocus()) option->state |= QStyle::State_HasFocus;
    }
    if (tab == hover_ && isEnabled()) option->state |= QStyle::State_MouseOver;
    if (Count() == 1) {
        option->position = QStyleOptionTab::OnlyOneTab;
    } else if (tab == 0) {
        option->position = QStyleOptionTab::Beginning;
    } else if (tab == Count() - 1) {
        option->position = QStyleOptionTab::End;
    } else {
        option->position = QStyleOptionTab::Middle;
    }
    if (current_ >= 0 && tab == current_ + 1) {
        option->selectedPosition = QStyleOptionTab::PreviousIsSelected;
    } else if (tab + 1 == current_) {
        option->selectedPosition = QStyleOptionTab::NextIsSelected;
    } else {
        option->selectedPosition = QStyleOptionTab::NotAdjacent;
    }
    if (rightCorner_) option->cornerWidgets |= QStyleOptionTab::RightCornerWidget;
}

QRect CategoryTabStrip::Visual(const QRect& logical) const {
    return QStyle::visualRect(layoutDirection(), rect(), logical);
}

QPoint CategoryTabStrip::Logical(QPoint visual) const {
    return layoutDirection() == Qt::RightToLeft ? QPoint(width() - 1 - visual.x(), visual.y()) : visual;
}

int CategoryTabStrip::Width(int tab) const {
    Tab& measured = tabs_[static_cast<std::size_t>(tab)];
    if (measured.width >= 0) return measured.width;
    QStyleOptionTab option;
    InitTabOption(&option, tab, QRect());
    const QFontMetrics metrics = fontMetrics();
    const int hspace = style()->pixelMetric(QStyle::PM_TabBarTabHSpace, &option, this);
    const int vspace = style()->pixelMetric(QStyle::PM_TabBarTabVSpace, &option, this);
    const QSize contents(metrics.size(Qt::TextShowMnemonic, measured.caption).width() + hspace,
                         metrics.height() + vspace);
    measured.width = style()->sizeFromContents(QStyle::CT_TabBarTab, &option, contents, this).width();
    return measured.width;
}

int CategoryTabStrip::TabHeight() const {
    if (height_ < 0) {
        // Every caption is one line of the same font: one height for all.
        QStyleOptionTab option;
        option.initFrom(this);
        option.shape = QTabBar::RoundedNorth;
        const QFontMetrics metrics = fontMetrics();
        const int vspace = style()->pixelMetric(QStyle::PM_TabBarTabVSpace, &option, this);
        height_ = style()->sizeFromContents(QStyle::CT_TabBarTab, &option, QSize(0, metrics.height() + vspace), this)
                      .height();
    }
    return height_;
}

int CategoryTabStrip::WantedWidth(int limit) const {
    int total = 0;
    for (int tab = 0; tab < Count() && total <= limit; ++tab) total += Width(tab);
    return total;
}

bool CategoryTabStrip::ScrollButtonsShown() const { return buttons_; }

int CategoryTabStrip::AreaWidth() const { return buttons_ ? areaWidth_ : width(); }

QRect CategoryTabStrip::TabRect(int tab) const {
    if (tab < first_ || tab >= Count()) return {};
    const int area = AreaWidth();
    int x = -shift_;
    for (int at = first_; at < tab; ++at) {
        x += Width(at);
        if (x >= area) return {};
    }
    return Visual({x, 0, Width(tab), TabHeight()});
}

int CategoryTabStrip::TabAt(QPoint visual) const {
    const QPoint point = Logical(visual);
    const int area = AreaWidth();
    if (point.y() < 0 || point.y() >= height() || point.x() < 0 || point.x() >= area) return -1;
    int x = -shift_;
    for (int tab = first_; tab < Count() && x < area; ++tab) {
        x += Width(tab);
        if (point.x() < x) return tab;
    }
    return -1;
}

QSize CategoryTabStrip::sizeHint() const {
    const QScreen* shownOn = screen();
    const int limit = shownOn != nullptr ? shownOn->availableGeometry().width() : widthHintLimit;
    return {std::min(WantedWidth(limit), widthHintLimit), TabHeight()};
}

QSize CategoryTabStrip::minimumSizeHint() const {
    const int buttonWidth = style()->pixelMetric(QStyle::PM_TabBarScrollButtonWidth, nullptr, this);
    // Room for the current tab and the scroll buttons.
    const int current = Count() > 0 ? Width(std::max(current_, 0)) : 0;
    return {current + 2 * buttonWidth, TabHeight()};
}

void CategoryTabStrip::Relayout() {
    buttons_ = WantedWidth(width()) > width();
    left_->setVisible(buttons_);
    right_->setVisible(buttons_);
    // The back button points to the start of the strip.
    const bool rightToLeft = layoutDirection() == Qt::RightToLeft;
    left_->setArrowType(rightToLeft ? Qt::RightArrow : Qt::LeftArrow);
    right_->setArrowType(rightToLeft ? Qt::LeftArrow : Qt::RightArrow);
    if (buttons_) {
        // Where the style puts a tab bar's buttons, taken back into the
        // layout's direction; the tabs end at the first.
        QStyleOptionTab option;
        InitTabOption(&option, std::max(current_, 0), rect());
        QRect back = Visual(style()->subElementRect(QStyle::SE_TabBarScrollLeftButton, &option, this));
        QRect forward = Visual(style()->subElementRect(QStyle::SE_TabBarScrollRightButton, &option, this));
        if (std::min(back.left(), forward.left()) < width() / 2) {
            // The tabs are drawn from the start: the buttons go at the end.
            const int buttonWidth = style()->pixelMetric(QStyle::PM_TabBarScrollButtonWidth, nullptr, this);
            back = QRect(width() - 2 * buttonWidth, 0, buttonWidth, height());
            forward = QRect(width() - buttonWidth, 0, buttonWidth, height());
        }
        left_->setGeometry(Visual(back));
        right_->setGeometry(Visual(forward));
        areaWidth_ = std::max(0, std::min(back.left(), forward.left()));
        ShowFrom(first_);
        ScrollIntoView(current_);
    } else {
        first_ = 0;
        shift_ = 0;
    }
    UpdateButtons();
    update();
    emit ViewChanged();
}

void CategoryTabStrip::ShowUpTo(int tab) {
    int x = AreaWidth() - Width(tab);
    while (x > 0 && tab > 0) x -= Width(--tab);
    first_ = tab;
    shift_ = x < 0 ? -x : 0;
}

void CategoryTabStrip::ShowFrom(int tab) {
    if (Count() == 0) {
        first_ = 0;
        shift_ = 0;
        return;
    }
    const int area = AreaWidth();
    int width = 0;
    for (int at = tab; at < Count() && width < area; ++at) width += Width(at);
    // No empty room right of the last tab while earlier ones are hidden.
    if (width < area) {
        ShowUpTo(Count() - 1);
    } else {
        first_ = tab;
        shift_ = 0;
    }
}

void CategoryTabStrip::ScrollIntoView(int tab) {
    if (tab < 0 || tab >= Count() || !buttons_) return;
    if (tab < first_ || (tab == first_ && shift_ > 0)) {
        ShowFrom(tab);
        return;
    }
    const int area = AreaWidth();
    int x = -shift_;
    int at = first_;
    while (at < tab && x < area) x += Width(at++);
    if (at < tab || x + Width(tab) > area) ShowUpTo(tab);
}

void CategoryTabStrip::ScrollBack() {
    if (shift_ > 0) {
        ShowFrom(first_);
    } else if (first_ > 0) {
        ShowFrom(first_ - 1);
    }
    UpdateButtons();
    update();
    emit ViewChanged();
}

void CategoryTabStrip::ScrollForward() {
    const int area = AreaWidth();
    int x = -shift_;
    for (int tab = first_; tab < Count(); ++tab) {
        x += Width(tab);
        if (x > area) {
            ShowUpTo(tab);
            break;
        }
    }
    UpdateButtons();
    update();
    emit ViewChanged();
}

void CategoryTabStrip::ScrollByPixels(int pixels) {
    shift_ += pixels;
    while (shift_ < 0 && first_ > 0) shift_ += Width(--first_);
    shift_ = std::max(shift_, 0);
    while (first_ < Count() - 1 && shift_ >= Width(first_)) shift_ -= Width(first_++);
    const int area = AreaWidth();
    int x = -shift_;
    for (int tab = first_; tab < Count() && x < area; ++tab) x += Width(tab);
    if (x < area && Count() > 0) ShowUpTo(Count() - 1);
}

void CategoryTabStrip::UpdateButtons() {
    if (!buttons_) return;
    left_->setEnabled(first_ > 0 || shift_ > 0);
    const int area = AreaWidth();
    int x = -shift_;
    for (int tab = first_; tab < Count() && x <= area; ++tab) x += Width(tab);
    right_->setEnabled(x > area);
}

void CategoryTabStrip::ForgetWidths() {
    for (Tab& tab : tabs_) tab.width = -1;
    height_ = -1;
}

void CategoryTabStrip::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    const int area = AreaWidth();
    painter.setClipRect(Visual({0, 0, area, height()}));
    // The current tab is drawn last: styles draw it over its neighbours.
    QRect currentRect;
    int x = -shift_;
    for (int tab = first_; tab < Count() && x < area; ++tab) {
        const QRect rect = Visual({x, 0, Width(tab), TabHeight()});
        x += rect.width();
        if (tab == current_) {
            currentRect = rect;
            continue;
        }
        QStyleOptionTab option;
        InitTabOption(&option, tab, rect);
        painter.drawControl(QStyle::CE_TabBarTab, option);
    }
    if (currentRect.isValid()) {
        QStyleOptionTab option;
        InitTabOption(&option, current_, currentRect);
        painter.drawControl(QStyle::CE_TabBarTab, option);
    }
    // Where tabs are cut off, the style's tear marks say that more follow:
    // the style places them by the option's direction.
    if (!buttons_) return;
    QStyleOptionTab tear;
    if (first_ > 0 || shift_ > 0) {
        InitTabOption(&tear, first_, Visual({0, 0, area, height()}));
        tear.rect = style()->subElementRect(QStyle::SE_TabBarTearIndicatorLeft, &tear, this);
        painter.drawPrimitive(QStyle::PE_IndicatorTabTearLeft, tear);
    }
    if (x > area) {
        const int cut = std::max(TabAt(Visual({area - 1, 0, 1, 1}).topLeft()), 0);
        InitTabOption(&tear, cut, Visual({0, 0, area, height()}));
        tear.rect = style()->subElementRect(QStyle::SE_TabBarTearIndicatorRight, &tear, this);
        painter.drawPrimitive(QStyle::PE_IndicatorTabTearRight, tear);
    }
}

void CategoryTabStrip::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    Relayout();
}

void CategoryTabStrip::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    Relayout();
}

void CategoryTabStrip::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
        ForgetWidths();
        updateGeometry();
        if (isVisible()) Relayout();
    } else if (event->type() == QEvent::LayoutDirectionChange && isVisible()) {
        Relayout();
    }
    QWidget::changeEvent(event);
}

void CategoryTabStrip::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    const int tab = TabAt(event->position().toPoint());
    if (tab >= 0) SetCurrent(tab);
}

void CategoryTabStrip::mouseMoveEvent(QMouseEvent* event) {
    const int tab = TabAt(event->position().toPoint());
    if (tab != hover_) {
        hover_ = tab;
        update();
    }
    QWidget::mouseMoveEvent(event);
}

void CategoryTabStrip::leaveEvent(QEvent* event) {
    if (hover_ >= 0) {
        hover_ = -1;
        update();
    }
    QWidget::leaveEvent(event);
}

void CategoryTabStrip::wheelEvent(QWheelEvent* event) {
    if (!style()->styleHint(QStyle::SH_TabBar_AllowWheelScrolling, nullptr, this) || Count() == 0) {
        QWidget::wheelEvent(event);
        return;
    }
    // A touchpad or a wheel that reports pixels slides the tabs along; a
    // wheel that turns in notches steps to the next or previous tab.
    const QPointingDevice* device = event->pointingDevice();
    if (device != nullptr && device->capabilities().testFlag(QInputDevice::Capability::PixelScroll)) {
        const QPoint pixels = event->pixelDelta();
        if (buttons_ && std::abs(pixels.x()) > std::abs(pixels.y())) {
            const int before = first_;
            const int shiftBefore = shift_;
            ScrollByPixels(-pixels.x());
            if (first_ != before || shift_ != shiftBefore) {
                UpdateButtons();
                update();
                emit ViewChanged();
                event->accept();
                return;
            }
        }
        QWidget::wheelEvent(event);
        return;
    }
    wheelAngle_ += event->angleDelta();
    const int xSteps = wheelAngle_.x() / QWheelEvent::DefaultDeltasPerStep;
    const int ySteps = wheelAngle_.y() / QWheelEvent::DefaultDeltasPerStep;
    int step = 0;
    if (xSteps > 0 || ySteps > 0) {
        step = -1;
    } else if (xSteps < 0 || ySteps < 0) {
        step = 1;
    }
    if (step != 0) wheelAngle_ = QPoint();
    const int target = std::clamp(current_ + step, 0, Count() - 1);
    if (target != current_) {
        SetCurrent(target);
        event->accept();
        return;
    }
    QWidget::wheelEvent(event);
}

void CategoryTabStrip::keyPressEvent(QKeyEvent* event) {
    // The arrow pointing to the start of the strip goes back.
    const bool rightToLeft = layoutDirection() == Qt::RightToLeft;
    int step = 0;
    if (event->key() == Qt::Key_Left) {
        step = rightToLeft ? 1 : -1;
    } else if (event->key() == Qt::Key_Right) {
        step = rightToLeft ? -1 : 1;
    }
    const int target = current_ + step;
    if (step == 0 || target < 0 || target >= Count()) {
        event->ignore();
        return;
    }
    SetCurrent(target);
}

}  // namespace kestu
