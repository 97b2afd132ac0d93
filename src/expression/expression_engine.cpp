// The interpreter's variable table, value conversions and the Evaluate entry point.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "expression/expression_engine.h"

#include <charconv>
#include <climits>
#include <cstddef>
#include <string_view>
#include <utility>

#include "expression/integer_arithmetic.h"
#include "platform/message_display.h"

namespace kestu {

namespace {

// Only the ASCII letters change, so that names keep every other byte as typed.
std::string UpperCased(const std::string& name) {
    std::string upper = name;
    for (char& c : upper) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return upper;
}

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// The leading decimal integer of a text: blanks skipped, an optional sign,
// then digits; 0 without digits. A number beyond 32 bits saturates at the
// nearest limit, as the C library's conversions do, instead of overflowing.
std::int32_t LeadingInteger(const std::string& text) {
    const char* p = text.c_str();
    while (IsBlank(*p)) ++p;
    bool negative = false;
    if (*p == '+' || *p == '-') {
        negative = *p == '-';
        ++p;
    }
    const std::int64_t limit = negative ? -static_cast<std::int64_t>(INT32_MIN) : INT32_MAX;
    std::int64_t magnitude = 0;
    for (; *p >= '0' && *p <= '9'; ++p) {
        magnitude = magnitude * 10 + (*p - '0');
        if (magnitude > limit) {
            magnitude = limit;
            while (p[1] >= '0' && p[1] <= '9') ++p;
        }
    }
    return static_cast<std::int32_t>(negative ? -magnitude : magnitude);
}

// std::to_chars writes exactly what printf's "%i" and "%lf" write in the C
// locale, whatever locale the host has set.
std::string IntegerText(std::int32_t value) {
    char buffer[16];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    return std::string(buffer, end);
}

std::string RealText(double value) {
    // The largest double has 309 digits before the point; with the sign, the
    // point and six decimals the text stays below 320 characters.
    char buffer[400];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value,
                                      std::chars_format::fixed, 6);
    return std::string(buffer, result.ptr);
}

}  // namespace

ExpressionEngine::ExpressionEngine(MessageDisplay& messages) : messages_(messages) {
    emptyValue.type = ValueType::None;
    emptyToken.kind = TokenKind::None;
    FillBuiltins(builtins);
    for (const auto& entry : builtins) {
        const char initial = entry.first.empty() ? '\0' : entry.first.front();
        if (initial >= 'A' && initial <= 'Z') builtinInitials_ |= 1U << (initial - 'A');
        // A name that is no upper-case letter at first is looked up always.
        else builtinInitials_ = ~0U;
    }
}

ExpressionEngine::~ExpressionEngine() = default;

Variable* ExpressionEngine::DefineVariable(const std::string& name, const Variable& source) {
    auto& slot = variables[UpperCased(name)];
    if (!slot) {
        slot = std::make_unique<Variable>();
        ++variablesAdded_;
    }
    Variable* record = slot.get();
    if (record != &source) {
        record->type = source.type;
        record->intValue = source.intValue;
        record->realValue = source.realValue;
        record->stringValue = source.stringValue;
        record->readOnly = source.readOnly;
        record->fixedType = source.fixedType;
    }
    return record;
}

Variable* ExpressionEngine::LookupVariable(const std::string& name) {
    // Short names, which are nearly all, are upper-cased on the stack and
    // looked up without building a string.
    char upper[32];
    if (name.size() > sizeof upper) return FindVariable(UpperCased(name));
    for (std::size_t i = 0; i < name.size(); ++i) {
        const char c = name[i];
        upper[i] = c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
    }
    return FindVariable(std::string_view(upper, name.size()));
}

Variable* ExpressionEngine::FindVariable(std::string_view upperName) {
    const auto found = variables.find(upperName);
    return found == variables.end() ? nullptr : found->second.get();
}

bool ExpressionEngine::ConvertValue(Value& value, ValueType target) {
    if (target != ValueType::Integer && target != ValueType::Real && target != ValueType::String) {
        return false;
    }
    switch (value.type) {
    case ValueType::Integer:
        if (target == ValueType::Real) {
            value.realValue = value.intValue;
        } else if (target == ValueType::String) {
            value.stringValue = IntegerText(value.intValue);
        }
        break;
    case ValueType::Real:
        if (target == ValueType::Integer) {
            value.intValue = expression_detail::TruncateReal(value.realValue);
        } else if (target == ValueType::String) {
            value.stringValue = RealText(value.realValue);
        }
        break;
    case ValueType::String:
        if (target == ValueType::Real) return false;
        if (target == ValueType::Integer) value.intValue = LeadingInteger(value.stringValue);
        break;
    default:
        return false;
    }
    value.type = target;
    return true;
}

