// Shows messages in QMessageBox.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/qt_message_display.h"

#include <QApplication>
#include <QMessageBox>

#include "platform/qt/qt_text.h"

namespace kestu {
namespace {

QMessageBox::Icon BoxIcon(MessageIcon icon) {
    switch (icon) {
        case MessageIcon::Stop: return QMessageBox::Critical;
        case MessageIcon::Question: return QMessageBox::Question;
        case MessageIcon::Exclamation: return QMessageBox::Warning;
        case MessageIcon::Information: return QMessageBox::Information;
        case MessageIcon::None: break;
    }
    return QMessageBox::NoIcon;
}

}  // namespace

MessageAnswer QtMessageDisplay::ShowMessage(const std::string& text, MessageButtons buttons,
                                            MessageIcon icon) {
    QWidget* parent = parent_ ? parent_.data() : QApplication::activeWindow();
    QMessageBox box(BoxIcon(icon), StringQ(200), ToQString(text),
                    QMessageBox::NoButton, parent);
    // The texts carry their own line breaks; rich-text guessing must not
    // swallow a "<" typed by the user.
    box.setTextFormat(Qt::PlainText);
    switch (buttons) {
        case MessageButtons::YesNo:
            box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
            box.setDefaultButton(QMessageBox::Yes);
            break;
        case MessageButtons::YesNoCancel:
            box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
            box.setDefaultButton(QMessageBox::Yes);
            box.setEscapeButton(QMessageBox::Cancel);
            break;
        case MessageButtons::RetryCancel:
            box.setStandardButtons(QMessageBox::Retry | QMessageBox::Cancel);
            box.setDefaultButton(QMessageBox::Retry);
            box.setEscapeButton(QMessageBox::Cancel);
            break;
        case MessageButtons::Ok:
            box.setStandardButtons(QMessageBox::Ok);
            break;
    }
    const int pressed = box.exec();
    switch (buttons) {
        case MessageButtons::Ok:
            return MessageAnswer::Ok;
        case MessageButtons::YesNo:
            return pressed == QMessageBox::Yes ? MessageAnswer::Yes : MessageAnswer::No;
        case MessageButtons::YesNoCancel:
            if (pressed == QMessageBox::Yes) return MessageAnswer::Yes;
            return pressed == QMessageBox::No ? MessageAnswer::No : MessageAnswer::Cancel;
        case MessageButtons::RetryCancel:
            return pressed == QMessageBox::Retry ? MessageAnswer::Retry : MessageAnswer::Cancel;
    }
    return MessageAnswer::Cancel;
}

}  // namespace kestu
