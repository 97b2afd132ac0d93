// libFuzzer target: any text given to Evaluate ends in a value or in exactly one message.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "expression/expression_engine.h"
#include "platform/message_display.h"

namespace {

class CountingMessages : public kestu::MessageDisplay {
public:
    kestu::MessageAnswer ShowMessage(const std::string&, kestu::MessageButtons buttons,
                                     kestu::MessageIcon) override {
        if (buttons != kestu::MessageButtons::Ok) std::abort();
        ++count;
        return kestu::MessageAnswer::Ok;
    }
    int count = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // A fresh engine per input keeps every run independent of the ones
    // before it, the random generator included.
    CountingMessages messages;
    kestu::ExpressionEngine engine(messages);
    kestu::Variable source;
    source.type = kestu::ValueType::Real;
    source.realValue = 1.0;
    source.readOnly = 1;
    kestu::Variable* base = engine.DefineVariable("base", source);
    engine.DefineVariable("input", source);
    source.realValue = 3.141592653589793;
    engine.DefineVariable("pi", source);
    // Writable variables reach the assignments. Both have a fixed numeric
    // type: a writable string could double itself with every assignment and
    // exhaust memory, which no text can do with the program's own variables,
    // all of them read-only.
    source.readOnly = 0;
    source.fixedType = 1;
    engine.DefineVariable("x", source);
    source.type = kestu::ValueType::Integer;
    engine.DefineVariable("n", source);
    source.type = kestu::ValueType::String;
    source.readOnly = 1;
    source.fixedType = 0;
    source.stringValue = "text";
    engine.DefineVariable("s", source);

    const std::string text(reinterpret_cast<const char*>(data), size);
    double before = base->realValue;
    const bool succeeded = engine.Evaluate(text, "Fuzz", &base->realValue);
    if (succeeded != (messages.count == 0) || messages.count > 1) std::abort();
    if (!succeeded && std::memcmp(&before, &base->realValue, sizeof before) != 0) std::abort();

    // The same engine evaluates a second time from a clean error state.
    messages.count = 0;
    double result = 0.0;
    if (!engine.Evaluate("1 + 1", "Fuzz", &result) || result != 2.0 || messages.count != 0) {
        std::abort();
    }
    return 0;
}