ValueType ExpressionEngine::BalanceTypes(Value& a, Value& b) {
    if (a.type == b.type) return a.type;
    if (a.type == ValueType::String || b.type == ValueType::String) {
        ConvertValue(a, ValueType::String);
        ConvertValue(b, ValueType::String);
        return ValueType::String;
    }
    if (a.type == ValueType::Real || b.type == ValueType::Real) {
        ConvertValue(a, ValueType::Real);
        ConvertValue(b, ValueType::Real);
        return ValueType::Real;
    }
    return ValueType::Integer;
}

bool ExpressionEngine::Evaluate(const std::string& text, const std::string& name, double* result) {
    if (!evaluating_) {
        evaluating_ = true;
        const bool succeeded = EvaluateText(text, name, result);
        evaluating_ = false;
        return succeeded;
    }
    return EvaluateNested(text, name, result);
}

// Kept out of line so that the common, outermost evaluation does not pay
// for saving the registers this path needs.
[[gnu::noinline]] bool ExpressionEngine::EvaluateNested(const std::string& text, const std::string& name,
                                                        double* result) {
    // A host may evaluate again while this evaluation waits on an error
    // message (a modal box runs the event loop). The inner evaluation gets a
    // clean state and the outer one gets its own back, so neither reads the
    // other's text.
    const std::int32_t savedErrorFlag = errorFlag;
    Lexer savedLexer = lexer;
    std::string savedSourceName = sourceName;
    Token savedCurrent = current;
    const int savedNesting = nesting_;
    const bool succeeded = EvaluateText(text, name, result);
    errorFlag = savedErrorFlag;
    lexer = std::move(savedLexer);
    sourceName = std::move(savedSourceName);
    current = std::move(savedCurrent);
    nesting_ = savedNesting;
    return succeeded;
}

bool ExpressionEngine::EvaluateText(const std::string& text, const std::string& name, double* result) {
    // A kept arithmetic text runs from its steps; one they cannot answer
    // goes through the interpreter, which reports what went wrong.
    if (RunKept(text, result)) return true;
    errorFlag = 0;
    lexer.Start(text.c_str());
    sourceName = name;
    nesting_ = 0;

    NextToken();
    Value value = ParseExpression();
    // A real, the usual result, needs no conversion.
    bool succeeded = false;
    if (current.kind != TokenKind::End) {
        ReportError(13);
    } else if (value.type != ValueType::Real && !ConvertValue(value, ValueType::Real)) {
        ReportError(2);
    } else {
        succeeded = errorFlag == 0;
    }
    // The text may read the variable that `result` points into, so the
    // result is stored only now.
    if (succeeded && result != nullptr) *result = value.realValue;
    lexer.position = nullptr;
    return succeeded;
}

void ExpressionEngine::NextToken() {
    if (errorFlag) return;
    lexer.Next(current);
    if (lexer.fault != 0) {
        const int fault = lexer.fault;
        lexer.fault = 0;
        ReportError(fault);
        return;
    }
    if (current.kind != TokenKind::Identifier) return;
    // A name whose first letter starts no built-in is no call, which spares
    // most variable names the search through `builtins`.
    const char initial = current.name.front();
    const bool mayBeBuiltin = initial < 'A' || initial > 'Z' || (builtinInitials_ >> (initial - 'A') & 1U) != 0;
    if (!mayBeBuiltin) return;
    const auto builtin = builtins.find(current.name);
    // The call is evaluated now and the parser sees only its result.
    if (builtin != builtins.end()) current = CallBuiltin(builtin->second);
}

int ExpressionEngine::OverrideBuiltin(int /*builtin*/, Token& /*result*/) { return 0; }

void ExpressionEngine::OnError() {}

ExpressionEngine::NestingGuard::NestingGuard(ExpressionEngine& engine)
    : engine_(engine), tooDeep_(++engine.nesting_ > maxNesting) {
    if (tooDeep_) engine_.ReportError(tooDeepError);
}

ExpressionEngine::NestingGuard::~NestingGuard() { --engine_.nesting_; }

}  // namespace kestu
