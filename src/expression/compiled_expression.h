// Arithmetic texts read once and run again from a list of steps.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "expression/value.h"

namespace kestu {

// The steps of a text that only adds, subtracts, multiplies, divides,
// raises to powers and negates numbers and variables: what nearly every
// factor and temperature expression is, and what each conversion
// evaluates again. Run gives the same number, by the same integer and real
// rules, as the interpreter reading the text; whatever the steps cannot
// answer alone (a variable holding a string, an integer divided by zero,
// which the interpreter reports) makes Run give nothing, and the text is
// then evaluated by the interpreter.
class CompiledExpression {
public:
    enum class Operation : std::uint8_t {
        PushInteger,
        PushReal,
        PushVariable,
        Add,
        Subtract,
        Multiply,
        Divide,
        Power,
        Negate,
    };

    // The most values waiting at once; a deeper text is not compiled.
    static constexpr int maxStack = 32;

    // Each step is refused (false, and the steps are no longer usable)
    // when the text would need more than maxStack waiting values, or an
    // operation lacks its operands.
    bool PushInteger(std::int32_t value);
    bool PushReal(double value);
    // `variable` is an engine's record, which keeps its address.
    bool PushVariable(const Variable* variable);
    bool Apply(Operation operation);
    // Every step taken and exactly one value left: the text is complete.
    bool Complete() const { return !refused_ && depth_ == 1; }

    std::optional<double> Run() const;

private:
    // A push, or an operation on the values waiting. An operation whose
    // right operand is a number written in the text carries that number
    // itself ("base * 9 / 5 - 459.67" is four steps, not seven).
    struct Step {
        Operation operation;
        bool withNumber = false;
        bool integerNumber = false;
        std::int32_t integer = 0;
        double real = 0.0;
        const Variable* variable = nullptr;
    };
    bool Push(Step step);

    std::vector<Step> steps_;
    int depth_ = 0;
    bool refused_ = false;
};

}  // namespace kestu
