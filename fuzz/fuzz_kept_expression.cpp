// libFuzzer target: a text evaluated from its kept steps answers exactly as the text read anew.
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
    kestu::MessageAnswer ShowMessage(const std::string&, kestu::MessageButtons, kestu::MessageIcon) override {
        ++count;
        return kestu::MessageAnswer::Ok;
    }
    int count = 0;
};

// Read-only variables of each type the steps meet: texts cannot change
// them, so both engines see the same values on every run.
void DefineVariables(kestu::ExpressionEngine& engine) {
    kestu::Variable source;
    source.readOnly = 1;
    source.type = kestu::ValueType::Real;
    source.realValue = -40.0;
    engine.DefineVariable("base", source);
    source.realValue = 1e308;
    engine.DefineVariable("input", source);
    source.type = kestu::ValueType::Integer;
    source.intValue = 2147483647;
    engine.DefineVariable("i", source);
    source.intValue = -2147483647 - 1;
    engine.DefineVariable("j", source);
    source.intValue = 0;
    engine.DefineVariable("z", source);
    source.type = kestu::ValueType::String;
    source.stringValue = "7";
    engine.DefineVariable("s", source);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    CountingMessages keptMessages;
    CountingMessages readMessages;
    kestu::ExpressionEngine kept(keptMessages);
    kestu::ExpressionEngine read(readMessages);
    read.KeepCompiledTexts(false);
    DefineVariables(kept);
    DefineVariables(read);
    const std::string text(reinterpret_cast<const char*>(data), size);
    // Each engine evaluates the text twice (the kept one compiles it first,
    // then runs its steps); a call runs on every evaluation, so the random
    // generators of both advance alike.
    for (int run = 0; run < 2; ++run) {
        double expected = 0.0;
        double result = 0.0;
        const bool expectedSucceeded = read.Evaluate(text, "Fuzz", &expected);
        const bool succeeded = kept.Evaluate(text, "Fuzz", &result);
        if (succeeded != expectedSucceeded || keptMessages.count != readMessages.count) std::abort();
        if (succeeded && std::memcmp(&result, &expected, sizeof result) != 0) std::abort();
    }
    return 0;
}
