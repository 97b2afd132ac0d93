// Benchmarks of the shipped database: loading it into a sheet, as every start of both programs does.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "database/category_sheet.h"
#include "database/file_locations.h"
#include "database/profile_store.h"
#include "platform/message_display.h"
#include "support/converter_harness.h"

namespace {

using namespace kestu;

using test::QuietMessages;

// The file named by KESTU_DATABASE, or the build's "Tovix.tvd" beside this
// program (both land in the build's bin folder).
std::string ShippedDatabase() {
    if (const char* path = std::getenv("KESTU_DATABASE")) return path;
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    return (self.parent_path() / "Tovix.tvd").string();
}

// Sheet made, database read, sheet gone: what a run of tovix-cli spends
// outside its one conversion. The profile starts empty, as without a
// settings file, and is never written.
void BM_LoadShippedDatabase(benchmark::State& state) {
    DatabaseLocations locations;
    locations.mainDataFile = ShippedDatabase();
    if (!std::filesystem::exists(locations.mainDataFile)) {
        state.SkipWithError("no Tovix.tvd: build the data or set KESTU_DATABASE");
        return;
    }
    QuietMessages messages;
    std::size_t units = 0;
    for (auto _ : state) {
        ProfileStore profile;
        CategorySheet sheet(messages, profile, locations);
        if (!sheet.LoadDatabase()) {
            state.SkipWithError("the database cannot be read");
            return;
        }
        units = 0;
        for (const auto& page : sheet.pages) units += page->units.size();
        benchmark::DoNotOptimize(units);
    }
    state.counters["units"] = static_cast<double>(units);
}
BENCHMARK(BM_LoadShippedDatabase)->Unit(benchmark::kMicrosecond);

}  // namespace
