// Gives the Help buttons of dialogs that cannot reach the application their topics.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

#include <QObject>

class QAbstractButton;
class QDialog;

namespace kestu {

// The editors are built below the application and know nothing of its help,
// so their "&Help" buttons are made greyed. Watching every dialog that is
// shown, the binder finds such a dialog's topic and hands its Help button to
// `connect`, which enables it. The topic is the dialog's `kestuHelpContext`
// property when it has one, else the one its object name (and, for the name
// dialog, its caption) stands for. A button that was connected already is
// left alone.
class HelpButtonBinder : public QObject {
    Q_OBJECT
public:
    using Connect = std::function<void(QAbstractButton*, unsigned)>;

    explicit HelpButtonBinder(Connect connect, QObject* parent = nullptr);
    ~HelpButtonBinder() override;

    // The topic of `dialog`; 0 when the binder knows none.
    static unsigned DialogContext(const QDialog* dialog);
    // The dialog's "&Help" push button, or nullptr.
    static QAbstractButton* FindHelpButton(const QDialog* dialog);

    // The property that marks a button already connected to its topic.
    static constexpr const char* boundProperty = "kestuHelpBound";

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Connect connect_;
};

}  // namespace kestu
