// The row of category tabs above the sheet's pages.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <vector>

#include <QPoint>
#include <QString>
#include <QWidget>

class QStyleOptionTab;
class QToolButton;

namespace kestu {

// Draws tabs as the style draws a tab bar's, but keeps only a caption and a
// width per tab and touches no more tabs than fit in view: adding a tab,
// painting, hit-testing and scrolling cost the same with ten tabs as with
// sixty thousand. (QTabBar lays out every tab again on each insert, so
// filling it is quadratic in the number of tabs.) Widths are measured the
// first time a tab comes into view and kept until the font or style
// changes. The view is given by the first tab drawn and how many pixels of
// it lie before the strip's start; when the tabs do not fit, two arrow
// buttons at the end scroll them a tab at a time. The layout is worked out
// from the start of the strip and mirrored on screen in a right-to-left
// layout, as QTabBar mirrors its tabs.
class CategoryTabStrip : public QWidget {
    Q_OBJECT
public:
    explicit CategoryTabStrip(QWidget* parent = nullptr);

    int Count() const { return static_cast<int>(tabs_.size()); }
    // -1 while there are no tabs.
    int Current() const { return current_; }
    // Makes `tab` current and scrolls it into view; CurrentChanged follows
    // when the current tab changed.
    void SetCurrent(int tab);

    // Captions are drawn as the style draws mnemonic text: "&&" shows "&".
    // The first tab added becomes the current one.
    void Append(const QString& caption);
    // The tab right of a removed current tab becomes current (the one left
    // of it when it was the last).
    void Remove(int tab);
    QString Text(int tab) const;
    void SetText(int tab, const QString& caption);

    // Where `tab` is drawn, in the strip's coordinates (mirrored in a
    // right-to-left layout); empty when it is scrolled out of view.
    QRect TabRect(int tab) const;
    // The tab under `point`, or -1.
    int TabAt(QPoint point) const;
    // The tabs' total width, counted no further than just past `limit`.
    int WantedWidth(int limit) const;
    int TabHeight() const;
    bool ScrollButtonsShown() const;
    QToolButton* ScrollLeftButton() const { return left_; }
    QToolButton* ScrollRightButton() const { return right_; }
    // Tells the style that a widget sits right of the tabs, as it does
    // beside a tab widget's bar.
    void SetRightCornerWidget(bool present);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    Q_SIGNAL void CurrentChanged(int tab);
    // The tabs moved in view or changed size: the frame under them may need
    // drawing again.
    Q_SIGNAL void ViewChanged();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    struct Tab {
        QString caption;
        int width = -1;  // -1 until measured
    };

    void InitTabOption(QStyleOptionTab* option, int tab, const QRect& rect) const;
    // A rectangle of the layout, which runs from the start of the strip, as
    // drawn on screen; the same mapping takes a screen rectangle back.
    QRect Visual(const QRect& logical) const;
    // The point of the layout under a point on screen.
    QPoint Logical(QPoint visual) const;
    int Width(int tab) const;
    // The width of the strip the tabs are drawn in: all of it, or all but
    // the scroll buttons.
    int AreaWidth() const;
    // Shows or hides the scroll buttons, keeps the view inside the tabs
    // and the current tab in it.
    void Relayout();
    void ShowFrom(int tab);
    void ShowUpTo(int tab);
    void ScrollIntoView(int tab);
    void ScrollBack();
    void ScrollForward();
    void ScrollByPixels(int pixels);
    void UpdateButtons();
    void ForgetWidths();

    mutable std::vector<Tab> tabs_;
    mutable int height_ = -1;
    int current_ = -1;
    int first_ = 0;
    int shift_ = 0;
    int hover_ = -1;
    bool buttons_ = false;
    int areaWidth_ = 0;  // left of the buttons, while they are shown
    bool rightCorner_ = false;
    QPoint wheelAngle_;
    QToolButton* left_ = nullptr;
    QToolButton* right_ = nullptr;
};

}  // namespace kestu
