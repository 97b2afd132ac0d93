// The line a start-up measuring program prints when its first page is on the screen.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace kestu {

// Prints "first-page <realtime ns> <ms since main>" and ends the process at
// once, without the work a normal exit does; the caller of the program
// subtracts the moment it started the process at. Shared by
// tovix_startup_probe and the bare window bench/startup_time.sh runs beside
// it, so that both are timed alike.
[[noreturn]] inline void ReportFirstPage(std::chrono::steady_clock::time_point mainStarted) {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    const long long realtime = static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
    const auto elapsed = std::chrono::steady_clock::now() - mainStarted;
    std::printf("first-page %lld %.1f\n", realtime, std::chrono::duration<double, std::milli>(elapsed).count());
    std::fflush(stdout);
    std::_Exit(0);
}

}  // namespace kestu
