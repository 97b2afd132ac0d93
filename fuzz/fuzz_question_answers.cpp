// libFuzzer target: the launchers' path from typed terms to results, on a small sheet.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "conversion/interpreter_globals.h"
#include "conversion/named_values.h"
#include "conversion/unit_converter.h"
#include "expression/expression_engine.h"

#include "platform/message_capture.h"
#include "quantity/question_answers.h"
#include "quantity/unit_resolver.h"
#include "quantity_world.h"

namespace {

using namespace kestu;

constexpr std::size_t limit = 5;

// The launchers' converter reports through a capture that the answers keep
// quiet; what gets past it reaches `shown`.
struct Launcher {
    fuzz::CountingMessages shown;
    MessageCapture capture{shown};
    ExpressionEngine engine{capture};
    InterpreterGlobals globals = DefineInterpreterGlobals(engine);
    FormatOptions options;
    UnitConverter converter{engine, capture, options, globals};
};

void Check(bool condition) {
    if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const fuzz::World world;
    static Launcher launcher;
    if (size < 1) return 0;
    const fuzz::World& w = world;
    Launcher& l = launcher;
    const std::uint8_t flags = data[0];
    l.options.decimalPoint = (flags & 1) != 0 ? "," : ".";
    l.options.thousandsSeparator = (flags & 1) != 0 ? "." : ",";
    // The launchers send the words typed as terms; they are joined by blanks.
    std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
    for (char& c : text)
        if (c == '\0') c = ' ';
    *l.globals.baseValue = 2.5;

    UnitResolver resolver(w.pages, (flags & 8) != 0 ? &w.metadata : nullptr);
    QuestionReading reading(resolver, l.converter);
    const int shown = l.shown.count;
    const std::vector<QuestionAnswer> answers = AnswerReadings(reading, l.capture, text, limit);
    // Quietly: no message reaches the display, and BASE is as it was.
    Check(l.shown.count == shown);
    Check(*l.globals.baseValue == 2.5);
    Check(answers.size() <= limit);
    if (!MayBeQuestion(text)) Check(answers.empty());
    for (const QuestionAnswer& answer : answers) {
        Check(!answer.answer.empty() && answer.category != nullptr);
        Check(answer.relevance > 0.0 && answer.relevance <= 1.0);
        // A named value answers with a named value of its own key.
        if (answer.from != nullptr && answer.from->numeric == 0)
            Check(answer.to != nullptr && SameNamedValue(*answer.from, *answer.to) &&
                  answer.answer == answer.to->GetName(0, false));
        // A result's id opens it again: its question answers alone, the same.
        if (answer.question.size() > longestQuestion) continue;
        const std::vector<QuestionAnswer> again = AnswerReadings(reading, l.capture, answer.question, limit);
        Check(again.size() == 1 && again[0].answer == answer.answer && again[0].question == answer.question);
    }
    Check(l.converter.ExpansionDepth() == 0);
    return 0;
}
