// Printed messages and the saving of one picture for the screenshot programs.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "screenshot_support.h"

#include <iostream>

#include <QApplication>
#include <QDir>

namespace kestu::test {

MessageAnswer PrintedMessages::ShowMessage(const std::string& text, MessageButtons, MessageIcon) {
    std::cerr << "message: " << text << '\n';
    return MessageAnswer::No;
}

bool SaveScreenshot(QWidget& widget, const QString& folder, const QString& name) {
    widget.show();
    QApplication::processEvents();
    const QString path = QDir(folder).filePath(name + ".png");
    if (!widget.grab().save(path)) {
        std::cerr << "could not write " << path.toStdString() << '\n';
        return false;
    }
    std::cout << path.toStdString() << '\n';
    return true;
}

}  // namespace kestu::test
