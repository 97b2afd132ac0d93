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
#include "quiet_messages.h"

namespace {

using namespace kestu;

using bench::QuietMessages;

Unit* Add(CategoryPage& page, const char* names, const char* factor, const char* abbreviations,
          const char* subunits = "", const char* superunits = "") {
    Unit* unit = page.AddUnit();
    unit->names = names;
    unit->factor = factor;
    unit->abbreviations = abbreviations;
    unit->subunits = subunits;
    unit->superunits = superunits;
    return unit;
}

// A length and a temperature category like the shipped ones, with a few
// units before the ones converted so that lookups do some work.
struct Bench {
    QuietMessages messages;
    ExpressionEngine engine{messages};
    InterpreterGlobals globals = DefineInterpreterGlobals(engine);
    FormatOptions options;
    UnitConverter converter{engine, messages, options, globals};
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
        metre = Add(length, "metre|meter", "1", " m");
        Add(length, "kilometre|kilometer", "1000", " km");
        Add(length, "centimetre|centimeter", "0.01", " cm");
        Add(length, "millimetre|millimeter", "0.001", " mm");
        inch = Add(length, "inch", "0.0254", " in|@ inches");
        foot = Add(length, "foot", "0.3048", " ft|@ feet", "inch", "yard|mile");
        yard = Add(length, "yard", "3 * foot", " yd|@ yards", "foot|inch", "mile");
        Add(length, "mile", "1760 * yard", " mi|@ miles", "yard|foot");
        kelvin = Add(temperature, "kelvin", "1", " K");
        celsius = Add(temperature, "celsius|centigrade", "0.0", " °C");
        celsius->useExpressions = 1;
        celsius->fromExpression = "input + 273.15";
        celsius->toExpression = "base - 273.15";
        fahrenheit = Add(temperature, "fahrenheit", "0.0", " °F");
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
