// What the programs that save pictures for a person to look at share: printed messages and saving one picture.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include <QString>
#include <QWidget>

#include "platform/message_display.h"

namespace kestu::test {

// Prints each message on the error stream and answers No, so nothing the
// pictures are taken of is ever saved.
class PrintedMessages : public MessageDisplay {
public:
    MessageAnswer ShowMessage(const std::string& text, MessageButtons buttons,
                              MessageIcon icon) override;
};

// Shows `widget`, lets it lay itself out and saves it as NAME.png in
// `folder`. Prints the file's path on the output stream; false, with a line
// on the error stream, when the picture could not be written.
bool SaveScreenshot(QWidget& widget, const QString& folder, const QString& name);

}  // namespace kestu::test
