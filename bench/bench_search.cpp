// Benchmarks of the desktop program's search over the shipped database: one keystroke's list.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "database/database_file.h"
#include "search/unit_search.h"

namespace {

using namespace kestu;

std::string ShippedDatabase() {
    if (const char* path = std::getenv("KESTU_DATABASE")) return path;
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    return (self.parent_path() / "Tovix.tvd").string();
}

const CategoryList* ShippedPages() {
    static CategoryList pages;
    static const bool read = ReadDatabaseFile(ShippedDatabase(), pages, nullptr);
    return read ? &pages : nullptr;
}

// Each prefix of a typed query is one keystroke; the argument picks the
// query. The list is what the search field shows: at most 50 rows.
const char* const queries[] = {"m", "mph", "kilometre per", "temperature", "zzzz", "60 mph to km/h"};

void BM_SearchKeystroke(benchmark::State& state) {
    const CategoryList* pages = ShippedPages();
    if (pages == nullptr) {
        state.SkipWithError("no Tovix.tvd: build the data or set KESTU_DATABASE");
        return;
    }
    const UnitSearch search(*pages);
    const std::string query = queries[state.range(0)];
    state.SetLabel(query + " (" + std::to_string(search.KeyCount()) + " names)");
    for (auto _ : state) {
        auto hits = search.Find(query, {});
        benchmark::DoNotOptimize(hits);
        auto question = search.ReadQuestion(query);
        benchmark::DoNotOptimize(question);
        // The field offers the closest names when nothing matches.
        if (hits.empty()) benchmark::DoNotOptimize(search.Suggestions(query, 5, {}));
    }
}
BENCHMARK(BM_SearchKeystroke)->DenseRange(0, 5)->Unit(benchmark::kMicrosecond);

// Building the index, which the desktop program does once per database state.
void BM_SearchIndex(benchmark::State& state) {
    const CategoryList* pages = ShippedPages();
    if (pages == nullptr) {
        state.SkipWithError("no Tovix.tvd");
        return;
    }
    for (auto _ : state) {
        UnitSearch search(*pages);
        benchmark::DoNotOptimize(search);
    }
}
BENCHMARK(BM_SearchIndex)->Unit(benchmark::kMicrosecond);

}  // namespace
