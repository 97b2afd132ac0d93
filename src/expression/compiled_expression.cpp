// Runs the steps of a compiled arithmetic text.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "expression/compiled_expression.h"

#include <cmath>

#include "expression/integer_arithmetic.h"

namespace kestu {
namespace {

using expression_detail::IntegerPower;
using expression_detail::WrapDivide;
using expression_detail::WrapAdd;
using expression_detail::WrapMultiply;
using expression_detail::WrapNegate;
using expression_detail::WrapSubtract;

using Operation = CompiledExpression::Operation;

// A waiting value: an integer or a real, the only types the steps handle.
// Without initializers, so that the stack of each run is not cleared first.
struct Slot {
    bool isInteger;
    std::int32_t integer;
    double real;
};

double RealOf(const Slot& slot) { return slot.isInteger ? static_cast<double>(slot.integer) : slot.real; }

// `left` op `right` into `left`, as the interpreter's operators compute
// them: a real on either side makes both reals; two integers wrap in 32
// bits. False for an integer division by zero, which the interpreter reports.
bool ApplyTo(Operation operation, Slot& left, const Slot& right) {
    if (!left.isInteger || !right.isInteger) {
        const double a = RealOf(left);
        const double b = RealOf(right);
        double value = 0.0;
        switch (operation) {
        case Operation::Add: value = a + b; break;
        case Operation::Subtract: value = a - b; break;
        case Operation::Multiply: value = a * b; break;
        case Operation::Divide: value = a / b; break;
        default: value = std::pow(a, b); break;
        }
        left.isInteger = false;
        left.real = value;
        return true;
    }
    const std::int32_t a = left.integer;
    const std::int32_t b = right.integer;
    switch (operation) {
    case Operation::Add: left.integer = WrapAdd(a, b); break;
    case Operation::Subtract: left.integer = WrapSubtract(a, b); break;
    case Operation::Multiply: left.integer = WrapMultiply(a, b); break;
    case Operation::Divide:
        if (b == 0) return false;
        left.integer = WrapDivide(a, b);
        break;
    default: left.integer = IntegerPower(a, b); break;
    }
    return true;
}

}  // namespace

bool CompiledExpression::Push(Step step) {
    if (refused_ || depth_ >= maxStack) {
        refused_ = true;
        return false;
    }
    ++depth_;
    steps_.push_back(step);
    return true;
}

bool CompiledExpression::PushInteger(std::int32_t value) {
    Step step{Operation::PushInteger};
    step.integer = value;
    return Push(step);
}

bool CompiledExpression::PushReal(double value) {
    Step step{Operation::PushReal};
    step.real = value;
    return Push(step);
}

bool CompiledExpression::PushVariable(const Variable* variable) {
    Step step{Operation::PushVariable};
    step.variable = variable;
    return Push(step);
}

bool CompiledExpression::Apply(Operation operation) {
    const int operands = operation == Operation::Negate ? 1 : 2;
    if (refused_ || depth_ < operands) {
        refused_ = true;
        return false;
    }
    depth_ -= operands - 1;
    Step step{operation};
    if (operands == 2 && (steps_.back().operation == Operation::PushInteger ||
                          steps_.back().operation == Operation::PushReal)) {
        step.withNumber = true;
        step.integerNumber = steps_.back().operation == Operation::PushInteger;
        step.integer = steps_.back().integer;
        step.real = steps_.back().real;
        steps_.pop_back();
    }
    steps_.push_back(step);
    return true;
}

std::optional<double> CompiledExpression::Run() const {
    if (!Complete()) return std::nullopt;
    // The steps were counted as they were added: no push goes past
    // maxStack and every operation finds its operands.
    Slot stack[maxStack];
    int top = 0;
    for (const Step& step : steps_) {
        switch (step.operation) {
        case Operation::PushInteger:
            stack[top++] = Slot{true, step.integer, 0.0};
            break;
        case Operation::PushReal:
            stack[top++] = Slot{false, 0, step.real};
            break;
        case Operation::PushVariable: {
            // Read at every run: the host changes the values (and may change
            // the type) between evaluations.
            const Variable& variable = *step.variable;
            if (variable.type == ValueType::Integer) {
                stack[top++] = Slot{true, variable.intValue, 0.0};
            } else if (variable.type == ValueType::Real) {
                stack[top++] = Slot{false, 0, variable.realValue};
            } else {
                return std::nullopt;
            }
            break;
        }
        case Operation::Negate: {
            Slot& value = stack[top - 1];
            if (value.isInteger) {
                value.integer = WrapNegate(value.integer);
            } else {
                value.real = -value.real;
            }
            break;
        }
        default:
            if (step.withNumber) {
                const Slot number{step.integerNumber, step.integer, step.real};
                if (!ApplyTo(step.operation, stack[top - 1], number)) return std::nullopt;
            } else {
                if (!ApplyTo(step.operation, stack[top - 2], stack[top - 1])) return std::nullopt;
                --top;
            }
            break;
        }
    }
    return RealOf(stack[0]);
}

}  // namespace kestu
