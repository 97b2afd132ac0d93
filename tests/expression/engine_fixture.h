// A fresh engine per test, with the variables the program defines at start-up.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "expression/expression_engine.h"
#include "support/recording_messages.h"

namespace kestu::test {

inline constexpr double kPi = 3.141592653589793;

// The outcome of one evaluation: the value on success, otherwise the texts
// of the messages shown (exactly one is expected).
struct Outcome {
    bool succeeded = false;
    double value = 0.0;
    std::vector<std::string> messages;
};

// The engine the way the program sets it up: BASE and INPUT real and
// read-only, PI the double closest to pi. INPUT holds 100 here, as in the
// examples of the parser's documentation.
class EngineTest : public ::testing::Test {
protected:
    EngineTest() {
        Variable source;
        source.type = ValueType::Real;
        source.realValue = 1.0;
        source.readOnly = 1;
        base = engine.DefineVariable("base", source);
        source.realValue = 100.0;
        input = engine.DefineVariable("input", source);
        source.realValue = kPi;
        pi = engine.DefineVariable("pi", source);
    }

    Outcome Run(const std::string& text, const std::string& sourceName = "Test") {
        Outcome outcome;
        double result = -12345.0;
        outcome.succeeded = engine.Evaluate(text, sourceName, &result);
        outcome.messages = messages.Take();
        if (outcome.succeeded) {
            EXPECT_TRUE(outcome.messages.empty()) << "a successful evaluation showed a message";
            outcome.value = result;
        } else {
            EXPECT_EQ(result, -12345.0) << "a failed evaluation wrote its destination";
            EXPECT_EQ(outcome.messages.size(), 1U) << "a failed evaluation shows one message";
        }
        return outcome;
    }

    // The value of a text that must evaluate; fails the test otherwise.
    double ValueOf(const std::string& text) {
        const Outcome outcome = Run(text);
        EXPECT_TRUE(outcome.succeeded) << text << " failed with "
                                       << (outcome.messages.empty() ? "" : outcome.messages[0]);
        return outcome.value;
    }

    // The one message of a text that must fail, without the "Test(line n): " prefix.
    std::string ErrorOf(const std::string& text) {
        const Outcome outcome = Run(text);
        EXPECT_FALSE(outcome.succeeded) << text << " gave " << outcome.value;
        if (outcome.messages.empty()) return "";
        const std::string& message = outcome.messages.front();
        const auto end = message.find("): ");
        return end == std::string::npos ? message : message.substr(end + 3);
    }

    Variable* Writable(const std::string& name, ValueType type, int fixedType = 0) {
        Variable source;
        source.type = type;
        source.fixedType = fixedType;
        return engine.DefineVariable(name, source);
    }

    RecordingMessages messages;
    ExpressionEngine engine{messages};
    Variable* base = nullptr;
    Variable* input = nullptr;
    Variable* pi = nullptr;
};

// A row of a table of texts and their values.
struct ValueCase {
    const char* text;
    double expected;
};

// A row of a table of texts and the message each shows.
struct ErrorCase {
    const char* text;
    const char* message;
};

}  // namespace kestu::test
