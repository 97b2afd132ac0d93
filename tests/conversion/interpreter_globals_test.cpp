// Tests of the interpreter globals BASE, INPUT and PI.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <bit>
#include <cstdint>
#include <string>

#include <gtest/gtest.h>

#include "conversion/interpreter_globals.h"
#include "expression/expression_engine.h"
#include "support/recording_messages.h"

namespace kestu::test {
namespace {

TEST(InterpreterGlobals, DefinesThreeReadOnlyReals) {
    RecordingMessages messages;
    ExpressionEngine engine(messages);
    const InterpreterGlobals globals = DefineInterpreterGlobals(engine);

    EXPECT_EQ(engine.LookupVariable("BASE"), globals.base);
    EXPECT_EQ(engine.LookupVariable("input"), globals.input);
    EXPECT_EQ(engine.LookupVariable("Pi"), globals.pi);
    EXPECT_NE(globals.base, globals.input);
    EXPECT_EQ(globals.baseValue, &globals.base->realValue);
    EXPECT_EQ(globals.inputValue, &globals.input->realValue);
    for (const Variable* v : {globals.base, globals.input, globals.pi}) {
        EXPECT_EQ(v->type, ValueType::Real);
        EXPECT_EQ(v->readOnly, 1);
        EXPECT_EQ(v->fixedType, 0);
    }
    EXPECT_EQ(*globals.baseValue, 1.0);
    EXPECT_EQ(*globals.inputValue, 1.0);
    EXPECT_EQ(std::bit_cast<std::uint64_t>(globals.pi->realValue), 0x400921FB54442D18u);
}

TEST(InterpreterGlobals, ExpressionsReadThemAndCannotAssignThem) {
    RecordingMessages messages;
    ExpressionEngine engine(messages);
    const InterpreterGlobals globals = DefineInterpreterGlobals(engine);

    double result = 0.0;
    ASSERT_TRUE(engine.Evaluate("pi", "test", &result));
    EXPECT_EQ(result, 3.141592653589793);
    *globals.baseValue = 2.5;
    *globals.inputValue = 4.0;
    ASSERT_TRUE(engine.Evaluate("base * input", "test", &result));
    EXPECT_EQ(result, 10.0);
    EXPECT_TRUE(messages.Take().empty());

    for (const char* assignment : {"base = 2", "input = 2", "pi = 3"}) {
        EXPECT_FALSE(engine.Evaluate(assignment, "test", &result)) << assignment;
        EXPECT_EQ(messages.Take(), std::vector<std::string>{"test(line 1): Identifier cannot be changed"});
    }
    EXPECT_EQ(*globals.baseValue, 2.5);
    EXPECT_EQ(*globals.inputValue, 4.0);
    EXPECT_EQ(globals.pi->realValue, 3.141592653589793);
}

}  // namespace
}  // namespace kestu::test
