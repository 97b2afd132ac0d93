// Benchmarks of the database: reading and writing a database image of shipped size, lookups, settings.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <benchmark/benchmark.h>

#include <string>

#include "database/category_page.h"
#include "database/database_file.h"
#include "database/database_merge.h"
#include "database/profile_store.h"

namespace {

// `stem` followed by the number; built by appending, because `"..." +
// std::to_string(n)` trips a false -Wrestrict warning of g++ 12 at -O2.
std::string Numbered(const char* stem, int n, const char* tail = "") {
    return std::string(stem).append(std::to_string(n)).append(tail);
}

// About the size of the shipped database: 80 categories of 40 units.
kestu::CategoryList SampleDatabase() {
    kestu::CategoryList pages;
    for (int c = 0; c < 80; ++c) {
        auto page = std::make_unique<kestu::CategoryPage>();
        page->name = Numbered("Category ", c);
        page->description = "A category of units used in benchmarks";
        for (int u = 0; u < 40; ++u) {
            kestu::Unit* unit = page->AddUnit();
            unit->names = Numbered("unit ", u) + Numbered("|u", u, "|alias");
            unit->systems = "SI|Metric";
            unit->abbreviations = Numbered("u", u, "|@ units");
            unit->factor = Numbered("unit 0*", u + 1);
        }
        pages.push_back(std::move(page));
    }
    return pages;
}

void BM_ReadDatabase(benchmark::State& state) {
    std::vector<std::uint8_t> bytes = kestu::WriteDatabaseBytes(SampleDatabase(), false);
    for (auto _ : state) benchmark::DoNotOptimize(kestu::ReadDatabaseBytes(bytes));
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(bytes.size()));
}
BENCHMARK(BM_ReadDatabase);

void BM_WriteDatabase(benchmark::State& state) {
    kestu::CategoryList pages = SampleDatabase();
    for (auto _ : state) benchmark::DoNotOptimize(kestu::WriteDatabaseBytes(pages, false));
}
BENCHMARK(BM_WriteDatabase);

void BM_FindUnitLastInCategory(benchmark::State& state) {
    kestu::CategoryList pages = SampleDatabase();
    const std::string wanted = "  u39 ";
    for (auto _ : state) benchmark::DoNotOptimize(pages[0]->FindUnit(wanted, true));
}
BENCHMARK(BM_FindUnitLastInCategory);

// The sheet writes four selections for each category at the end of a run.
void BM_ProfileSelections(benchmark::State& state) {
    for (auto _ : state) {
        kestu::ProfileStore profile;
        for (int c = 0; c < 80; ++c) {
            const std::string section = Numbered("Category ", c, " Category");
            for (const char* key : {"From System", "From Unit", "To System", "To Unit"})
                profile.WriteInt(section, key, c);
        }
        benchmark::DoNotOptimize(profile.Text());
    }
}
BENCHMARK(BM_ProfileSelections);

// One category of `range(0)` units in the base; the other program added as
// many again and this program changed every unit: the merge must grow in
// proportion, not with the square of the units.
kestu::CategoryList OneCategory(int units, int first, const char* factor) {
    kestu::CategoryList pages;
    auto page = std::make_unique<kestu::CategoryPage>();
    page->name = "Custom";
    for (int u = first; u < first + units; ++u) {
        kestu::Unit* unit = page->AddUnit();
        unit->names = Numbered("unit ", u);
        unit->factor = factor;
        unit->editState = kestu::UserAdded;
    }
    pages.push_back(std::move(page));
    return pages;
}

void BM_MergeSavedChanges(benchmark::State& state) {
    const int units = static_cast<int>(state.range(0));
    const kestu::CategoryList base = OneCategory(units, 0, "1");
    kestu::CategoryList theirs = OneCategory(2 * units, 0, "1");
    for (auto _ : state) {
        state.PauseTiming();
        kestu::CategoryList ours = OneCategory(units, 0, "2");
        state.ResumeTiming();
        benchmark::DoNotOptimize(kestu::MergeSavedChanges(
            ours, base, theirs, true,
            [&ours](std::unique_ptr<kestu::CategoryPage> added) { ours.push_back(std::move(added)); }));
    }
    state.SetComplexityN(units);
}
BENCHMARK(BM_MergeSavedChanges)->RangeMultiplier(4)->Range(1024, 32768)->Complexity();

}  // namespace
