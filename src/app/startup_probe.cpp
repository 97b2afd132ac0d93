// Starts the desktop program and reports when its first page is on the screen.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <chrono>

#include <QApplication>

#include "app/converter_app.h"
#include "app/first_page_report.h"
#include "platform/qt/qt_message_display.h"

// Prints "first-page <realtime ns> <ms since main>" and ends at once, without
// the splash, the first-run offers or writing any settings; the caller
// subtracts the time it started the process at.
int main(int argc, char* argv[]) {
    const auto mainStarted = std::chrono::steady_clock::now();
    QApplication application(argc, argv);
    kestu::QtMessageDisplay messages;
    kestu::AppEnvironment environment;
    environment.files = kestu::ProcessFileEnvironment();
    environment.firstPageShown = [mainStarted] {
        QApplication::processEvents();
        kestu::ReportFirstPage(mainStarted);
    };
    kestu::ConverterApp app(std::move(environment), messages);
    return app.InitInstance() ? 0 : 1;
}
