// The accessible interfaces of the category tabs.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "page/category_tab_strip_accessible.h"

#include <unordered_map>

#include <QAccessibleActionInterface>
#include <QAccessibleWidget>
#include <QPointer>
#include <QToolButton>

#include "page/category_tab_strip.h"

namespace kestu {
namespace {

// One tab, known by its place: after a tab is removed the interface stands
// for the tab now at that place, and for none past the last.
class TabAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    TabAccessible(CategoryTabStrip* strip, int tab) : strip_(strip), tab_(tab) {}

    bool isValid() const override { return Live() != nullptr; }
    QObject* object() const override { return nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(strip_); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    int Tab() const { return tab_; }

    QString text(QAccessible::Text kind) const override {
        const CategoryTabStrip* strip = Live();
        if (strip == nullptr || kind != QAccessible::Name) return {};
        // The caption doubles each "&" so that none becomes a mnemonic.
        QString name = strip->Text(tab_);
        name.replace(QStringLiteral("&&"), QStringLiteral("&"));
        return name;
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        const CategoryTabStrip* strip = Live();
        if (strip == nullptr) return {};
        const QRect shown = strip->TabRect(tab_);
        return shown.isValid() ? QRect(strip->mapToGlobal(shown.topLeft()), shown.size()) : QRect();
    }
    QAccessible::Role role() const override { return QAccessible::PageTab; }
    QAccessible::State state() const override {
        QAccessible::State state;
        const CategoryTabStrip* strip = Live();
        if (strip == nullptr) {
            state.invalid = true;
            return state;
        }
        state.selectable = true;
        state.focusable = true;
        state.selected = tab_ == strip->Current();
        state.focused = state.selected && strip->hasFocus();
        state.invisible = !strip->TabRect(tab_).isValid();
        state.offscreen = state.invisible;
        return state;
    }
    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
    }

    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& name) override {
        CategoryTabStrip* strip = strip_.data();
        if (strip != nullptr && tab_ < strip->Count() && name == pressAction()) strip->SetCurrent(tab_);
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    const CategoryTabStrip* Live() const {
        const CategoryTabStrip* strip = strip_.data();
        return strip != nullptr && tab_ < strip->Count() ? strip : nullptr;
    }

    QPointer<CategoryTabStrip> strip_;
    int tab_;
};

class StripAccessible : public QAccessibleWidget {
public:
    explicit StripAccessible(CategoryTabStrip* strip) : QAccessibleWidget(strip, QAccessible::PageTabList) {}
    ~StripAccessible() override {
        for (const auto& [tab, id] : tabs_) QAccessible::deleteAccessibleInterface(id);
    }

    int childCount() const override {
        const CategoryTabStrip* strip = Strip();
        return strip != nullptr ? strip->Count() + 2 : 0;
    }
    QAccessibleInterface* child(int index) const override {
        CategoryTabStrip* strip = Strip();
        if (strip == nullptr) return nullptr;
        const int count = strip->Count();
        if (index < 0 || index >= count + 2) return nullptr;
        if (index == count) return QAccessible::queryAccessibleInterface(strip->ScrollLeftButton());
        if (index == count + 1) return QAccessible::queryAccessibleInterface(strip->ScrollRightButton());
        const auto made = tabs_.find(index);
        if (made != tabs_.end()) return QAccessible::accessibleInterface(made->second);
        auto* tab = new TabAccessible(strip, index);
        tabs_.emplace(index, QAccessible::registerAccessibleInterface(tab));
        return tab;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        const CategoryTabStrip* strip = Strip();
        if (child == nullptr || strip == nullptr) return -1;
        if (child->role() == QAccessible::PageTab) {
            const auto* tab = dynamic_cast<const TabAccessible*>(child);
            return tab != nullptr && tab->isValid() ? tab->Tab() : -1;
        }
        if (child->object() == strip->ScrollLeftButton()) return strip->Count();
        if (child->object() == strip->ScrollRightButton()) return strip->Count() + 1;
        return -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        const CategoryTabStrip* strip = Strip();
        if (strip == nullptr) return nullptr;
        const QPoint at = strip->mapFromGlobal(QPoint(x, y));
        for (QToolButton* button : {strip->ScrollLeftButton(), strip->ScrollRightButton()}) {
            if (button->isVisible() && button->geometry().contains(at)) return QAccessible::queryAccessibleInterface(button);
        }
        const int tab = strip->TabAt(at);
        return tab >= 0 ? child(tab) : nullptr;
    }

private:
    CategoryTabStrip* Strip() const { return qobject_cast<CategoryTabStrip*>(widget()); }

    mutable std::unordered_map<int, QAccessible::Id> tabs_;
};

}  // namespace

QAccessibleInterface* TabStripAccessible(const QString& className, QObject* object) {
    if (className != QLatin1String("kestu::CategoryTabStrip")) return nullptr;
    auto* strip = qobject_cast<CategoryTabStrip*>(object);
    return strip != nullptr ? new StripAccessible(strip) : nullptr;
}

}  // namespace kestu
