// The recursive-descent parser, which computes each construct as it reads it.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "expression/expression_engine.h"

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


bool IsComparison(Operator code) {
    return code == Operator::Equal || code == Operator::NotEqual || code == Operator::Less || code == Operator::Greater ||
           code == Operator::LessEqual || code == Operator::GreaterEqual;
}

// -1, 0 or 1 for the three-way outcomes the comparisons below need.
template <typename T>
int Order(const T& a, const T& b) {
    return a < b ? -1 : (b < a ? 1 : 0);
}

bool Holds(Operator code, int order) {
    switch (code) {
    case Operator::Equal: return order == 0;
    case Operator::NotEqual: return order != 0;
    case Operator::Less: return order < 0;
    case Operator::Greater: return order > 0;
    case Operator::LessEqual: return order <= 0;
    default: return order >= 0;
    }
}

// Our comparison of reals: a not-a-number operand satisfies ==, > and >=
// and fails !=, < and <=, which factors written for this interpreter rely on.
bool RealHolds(Operator code, double a, double b) {
    if (std::isnan(a) || std::isnan(b)) {
        return code == Operator::Equal || code == Operator::Greater || code == Operator::GreaterEqual;
    }
    switch (code) {
    case Operator::Equal: return a == b;
    case Operator::NotEqual: return a != b;
    case Operator::Less: return a < b;
    case Operator::Greater: return a > b;
    case Operator::LessEqual: return a <= b;
    default: return a >= b;
    }
}

void SetInteger(Value& value, bool holds) {
    value.type = ValueType::Integer;
    value.intValue = holds ? 1 : 0;
}

}  // namespace

bool ExpressionEngine::IsDelimiter(Operator code) const {
    return current.kind == TokenKind::Delimiter && current.code == code;
}

// Applies one infix operator to `left` in place. Returns false after an
// error has been reported.
bool ExpressionEngine::ApplyOperator(Operator code, Value& left, Value& right) {
    // Two reals under the four basic operators, what factor texts mostly
    // compute, are answered before any conversion is looked at; the general
    // path below gives the same answers for them.
    if (left.type == ValueType::Real && right.type == ValueType::Real) {
        switch (code) {
        case Operator::Add: left.realValue += right.realValue; return true;
        case Operator::Subtract: left.realValue -= right.realValue; return true;
        case Operator::Multiply: left.realValue *= right.realValue; return true;
        case Operator::Divide: left.realValue /= right.realValue; return true;
        default: break;
        }
    }
    if (code == Operator::Remainder) {
        if (!ConvertValue(left, ValueType::Integer) || !ConvertValue(right, ValueType::Integer)) {
            ReportError(2);
            return false;
        }
        // A zero divisor has no remainder; it is reported rather than
        // answered with an invented number. The most negative integer has
        // remainder 0 by -1, which the hardware would trap on.
        if (right.intValue == 0) {
            ReportError(2);
            return false;
        }
        left.intValue = right.intValue == -1 ? 0 : left.intValue % right.intValue;
        left.type = ValueType::Integer;
        return true;
    }

    const ValueType type = BalanceTypes(left, right);
    // A value of type None (read from a variable the host left without a
    // type) has no payload to compute with: the result stays None, which
    // the end of the evaluation reports as an illegal type.
    if (left.type == ValueType::None || right.type == ValueType::None) {
        left.type = ValueType::None;
        return true;
    }
    if (IsComparison(code)) {
        bool holds = false;
        if (type == ValueType::Integer) {
            holds = Holds(code, Order(left.intValue, right.intValue));
        } else if (type == ValueType::Real) {
            holds = RealHolds(code, left.realValue, right.realValue);
        } else {
            // std::string compares its bytes as unsigned characters.
            holds = Holds(code, left.stringValue.compare(right.stringValue));
        }
        SetInteger(left, holds);
        return true;
    }

    if (type == ValueType::String) {
        // Strings only concatenate; the other operators leave them alone.
        if (code == Operator::Add) left.stringValue += right.stringValue;
        return true;
    }
    if (type == ValueType::Real) {
        const double a = left.realValue;
        const double b = right.realValue;
        switch (code) {
        case Operator::Add: left.realValue = a + b; break;
        case Operator::Subtract: left.realValue = a - b; break;
        case Operator::Multiply: left.realValue = a * b; break;
        case Operator::Divide: left.realValue = a / b; break;
        case Operator::Power: left.realValue = std::pow(a, b); break;
        default: break;
        }
        return true;
    }

    const std::int32_t a = left.intValue;
    const std::int32_t b = right.intValue;
    switch (code) {
    case Operator::Add: left.intValue = WrapAdd(a, b); break;
    case Operator::Subtract: left.intValue = WrapSubtract(a, b); break;
    case Operator::Multiply: left.intValue = WrapMultiply(a, b); break;
    case Operator::Divide:
        // Integer division by zero is reported, like the remainder; the most
        // negative integer divided by -1 wraps to itself as negation does.
        if (b == 0) {
            ReportError(2);
            return false;
        }
        left.intValue = WrapDivide(a, b);
        break;
    case Operator::Power: left.intValue = IntegerPower(a, b); break;
    default: break;
    }
    return true;
}

