// Texts kept as steps give what reading them gives, every time, whatever the variables hold.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <bit>
#include <climits>
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "expression/expression_engine.h"
#include "support/recording_messages.h"

namespace kestu::test {
namespace {

struct Outcome {
    bool succeeded = false;
    std::uint64_t bits = 0;  // the result's bits: -0.0 and NaN compare exactly
    std::vector<std::string> messages;
};

// One engine that keeps texts as steps and one that reads every text, with
// the same variables.
class KeptAgainstRead : public ::testing::Test {
protected:
    KeptAgainstRead() { read.KeepCompiledTexts(false); }

    void Set(const std::string& name, ValueType type, std::int32_t integer, double real,
             const std::string& text = "") {
        Variable source;
        source.type = type;
        source.intValue = integer;
        source.realValue = real;
        source.stringValue = text;
        kept.DefineVariable(name, source);
        read.DefineVariable(name, source);
    }

    static Outcome Run(ExpressionEngine& engine, RecordingMessages& messages, const std::string& text) {
        Outcome outcome;
        double result = 0.0;
        outcome.succeeded = engine.Evaluate(text, "Test", &result);
        if (outcome.succeeded) outcome.bits = std::bit_cast<std::uint64_t>(result);
        outcome.messages = messages.Take();
        return outcome;
    }

    // Three runs of the kept engine (the first compiles, the others reuse
    // the steps) against one reading.
    void ExpectSame(const std::string& text) {
        const Outcome expected = Run(read, readMessages, text);
        for (int run = 0; run < 3; ++run) {
            const Outcome outcome = Run(kept, keptMessages, text);
            EXPECT_EQ(outcome.succeeded, expected.succeeded) << text << ", run " << run;
            EXPECT_EQ(outcome.bits, expected.bits) << text << ", run " << run;
            EXPECT_EQ(outcome.messages, expected.messages) << text << ", run " << run;
        }
    }

    RecordingMessages keptMessages;
    RecordingMessages readMessages;
    ExpressionEngine kept{keptMessages};
    ExpressionEngine read{readMessages};
};

const char* const texts[] = {
    // What temperature scales and factors compute.
    "base - 273.15", "input + 273.15", "base * 9 / 5 - 459.67", "(input + 459.67) * 5 / 9",
    "(((0.3048)*3)*1760)", "1200 / 3937", "0.1 + 0.2", "1e308 * 10", "1 / 0", "-1 / 0", "0 / 0",
    // Precedence and signs: the minus applies to the power after it.
    "-2^2", "2^3^2", "-(2 - 5) * -3", "2 * -input", "(1)", "((((((((input))))))))",
    // Integers wrap in 32 bits, divide toward zero, and a zero divisor is reported.
    // (A number written in the text is a real; integers come from variables.)
    "I + 1", "I + K", "J - I", "I * K", "-J", "J / -1", "I / K", "K / K", "K / 0", "K / Z", "I ^ K",
    "K ^ K", "K * 0.5", "K - input", "-K", "-(K + I)",
    // What the steps leave to the interpreter, which then answers or reports.
    "S + 1", "N * 2", "sqrt(4) + 1", "7 % 3", "1 < 2", "!0", "2 ^ -1", "input +", "(input",
    "input )", "unknown + 1", "\"text\"", "input ' a comment\n+ 1", ".", "1 2", "",
};

TEST_F(KeptAgainstRead, EveryTextGivesWhatReadingItGives) {
    Set("I", ValueType::Integer, INT_MAX, 0.0);
    Set("J", ValueType::Integer, INT_MIN, 0.0);
    Set("K", ValueType::Integer, -7, 0.0);
    Set("Z", ValueType::Integer, 0, 0.0);
    Set("S", ValueType::String, 0, 0.0, "12");
    Set("N", ValueType::None, 0, 0.0);
    Set("BASE", ValueType::Real, 0, 300.0);
    Set("INPUT", ValueType::Real, 0, -40.0);
    for (const char* text : texts) ExpectSame(text);
}

TEST_F(KeptAgainstRead, KeptStepsReadTheVariablesOfEachRun) {
    Set("INPUT", ValueType::Real, 0, 25.0);
    Set("K", ValueType::Integer, 6, 0.0);
    ExpectSame("input * 9 / 5 + 32");
    ExpectSame("K / 4 + K");
    // New values, and a variable whose type changes under the same text.
    Set("INPUT", ValueType::Real, 0, -273.15);
    Set("K", ValueType::Real, 0, 6.0);
    ExpectSame("input * 9 / 5 + 32");
    ExpectSame("K / 4 + K");
    Set("K", ValueType::String, 0, 0.0, "6");
    ExpectSame("K / 4 + K");
    Set("K", ValueType::Integer, 0, 0.0);
    ExpectSame("1 / K");
}

TEST_F(KeptAgainstRead, ANameDefinedLaterIsFound) {
    ExpectSame("later * 2");
    Set("LATER", ValueType::Real, 0, 21.0);
    ExpectSame("later * 2");
}

TEST_F(KeptAgainstRead, TextsWithEffectsRunEachTime) {
    Set("X", ValueType::Integer, 0, 0.0);
    for (int run = 0; run < 3; ++run) {
        double result = 0.0;
        ASSERT_TRUE(kept.Evaluate("x = x + 1", "Test", &result));
        EXPECT_EQ(result, run + 1);
    }
}

TEST_F(KeptAgainstRead, ManyDifferentTextsStayRight) {
    // Past the number of texts kept, the store starts again: every text
    // still answers as read.
    Set("INPUT", ValueType::Real, 0, 3.0);
    for (int i = 0; i < 3000; i += 7) ExpectSame("input * " + std::to_string(i) + " + 1");
}

TEST(KeptSteps, EvaluateKeptAnswersOnlyWhatTheStepsCan) {
    RecordingMessages messages;
    ExpressionEngine engine{messages};
    Variable source;
    source.type = ValueType::Real;
    source.realValue = 10.0;
    engine.DefineVariable("input", source);
    double result = 0.0;
    EXPECT_TRUE(engine.EvaluateKept("input * 2 + 1", &result));
    EXPECT_EQ(result, 21.0);
    result = -1.0;
    for (const char* text : {"sqrt(input)", "input = 2", "nothing + 1", "1 +", ""}) {
        EXPECT_FALSE(engine.EvaluateKept(text, &result)) << text;
        EXPECT_EQ(result, -1.0) << text;
    }
    EXPECT_TRUE(messages.Take().empty());
    // Nothing it refused was evaluated: the assignment did not happen.
    EXPECT_TRUE(engine.Evaluate("input", "Test", &result));
    EXPECT_EQ(result, 10.0);
}

}  // namespace
}  // namespace kestu::test
