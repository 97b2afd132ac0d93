// The desktop program's message boxes: QMessageBox titled "KestuConvert".
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPointer>
#include <QWidget>

#include "platform/message_display.h"

namespace kestu {

// Shows each message as a modal box over the parent window given (the main
// window once it exists), with the buttons and icon the caller asks for.
class QtMessageDisplay : public MessageDisplay {
public:
    MessageAnswer ShowMessage(const std::string& text, MessageButtons buttons,
                              MessageIcon icon) override;

    void SetParent(QWidget* parent) { parent_ = parent; }

private:
    QPointer<QWidget> parent_;
};

}  // namespace kestu