// expression -> assignment
Value ExpressionEngine::ParseExpression() {
    NestingGuard guard(*this);
    if (guard.TooDeep()) return emptyValue;
    return ParseAssignment();
}

// assignment -> equality [ '=' equality ]
Value ExpressionEngine::ParseAssignment() {
    // One named result on every path lets the compiler build it in place:
    // this runs for every evaluation and every parenthesis.
    Value left = ParseEquality();
    if (IsDelimiter(Operator::Assign)) {
        NextToken();
        Value right = ParseEquality();
        left = Assign(left, right);
    }
    return left;
}

// equality -> relational { ( '==' | '!=' ) relational }
Value ExpressionEngine::ParseEquality() {
    Value left = ParseRelational();
    while (IsDelimiter(Operator::Equal) || IsDelimiter(Operator::NotEqual)) {
        const Operator code = current.code;
        NextToken();
        Value right = ParseRelational();
        if (errorFlag || !ApplyOperator(code, left, right)) break;
    }
    return left;
}

// relational -> additive { ( '<' | '>' | '<=' | '>=' ) additive }
Value ExpressionEngine::ParseRelational() {
    Value left = ParseAdditive();
    while (IsDelimiter(Operator::Less) || IsDelimiter(Operator::Greater) || IsDelimiter(Operator::LessEqual) ||
           IsDelimiter(Operator::GreaterEqual)) {
        const Operator code = current.code;
        NextToken();
        Value right = ParseAdditive();
        if (errorFlag || !ApplyOperator(code, left, right)) break;
    }
    return left;
}

// additive -> term { ( '+' | '-' ) term }
Value ExpressionEngine::ParseAdditive() {
    Value left = ParseTerm();
    while (IsDelimiter(Operator::Add) || IsDelimiter(Operator::Subtract)) {
        const Operator code = current.code;
        NextToken();
        Value right = ParseTerm();
        if (errorFlag || !ApplyOperator(code, left, right)) break;
    }
    return left;
}

// term -> unary { ( '*' | '/' | '%' ) unary }
Value ExpressionEngine::ParseTerm() {
    Value left = ParseUnary();
    while (IsDelimiter(Operator::Multiply) || IsDelimiter(Operator::Divide) || IsDelimiter(Operator::Remainder)) {
        const Operator code = current.code;
        NextToken();
        Value right = ParseUnary();
        if (errorFlag || !ApplyOperator(code, left, right)) break;
    }
    return left;
}

