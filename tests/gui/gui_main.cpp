// Runs the GUI tests inside one QApplication on the offscreen platform.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>

#include <gtest/gtest.h>

namespace {

// The offscreen platform warns each time a fixed-size window is shown; the
// warning says nothing about the program.
QtMessageHandler previousHandler = nullptr;

void FilterMessages(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (text.contains(QLatin1String("propagateSizeHints"))) return;
    if (previousHandler != nullptr) previousHandler(type, context, text);
}

}  // namespace

int main(int argc, char* argv[]) {
    previousHandler = qInstallMessageHandler(FilterMessages);
    // CI has no display; the tests' environment sets this too.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
