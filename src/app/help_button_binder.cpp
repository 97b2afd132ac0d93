// Finds the topic and the Help button of each dialog as it is shown.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/help_button_binder.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QPushButton>

#include "app/context_help_mode.h"
#include "app/help_topics.h"
#include "platform/qt/dialog_layout.h"

namespace kestu {
namespace {

struct KnownDialog {
    const char* objectName;
    const char* caption;  // nullptr: any
    int templateId;
};

// The editors' dialogs by the object names they give themselves.
constexpr KnownDialog knownDialogs[] = {
    {"categoriesEditor", nullptr, 800},    {"unitsEditor", nullptr, 900},
    {"nameDialog", QT_TRANSLATE_NOOP("kestu::NameDialog", "Unit Name"), 1000},     {"iconDialog", nullptr, 1100},
    {"nameDialog", QT_TRANSLATE_NOOP("kestu::NameDialog", "Category Name"), 1300}, {"advancedDialog", nullptr, 1500},
};

}  // namespace

HelpButtonBinder::HelpButtonBinder(Connect connect, QObject* parent)
    : QObject(parent), connect_(std::move(connect)) {
    qApp->installEventFilter(this);
}

HelpButtonBinder::~HelpButtonBinder() {
    if (qApp != nullptr) qApp->removeEventFilter(this);
}

unsigned HelpButtonBinder::DialogContext(const QDialog* dialog) {
    const QVariant own = dialog->property(ContextHelpMode::helpContextProperty);
    if (own.isValid()) return own.toUInt();
    for (const KnownDialog& known : knownDialogs) {
        if (dialog->objectName() != QLatin1String(known.objectName)) continue;
        if (known.caption != nullptr && dialog->windowTitle() != QCoreApplication::translate("kestu::NameDialog", known.caption)) continue;
        return helpContexts::DialogContext(known.templateId);
    }
    return 0;
}

QAbstractButton* HelpButtonBinder::FindHelpButton(const QDialog* dialog) {
    for (QPushButton* button : dialog->findChildren<QPushButton*>()) {
        if (button->window() == dialog && button->text() == HelpButtonText()) return button;
    }
    return nullptr;
}

bool HelpButtonBinder::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::Show) return false;
    auto* dialog = qobject_cast<QDialog*>(watched);
    if (dialog == nullptr) return false;
    QAbstractButton* button = FindHelpButton(dialog);
    if (button == nullptr || button->property(boundProperty).toBool()) return false;
    const unsigned context = DialogContext(dialog);
    if (context != 0 && connect_) connect_(button, context);
    return false;
}

}  // namespace kestu
