// libFuzzer target: typed quantities and questions resolved and answered on a small sheet.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "conversion/format_options.h"
#include "conversion/interpreter_globals.h"
#include "conversion/unit_converter.h"
#include "database/category_page.h"
#include "expression/expression_engine.h"
#include "platform/message_display.h"
#include "quantity/category_metadata.h"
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
    if (const std::optional<Question> question = SplitQuestion(text, resolves)) {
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
