// Picks the help topic of the next click while the context-help mode is on.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/context_help_mode.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QToolButton>

#include "app/help_topics.h"

namespace kestu {
namespace {

unsigned ActionContext(const QAction* action) {
    if (action == nullptr || action->isSeparator()) return 0;
    bool ok = false;
    const int id = action->data().toInt(&ok);
    return ok && id > 0 ? helpContexts::CommandContext(id) : 0;
}

void CloseMenus() {
    while (QWidget* popup = QApplication::activePopupWidget()) {
        if (!popup->close()) break;
    }
}

}  // namespace

ContextHelpMode::ContextHelpMode(std::function<void(unsigned)> showTopic, QObject* parent)
    : QObject(parent), showTopic_(std::move(showTopic)) {}

ContextHelpMode::~ContextHelpMode() { Stop(); }

void ContextHelpMode::Start() {
    if (active_) return;
    active_ = true;
    QApplication::setOverrideCursor(Qt::WhatsThisCursor);
    qApp->installEventFilter(this);
}

void ContextHelpMode::Stop() {
    if (!active_) return;
    active_ = false;
    qApp->removeEventFilter(this);
    QApplication::restoreOverrideCursor();
}

unsigned ContextHelpMode::ContextAt(QWidget* widget, const QPoint& position) {
    if (auto* menu = qobject_cast<QMenu*>(widget)) return ActionContext(menu->actionAt(position));
    if (auto* button = qobject_cast<QToolButton*>(widget)) {
        if (const unsigned context = ActionContext(button->defaultAction())) return context;
    }
    for (QWidget* w = widget; w != nullptr; w = w->parentWidget()) {
        const QVariant context = w->property(helpContextProperty);
        if (context.isValid()) return context.toUInt();
    }
    return 0;
}

void ContextHelpMode::Pick(QWidget* widget, const QPoint& position) {
    const unsigned context = ContextAt(widget, position);
    CloseMenus();
    Stop();
    if (context != 0 && showTopic_) showTopic_(context);
}

bool ContextHelpMode::eventFilter(QObject* watched, QEvent* event) {
    auto* widget = qobject_cast<QWidget*>(watched);
    switch (event->type()) {
    case QEvent::KeyPress:
        if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
            CloseMenus();
            Stop();
            return true;
        }
        return false;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        // The menu bar opens its menus as usual; every other press waits
        // for its release, which picks the topic.
        auto* menu = qobject_cast<QMenu*>(widget);
        pressedOutsideMenu_ =
            menu != nullptr && !menu->rect().contains(static_cast<QMouseEvent*>(event)->position().toPoint());
        return widget != nullptr && qobject_cast<QMenuBar*>(widget) == nullptr;
    }
    case QEvent::MouseButtonRelease: {
        if (widget == nullptr || qobject_cast<QMenuBar*>(widget) != nullptr) return false;
        const QPoint position = static_cast<QMouseEvent*>(event)->position().toPoint();
        // A click on a menu title opens the menu on the press; the release
        // then reaches the open menu outside its items. The menu stays open
        // for the pick, as after a press held down. A click that also
        // pressed outside the menu ends the mode as before.
        if (auto* menu = qobject_cast<QMenu*>(widget);
            menu != nullptr && !menu->rect().contains(position) && !pressedOutsideMenu_)
            return true;
        Pick(widget, position);
        return true;
    }
    default:
        return false;
    }
}

MenuHelpKey::MenuHelpKey(std::function<void(unsigned)> showTopic, QObject* parent)
    : QObject(parent), showTopic_(std::move(showTopic)) {}

void MenuHelpKey::Watch(QWidget* menu) {
    if (menu != nullptr) menu->installEventFilter(this);
}

bool MenuHelpKey::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress || static_cast<QKeyEvent*>(event)->key() != Qt::Key_F1) return false;
    auto* menu = qobject_cast<QMenu*>(watched);
    if (menu == nullptr) return false;
    const unsigned context = ActionContext(menu->activeAction());
    if (context == 0) return true;
    CloseMenus();
    if (showTopic_) showTopic_(context);
    return true;
}

}  // namespace kestu
