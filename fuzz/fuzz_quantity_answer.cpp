// libFuzzer target: typed quantities and questions resolved and answered on a small sheet.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "quantity/quantity_answer.h"
#include "quantity/question_reader.h"
#include "quantity/unit_resolver.h"
#include "quantity_world.h"

namespace {

using namespace kestu;
using fuzz::World;

const char* const decimalPoints[] = {".", ","};
const char* const separators[] = {",", ".", ""};

void Check(bool condition) {
    if (!condition) std::abort();
}

// SplitQuestion written as plainly as it can be, to hold the fast one to:
// each word's places from the right by substring search, and of one rank's
// words the rightmost place accepted.
std::optional<Question> PlainSplit(std::string_view text, const QuestionCheck& answers) {
    struct Word {
        std::string_view word;
        bool alone;
        int rank;
    };
    constexpr Word words[] = {{"to", true, 0}, {"->", false, 0}, {"in", true, 1},
                              {"nach", true, 1}, {"en", true, 1}, {"a", true, 1}};
    const auto trim = [](std::string_view side) {
        const std::size_t first = side.find_first_not_of(' ');
        return first == std::string_view::npos ? std::string_view()
                                               : side.substr(first, side.find_last_not_of(' ') - first + 1);
    };
    for (const int rank : {0, 1}) {
        std::optional<std::size_t> bestAt;
        std::optional<Question> best;
        for (const Word& word : words) {
            if (word.rank != rank) continue;
            for (std::size_t at = text.rfind(word.word); at != std::string_view::npos;
                 at = at == 0 ? std::string_view::npos : text.rfind(word.word, at - 1)) {
                const std::size_t after = at + word.word.size();
                if (word.alone && !(at > 0 && text[at - 1] == ' ' && after < text.size() && text[after] == ' '))
                    continue;
                const std::string_view quantity = trim(text.substr(0, at));
                const std::string_view to = trim(text.substr(after));
                if (quantity.empty() || to.empty() || !answers(quantity, to)) continue;
                if (!bestAt || at > *bestAt) {
                    bestAt = at;
                    best = Question{std::string(quantity), std::string(to)};
                }
                break;
            }
        }
        if (best) return best;
    }
    return std::nullopt;
}

bool SameSplit(const std::optional<Question>& a, const std::optional<Question>& b) {
    return a.has_value() == b.has_value() && (!a || (a->quantity == b->quantity && a->to == b->to));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static World world;
    if (size < 2) return 0;
    World& w = world;
    const std::uint8_t flags = data[0];
    w.options.decimalPoint = decimalPoints[flags & 1];
    w.options.thousandsSeparator = separators[(flags >> 1) % 3];
    w.options.significantDigits = 2 + data[1] % 20;
    const std::string text(reinterpret_cast<const char*>(data + 2), size - 2);
    *w.globals.baseValue = 1.0;
    *w.globals.inputValue = 1.0;

    UnitResolver resolver(w.pages, (flags & 8) != 0 ? &w.metadata : nullptr);
    // A question, answered as tovix-cli answers one.
    const QuestionCheck resolves = [&](std::string_view quantity, std::string_view to) {
        const std::optional<TypedQuantity> typed = ReadTypedQuantity(quantity, w.options, resolver);
        return typed && ResolveQuantity(resolver, w.converter, *typed, to).error == QuantityError::None;
    };
    // The split is the plain one's, with the resolver's check and with one
    // that accepts many sides, so that several places compete.
    const QuestionCheck many = [&](std::string_view quantity, std::string_view to) {
        return (quantity.size() * 7 + to.size() + flags) % 3 != 0;
    };
    Check(SameSplit(SplitQuestion(text, many), PlainSplit(text, many)));
    const std::optional<Question> split = SplitQuestion(text, resolves);
    Check(SameSplit(split, PlainSplit(text, resolves)));
    bool holds = false;
    for (const std::string_view spaced : {" to ", "->", " in ", " nach ", " en ", " a "})
        holds = holds || text.find(spaced) != std::string::npos;
    Check(HoldsQuestionWord(text) == holds);
    if (const std::optional<Question>& question = split) {
        const std::optional<TypedQuantity> typed = ReadTypedQuantity(question->quantity, w.options, resolver);
        Check(typed.has_value());
        const QuantityResolution asked = ResolveQuantity(resolver, w.converter, *typed, question->to);
        Check(asked.error == QuantityError::None && asked.category != nullptr);
        Check(asked.terms.size() == typed->terms.size() && !asked.to.empty());
        const int shown = w.messages.count;
        const std::optional<std::string> answer =
            AnswerQuantity(w.converter, w.messages, asked, (flags & 16) != 0, (flags & 32) != 0);
        Check(answer.has_value() || w.messages.count != shown);
    }
    // The same text in the Value box of the length page.
    UnitResolver page = resolver;
    Check(page.RestrictTo("Length"));
    const PageQuantity quantity =
        AnswerPageQuantity(page, w.converter, w.messages, text, *w.pages[0]->units[2]);
    if (!quantity.isQuantity) Check(!quantity.answer.has_value());
    Check(w.converter.ExpansionDepth() == 0);
    return 0;
}
