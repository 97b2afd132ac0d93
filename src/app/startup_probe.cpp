// Starts the desktop program and reports when its first page is on the screen.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>

#include <QApplication>

#include "app/converter_app.h"
#include "platform/qt/qt_message_display.h"

namespace {

long long RealtimeNanoseconds() {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

}  // namespace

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
        const auto elapsed = std::chrono::steady_clock::now() - mainStarted;
        std::printf("first-page %lld %.1f\n", RealtimeNanoseconds(),
                    std::chrono::duration<double, std::milli>(elapsed).count());
        std::fflush(stdout);
        std::_Exit(0);
    };
    kestu::ConverterApp app(std::move(environment), messages);
    return app.InitInstance() ? 0 : 1;
}