// unary -> [ '-' | '!' ] power
Value ExpressionEngine::ParseUnary() {
    // Both paths end in a call of their own, so that the common one, without
    // a prefix, passes straight on to the power.
    if (!IsDelimiter(Operator::Subtract) && !IsDelimiter(Operator::Not)) return ParsePower();
    return ParsePrefixed();
}

// The unary operator at the lookahead applied to the power after it.
[[gnu::noinline]] Value ExpressionEngine::ParsePrefixed() {
    const Operator code = current.code;
    NextToken();
    Value value = ParsePower();
    if (errorFlag) return value;
    if (code == Operator::Subtract) {
        if (value.type == ValueType::Integer) {
            value.intValue = WrapNegate(value.intValue);
        } else if (value.type == ValueType::Real) {
            value.realValue = -value.realValue;
        } else {
            ReportError(3);
            return emptyValue;
        }
        return value;
    }
    if (!ConvertValue(value, ValueType::Integer)) {
        ReportError(2);
        return emptyValue;
    }
    value.intValue = value.intValue == 0 ? 1 : 0;
    return value;
}

// power -> primary { '^' primary }
[[gnu::noinline]] Value ExpressionEngine::ParsePower() {
    Value left = ParsePrimary();
    while (IsDelimiter(Operator::Power)) {
        NextToken();
        Value right = ParsePrimary();
        if (errorFlag || !ApplyOperator(Operator::Power, left, right)) break;
    }
    return left;
}

// primary -> '(' expression ')' | literal | variable
Value ExpressionEngine::ParsePrimary() {
    Value value;
    switch (current.kind) {
    case TokenKind::Delimiter:
        if (current.code != Operator::Open) break;
        NextToken();
        value = ParseExpression();
        if (IsDelimiter(Operator::Close)) {
            NextToken();
            return value;
        }
        ReportError(4);
        value.type = ValueType::None;
        return value;
    case TokenKind::IntegerLiteral:
        value.type = ValueType::Integer;
        value.intValue = current.intValue;
        NextToken();
        return value;
    case TokenKind::RealLiteral:
        value.type = ValueType::Real;
        value.realValue = current.realValue;
        NextToken();
        return value;
    case TokenKind::StringLiteral:
        value.type = ValueType::String;
        value.stringValue = current.text;
        NextToken();
        return value;
    case TokenKind::Identifier: {
        Variable* variable = FindVariable(current.name);
        if (variable == nullptr) break;
        value.type = variable->type;
        if (variable->type == ValueType::Integer) {
            value.intValue = variable->intValue;
        } else if (variable->type == ValueType::Real) {
            value.realValue = variable->realValue;
        } else if (variable->type == ValueType::String) {
            value.stringValue = variable->stringValue;
        }
        value.isReference = 1;
        value.name = current.name;
        value.variable = variable;
        NextToken();
        return value;
    }
    default:
        break;
    }
    ReportError(13);
    // Returned through `value`, like every other path, so that the common
    // paths build their result in place.
    value = emptyValue;
    return value;
}

Value ExpressionEngine::Assign(Value& left, Value& right) {
    if (errorFlag) return emptyValue;
    if (left.isReference == 0 || left.variable == nullptr) {
        ReportError(3);
        return emptyValue;
    }
    Variable& variable = *left.variable;
    if (variable.fixedType) {
        if (!ConvertValue(right, variable.type)) {
            ReportError(2);
            return emptyValue;
        }
    } else {
        BalanceTypes(left, right);
    }
    if (variable.readOnly) {
        ReportError(12);
        return emptyValue;
    }
    variable.type = right.type;
    left.type = right.type;
    if (right.type == ValueType::Integer) {
        variable.intValue = right.intValue;
        left.intValue = right.intValue;
    } else if (right.type == ValueType::Real) {
        variable.realValue = right.realValue;
        left.realValue = right.realValue;
    } else if (right.type == ValueType::String) {
        variable.stringValue = right.stringValue;
        left.stringValue = right.stringValue;
    }
    return left;
}

}  // namespace kestu
