// Time of one Evaluate call on typical factor texts.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <string>

#include <benchmark/benchmark.h>

#include "expression/expression_engine.h"
#include "platform/message_display.h"

namespace {

class SilentMessages : public kestu::MessageDisplay {
public:
    kestu::MessageAnswer ShowMessage(const std::string&, kestu::MessageButtons,
                                     kestu::MessageIcon) override {
        return kestu::MessageAnswer::Ok;
    }
};

void BM_Evaluate(benchmark::State& state, const char* text) {
    SilentMessages messages;
    kestu::ExpressionEngine engine(messages);
    kestu::Variable source;
    source.type = kestu::ValueType::Real;
    source.realValue = 1.0;
    source.readOnly = 1;
    engine.DefineVariable("base", source);
    engine.DefineVariable("input", source);
    source.realValue = 3.141592653589793;
    engine.DefineVariable("pi", source);

    const std::string expression = text;
    double result = 0.0;
    for (auto _ : state) {
        if (!engine.Evaluate(expression, "Unit Factor", &result)) {
            state.SkipWithError("the text did not evaluate");
            break;
        }
        benchmark::DoNotOptimize(result);
    }
}

BENCHMARK_CAPTURE(BM_Evaluate, literal, "0.3048");
BENCHMARK_CAPTURE(BM_Evaluate, product, "3 *(0.3048)");
BENCHMARK_CAPTURE(BM_Evaluate, fahrenheit, "base * 9 / 5 - 459.67");
BENCHMARK_CAPTURE(BM_Evaluate, survey_foot, "1200 / 3937");
BENCHMARK_CAPTURE(BM_Evaluate, expanded_mile, "(((0.3048)*3)*1760)");
BENCHMARK_CAPTURE(BM_Evaluate, builtin, "sqrt(2) * pi / 180");

}  // namespace
