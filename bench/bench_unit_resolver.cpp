// Benchmarks of the unit resolver over the shipped database: a misspelt name and its suggestions, a composed pair.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "conversion/format_options.h"
#include "conversion/interpreter_globals.h"
#include "conversion/unit_converter.h"
#include "database/database_file.h"
#include "database/windows1252.h"
#include "expression/expression_engine.h"
#include "platform/message_display.h"
#include "database/file_locations.h"
#include "quantity/quantity_answer.h"
#include "quantity/unit_name_translations.h"
#include "quantity/unit_resolver.h"
#include "support/converter_harness.h"

namespace {

using namespace kestu;
using test::QuietMessages;

// The file named by KESTU_DATABASE, or the build's "Tovix.tvd" beside this
// program, with its metadata file beside it.
std::string ShippedDatabase() {
    if (const char* path = std::getenv("KESTU_DATABASE")) return path;
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    return (self.parent_path() / "Tovix.tvd").string();
}

struct Shipped {
    CategoryList pages;
    std::optional<CategoryMetadataTable> metadata;
    bool Load() {
        if (!ReadDatabaseFile(ShippedDatabase(), pages)) return false;
        std::stable_sort(pages.begin(), pages.end(),
                         [](const auto& a, const auto& b) { return UpperCase(a->name) < UpperCase(b->name); });
        metadata = LoadCategoryMetadata(ShippedDatabase());
        return metadata.has_value();
    }
};

// What tovix-cli does for an unknown FROM: build the resolver's name index,
// find no candidate through the five steps, and rank the closest names.
void BM_ResolveMisspeltName(benchmark::State& state) {
    Shipped shipped;
    if (!shipped.Load()) {
        state.SkipWithError("no Tovix.tvd with its Tovix.tvm: build the data or set KESTU_DATABASE");
        return;
    }
    std::size_t offered = 0;
    for (auto _ : state) {
        UnitResolver resolver(shipped.pages, &*shipped.metadata);
        const std::vector<UnitCandidate> found = resolver.FindCandidates("kilometr per hourr");
        const std::vector<std::string> suggestions = resolver.Suggestions("kilometr per hourr");
        offered = suggestions.size() + found.size();
        benchmark::DoNotOptimize(offered);
    }
    state.counters["suggestions"] = static_cast<double>(offered);
}
BENCHMARK(BM_ResolveMisspeltName)->Unit(benchmark::kMicrosecond);

// The same lookup on a resolver already built, as the desktop program's
// search box keeps it between keystrokes.
void BM_ResolveMisspeltNameOnBuiltIndex(benchmark::State& state) {
    Shipped shipped;
    if (!shipped.Load()) {
        state.SkipWithError("no Tovix.tvd with its Tovix.tvm: build the data or set KESTU_DATABASE");
        return;
    }
    UnitResolver resolver(shipped.pages, &*shipped.metadata);
    for (auto _ : state) {
        benchmark::DoNotOptimize(resolver.FindCandidates("metr"));
        benchmark::DoNotOptimize(resolver.Suggestions("metr"));
    }
}
BENCHMARK(BM_ResolveMisspeltNameOnBuiltIndex)->Unit(benchmark::kMicrosecond);

// A composed pair from text to the units made for it.
void BM_ResolveComposedPair(benchmark::State& state) {
    Shipped shipped;
    if (!shipped.Load()) {
        state.SkipWithError("no Tovix.tvd with its Tovix.tvm: build the data or set KESTU_DATABASE");
        return;
    }
    test::ConverterHarness<QuietMessages> harness;
    UnitConverter& converter = harness.converter;
    UnitResolver resolver(shipped.pages, &*shipped.metadata);
    for (auto _ : state) {
        const PairResolution pair = resolver.ResolvePair("W/(m^2*K)", "BTU/(h*ft^2*degF)", converter);
        benchmark::DoNotOptimize(pair.error);
    }
}
BENCHMARK(BM_ResolveComposedPair)->Unit(benchmark::kMicrosecond);

// The search field's quick answer: a whole question split, read, resolved
// and answered on a built resolver, as each keystroke of a question costs
// (goal: under 5 ms). The argument picks the question.
const char* const questions[] = {"2.5 kWh to MJ", "60 mph to km/h", "5 ft 3 in in cm", "1 h 30 min to h",
                                 "3 cups flour in g", "100 N m to ft lbf"};

void BM_QuickAnswer(benchmark::State& state) {
    Shipped shipped;
    if (!shipped.Load()) {
        state.SkipWithError("no Tovix.tvd with its Tovix.tvm: build the data or set KESTU_DATABASE");
        return;
    }
    test::ConverterHarness<QuietMessages> harness;
    QuietMessages& messages = harness.messages;
    UnitConverter& converter = harness.converter;
    UnitResolver resolver(shipped.pages, &*shipped.metadata);
    const std::string text = questions[state.range(0)];
    state.SetLabel(text);
    std::size_t answered = 0;
    for (auto _ : state) {
        if (const std::optional<ResolvedQuestion> read = ResolveQuestion(resolver, converter, text)) {
            const std::optional<std::string> answer = AnswerQuantity(converter, messages, read->asked, false, false);
            answered += answer.has_value();
        }
    }
    if (answered == 0) state.SkipWithError("the question was not answered");
}
BENCHMARK(BM_QuickAnswer)->DenseRange(0, 5)->Unit(benchmark::kMicrosecond);

// What a front end adds to a resolver for the German, French and Spanish
// names: reading the three files beside the database and indexing their
// names, against building the database's own index alone.
void BM_BuildResolver(benchmark::State& state) {
    Shipped shipped;
    if (!shipped.Load()) {
        state.SkipWithError("no Tovix.tvd with its Tovix.tvm: build the data or set KESTU_DATABASE");
        return;
    }
    for (auto _ : state) {
        UnitResolver resolver(shipped.pages, &*shipped.metadata);
        benchmark::DoNotOptimize(resolver.Restriction());
    }
}
BENCHMARK(BM_BuildResolver)->Unit(benchmark::kMicrosecond);

void BM_AddTranslatedNames(benchmark::State& state) {
    Shipped shipped;
    if (!shipped.Load()) {
        state.SkipWithError("no Tovix.tvd with its Tovix.tvm: build the data or set KESTU_DATABASE");
        return;
    }
    const FileEnvironment environment;
    UnitResolver resolver(shipped.pages, &*shipped.metadata);
    std::size_t names = 0;
    for (auto _ : state) {
        const UnitNameTranslations translations = LoadUnitNameTranslations(ShippedDatabase(), environment);
        const std::vector<ExtraUnitName> extra = TranslatedUnitNames(shipped.pages, translations);
        resolver.AddNames(extra);
        names = extra.size();
    }
    if (names == 0) state.SkipWithError("no unit-names folder beside the database");
    state.counters["names"] = static_cast<double>(names);
}
BENCHMARK(BM_AddTranslatedNames)->Unit(benchmark::kMicrosecond);

}  // namespace
