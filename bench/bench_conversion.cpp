// Benchmarks of one conversion: SetInput, then FormatQuantity with alternatives.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <string>

#include <benchmark/benchmark.h>

#include "conversion/format_options.h"
#include "conversion/interpreter_globals.h"
#include "conversion/number_format.h"
#include "conversion/unit_converter.h"
#include "database/category_page.h"
#include "expression/expression_engine.h"
#include "platform/message_display.h"
#include "support/converter_harness.h"

namespace {

using namespace kestu;

using test::AddUnit;
using test::QuietMessages;

// A length and a temperature category like the shipped ones, with a few
// units before the ones converted so that lookups do some work.
struct Bench : test::ConverterHarness<QuietMessages> {
    CategoryPage length;
    CategoryPage temperature;
    Unit* metre;
    Unit* inch;
    Unit* foot;
    Unit* yard;
    Unit* kelvin;
    Unit* celsius;
    Unit* fahrenheit;

    Bench() {
        metre = AddUnit(length, "metre|meter", "1", " m");
        AddUnit(length, "kilometre|kilometer", "1000", " km");
        AddUnit(length, "centimetre|centimeter", "0.01", " cm");
        AddUnit(length, "millimetre|millimeter", "0.001", " mm");
        inch = AddUnit(length, "inch", "0.0254", " in|@ inches");
        foot = AddUnit(length, "foot", "0.3048", " ft|@ feet", "inch", "yard|mile");
        yard = AddUnit(length, "yard", "3 * foot", " yd|@ yards", "foot|inch", "mile");
        AddUnit(length, "mile", "1760 * yard", " mi|@ miles", "yard|foot");
        kelvin = AddUnit(temperature, "kelvin", "1", " K");
        celsius = AddUnit(temperature, "celsius|centigrade", "0.0", " °C");
        celsius->useExpressions = 1;
        celsius->fromExpression = "input + 273.15";
        celsius->toExpression = "base - 273.15";
        fahrenheit = AddUnit(temperature, "fahrenheit", "0.0", " °F");
        fahrenheit->useExpressions = 1;
        fahrenheit->fromExpression = "(input + 459.67) * 5 / 9";
        fahrenheit->toExpression = "base * 9 / 5 - 459.67";
    }

    void Convert(benchmark::State& state, const Unit& from, const Unit& to) {
        for (auto _ : state) {
            bool ok = converter.SetInput(from, "1,234.5");
            std::string answer = converter.FormatQuantity(to, false, true);
            benchmark::DoNotOptimize(ok);
            benchmark::DoNotOptimize(answer);
        }
    }
};

void PlainFactorUnit(benchmark::State& state) {
    Bench b;
    b.Convert(state, *b.inch, *b.metre);
}
BENCHMARK(PlainFactorUnit);

void UnitDefinedThroughAnother(benchmark::State& state) {
    Bench b;
    b.Convert(state, *b.yard, *b.metre);
}
BENCHMARK(UnitDefinedThroughAnother);

void ExpressionUnit(benchmark::State& state) {
    Bench b;
    b.Convert(state, *b.fahrenheit, *b.celsius);
}
BENCHMARK(ExpressionUnit);

// The five-line answer: abbreviations, breakdown and related units.
void FootWithEveryAlternative(benchmark::State& state) {
    Bench b;
    for (auto _ : state) {
        b.converter.SetBaseValue(1.6002);
        std::string answer = b.converter.FormatQuantity(*b.foot, false, true);
        benchmark::DoNotOptimize(answer);
    }
}
BENCHMARK(FootWithEveryAlternative);

void FormatOneNumber(benchmark::State& state) {
    const FormatOptions options;
    double value = 1234567.891;
    for (auto _ : state) {
        std::string text = FormatNumber(value, 10, options);
        benchmark::DoNotOptimize(text);
        benchmark::DoNotOptimize(value);
    }
}
BENCHMARK(FormatOneNumber);

void FactorValueOfYard(benchmark::State& state) {
    Bench b;
    for (auto _ : state) {
        double factor = b.converter.GetFactorValue(*b.yard);
        benchmark::DoNotOptimize(factor);
    }
}
BENCHMARK(FactorValueOfYard);

}  // namespace
