// Benchmarks of databases the format accepts but nobody would make: one unit of 100,001 names, 65,535 categories.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "conversion/show_all_listing.h"
#include "database/category_sheet.h"
#include "database/database_file.h"
#include "database/file_locations.h"
#include "database/profile_store.h"
#include "platform/message_display.h"
#include "support/converter_harness.h"

namespace {

using namespace kestu;

using test::QuietMessages;

// A database file in the temporary folder, removed when the benchmark ends.
class HostileFile {
public:
    explicit HostileFile(const CategoryList& pages)
        : path((std::filesystem::temp_directory_path() /
                ("kestu-hostile-" + std::to_string(::getpid()) + "-" + std::to_string(counter++) + ".tvd"))
                   .string()) {
        WriteDatabaseFile(path, pages, false);
        bytes = std::filesystem::file_size(path);
    }
    ~HostileFile() { std::remove(path.c_str()); }
    std::string path;
    std::uintmax_t bytes = 0;

private:
    static inline int counter = 0;
};

// About 400 KB: one unit whose names text holds 100,001 names.
CategoryList ManyNames() {
    CategoryList pages;
    auto page = std::make_unique<CategoryPage>();
    page->name = "Many names";
    Unit* unit = page->AddUnit();
    unit->names = "n0";
    for (int i = 1; i <= 100000; ++i) unit->names.append("|n").append(std::to_string(i));
    unit->abbreviations = " x";
    unit->factor = "1";
    unit->isBase = 1;
    pages.push_back(std::move(page));
    return pages;
}

// About 3 MB: the most categories the file can count, one unit each.
CategoryList ManyCategories() {
    CategoryList pages;
    for (int c = 0; c < 65535; ++c) {
        auto page = std::make_unique<CategoryPage>();
        // Written in descending order, so that every category read must be
        // placed before all those read so far.
        page->name = std::string("C").append(std::to_string(99999 - c));
        page->description = "d";
        Unit* unit = page->AddUnit();
        unit->names = std::string("u").append(std::to_string(c));
        unit->factor = "1";
        unit->isBase = 1;
        pages.push_back(std::move(page));
    }
    return pages;
}

// Load, as every start does, then the whole listing of `tovix-cli list`,
// counted instead of printed.
void LoadAndList(benchmark::State& state, const CategoryList& pages) {
    const HostileFile file(pages);
    DatabaseLocations locations;
    locations.mainDataFile = file.path;
    QuietMessages messages;
    std::size_t listed = 0;
    for (auto _ : state) {
        ProfileStore profile;
        CategorySheet sheet(messages, profile, locations);
        if (!sheet.LoadDatabase()) {
            state.SkipWithError("the database cannot be read");
            return;
        }
        std::vector<CategoryPage*> tabs;
        for (const auto& page : sheet.pages) tabs.push_back(page.get());
        listed = 0;
        ForEachShowAllLine(tabs, "notice", [&listed](const ShowAllLine& line) { listed += line.text.size() + 1; });
        benchmark::DoNotOptimize(listed);
    }
    state.counters["file bytes"] = static_cast<double>(file.bytes);
    state.counters["listed bytes"] = static_cast<double>(listed);
}

void BM_LoadAndListOneUnitOfManyNames(benchmark::State& state) { LoadAndList(state, ManyNames()); }
BENCHMARK(BM_LoadAndListOneUnitOfManyNames)->Unit(benchmark::kMillisecond);

void BM_LoadAndListManyCategories(benchmark::State& state) { LoadAndList(state, ManyCategories()); }
BENCHMARK(BM_LoadAndListManyCategories)->Unit(benchmark::kMillisecond);

}  // namespace
