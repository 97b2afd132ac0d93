// The mode of Shift+F1: the next click on a menu item, button or window opens its help topic.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

#include <QObject>

class QWidget;

namespace kestu {

// While the mode is on, the pointer shows the question-mark arrow and
// clicks do not reach the program: the next click picks the topic of what
// it lands on. Menu titles still open their menus, so that a menu item can
// be picked; Escape ends the mode without a topic.
//
// What a click picks: a menu item or toolbar button the topic of its
// command (0x10000 + its id, from the action's data), anything else the
// topic of the nearest window or control that carries the property
// `helpContextProperty`. A click on something with no topic ends the mode
// and opens nothing.
class ContextHelpMode : public QObject {
    Q_OBJECT
public:
    // The dynamic property that gives a widget (and its children) a topic.
    static constexpr const char* helpContextProperty = "kestuHelpContext";

    explicit ContextHelpMode(std::function<void(unsigned)> showTopic, QObject* parent = nullptr);
    ~ContextHelpMode() override;

    void Start();
    void Stop();
    bool Active() const { return active_; }

    // The topic a click at `position` (in `widget`'s coordinates) picks; 0
    // when there is none.
    static unsigned ContextAt(QWidget* widget, const QPoint& position);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Pick(QWidget* widget, const QPoint& position);

    std::function<void(unsigned)> showTopic_;
    bool active_ = false;
    // The last press landed on an open menu but outside its items.
    bool pressedOutsideMenu_ = false;
};

// F1 while a menu is open: the topic of the highlighted item, whose
// command does not run; with no item highlighted the key does nothing.
class MenuHelpKey : public QObject {
    Q_OBJECT
public:
    MenuHelpKey(std::function<void(unsigned)> showTopic, QObject* parent);

    // Watches `menu` for the key.
    void Watch(QWidget* menu);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<void(unsigned)> showTopic_;
};

}  // namespace kestu
