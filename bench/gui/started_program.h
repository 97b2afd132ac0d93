// The desktop program the benchmarks of one binary share, on the offscreen platform.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <benchmark/benchmark.h>

#include <functional>
#include <memory>

#include <QApplication>

#include "app/converter_app.h"
#include "database/file_locations.h"
#include "screenshot_home.h"
#include "screenshot_support.h"

namespace kestu::bench {

// What a benchmark binary writes into the program's home before it starts.
using PrepareHome = std::function<void(const FileEnvironment&)>;

struct SharedProgram {
    test::ScreenshotHome home;
    test::PrintedMessages messages;
    std::unique_ptr<ConverterApp> app;

    explicit SharedProgram(const PrepareHome& prepare) {
        if (!home.Prepare()) return;
        if (prepare) prepare(home.Environment().files);
        app = std::make_unique<ConverterApp>(home.Environment(), messages);
        if (!app->InitInstance()) app.reset();
    }
};

inline std::unique_ptr<SharedProgram>& ProgramSlot() {
    static std::unique_ptr<SharedProgram> slot;
    return slot;
}

// The program on the shipped database, started at the first call (with
// `prepare`, which later calls must give alike); null, with the benchmark
// skipped, when it did not start.
inline ConverterApp* StartedProgram(benchmark::State& state, const PrepareHome& prepare = {}) {
    std::unique_ptr<SharedProgram>& program = ProgramSlot();
    if (program == nullptr) program = std::make_unique<SharedProgram>(prepare);
    if (program->app == nullptr) state.SkipWithError("the program did not start");
    return program->app.get();
}

// main() of a benchmark binary of the desktop program: the benchmarks run
// on the offscreen platform, and the program ends before the application.
inline int RunDesktopBenchmarks(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    ProgramSlot().reset();
    return 0;
}

}  // namespace kestu::bench
