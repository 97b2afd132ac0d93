// The seventeen built-in functions, evaluated while the lexer reads their calls.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "expression/expression_engine.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "expression/integer_arithmetic.h"

namespace kestu {

namespace {

// The numbers are the language's own and must stay in step with the names
// FillBuiltins enters.
enum Builtin : int {
    builtinAbs = 1,
    builtinRnd,
    builtinAcos,
    builtinAsin,
    builtinAtan,
    builtinSin,
    builtinCeil,
    builtinCos,
    builtinCosh,
    builtinSqrt,
    builtinFloor,
    builtinLog,
    builtinTan,
    builtinLen,
    builtinLeft,
    builtinRight,
    builtinMid,
};

// Texts are UTF-8, and the string functions count characters, not bytes: a
// character starts at every byte that is not a continuation byte. Offsets
// are always clamped to the text, so malformed text cannot lead a read
// outside it.
bool StartsCharacter(char c) { return (static_cast<unsigned char>(c) & 0xC0U) != 0x80U; }

std::size_t CharacterCount(const std::string& text) {
    std::size_t count = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (i == 0 || StartsCharacter(text[i])) ++count;
    }
    return count;
}

// The byte offset where character `index` starts, or the size of the text
// when it has no such character.
std::size_t ByteOffset(const std::string& text, std::size_t index) {
    std::size_t seen = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (i == 0 || StartsCharacter(text[i])) {
            if (seen == index) return i;
            ++seen;
        }
    }
    return text.size();
}

// `count` characters of `text` from character `start`, cut at the end.
std::string Characters(const std::string& text, std::size_t start, std::size_t count) {
    const std::size_t begin = ByteOffset(text, start);
    const std::size_t remaining = CharacterCount(text) - std::min(start, CharacterCount(text));
    const std::size_t end = count >= remaining ? text.size() : ByteOffset(text, start + count);
    return text.substr(begin, end - begin);
}

// Negative counts and starts have no meaning; they are taken as 0.
std::size_t NonNegative(std::int32_t number) {
    return number < 0 ? 0U : static_cast<std::size_t>(number);
}

}  // namespace

void ExpressionEngine::FillBuiltins(std::unordered_map<std::string, int>& table) {
    static constexpr const char* names[] = {
        "ABS", "RND", "ACOS", "ASIN", "ATAN", "SIN", "CEIL", "COS", "COSH",
        "SQRT", "FLOOR", "LOG", "TAN", "LEN", "LEFT", "RIGHT", "MID",
    };
    int number = builtinAbs;
    for (const char* name : names) table.emplace(name, number++);
}

Token ExpressionEngine::CallBuiltin(int builtin) {
    // Built-ins inside built-ins recurse through here without passing the
    // parser's guard, so the call counts as a level of its own.
    NestingGuard guard(*this);
    if (guard.TooDeep()) return emptyToken;

    NextToken();
    if (current.kind != TokenKind::Delimiter || current.code != Operator::Open) {
        ReportError(6);
        return emptyToken;
    }
    NextToken();
    if (errorFlag) return emptyToken;

    Token result;
    if (OverrideBuiltin(builtin, result) == 0) ComputeBuiltin(builtin, result);

    if (!errorFlag && current.kind == TokenKind::Delimiter && current.code == Operator::Close) {
        return result;
    }
    if (current.kind != TokenKind::Delimiter || current.code != Operator::Close) ReportError(4);
    return emptyToken;
}

void ExpressionEngine::ComputeBuiltin(int builtin, Token& result) {
    if (builtin >= builtinLen) {
        ComputeStringBuiltin(builtin, result);
        return;
    }
    Value argument = ParseExpression();
    if (errorFlag) return;

    if (builtin == builtinAbs) {
        if (argument.type == ValueType::Integer) {
            result.kind = TokenKind::IntegerLiteral;
            result.intValue = expression_detail::WrapAbs(argument.intValue);
        } else if (argument.type == ValueType::Real) {
            result.kind = TokenKind::RealLiteral;
            result.realValue = std::fabs(argument.realValue);
        } else {
            ReportError(2);
        }
        return;
    }
    if (builtin == builtinRnd) {
        if (!ConvertValue(argument, ValueType::Integer)) {
            ReportError(2);
            return;
        }
        // No remainder exists for 0, so rnd(0) is reported and draws nothing.
        if (argument.intValue == 0) {
            ReportError(2);
            return;
        }
        randomState_ = randomState_ * 214013U + 2531011U;
        const auto draw = static_cast<std::int32_t>((randomState_ >> 16) & 32767U);
        result.kind = TokenKind::IntegerLiteral;
        // The draw is never negative, so even the most negative divisor is safe.
        result.intValue = draw % argument.intValue;
        return;
    }

    if (!ConvertValue(argument, ValueType::Real)) {
        ReportError(2);
        return;
    }
    const double x = argument.realValue;
    double y = 0.0;
    switch (builtin) {
    case builtinAcos: y = std::acos(x); break;
    case builtinAsin: y = std::asin(x); break;
    case builtinAtan: y = std::atan(x); break;
    case builtinSin: y = std::sin(x); break;
    case builtinCeil: y = std::ceil(x); break;
    case builtinCos: y = std::cos(x); break;
    case builtinCosh: y = std::cosh(x); break;
    case builtinSqrt: y = std::sqrt(x); break;
    case builtinFloor: y = std::floor(x); break;
    case builtinLog: y = std::log(x); break;
    case builtinTan: y = std::tan(x); break;
    default: y = std::numeric_limits<double>::quiet_NaN(); break;
    }
    result.kind = TokenKind::RealLiteral;
    result.realValue = y;
}

bool ExpressionEngine::ExpectComma() {
    if (current.kind != TokenKind::Delimiter || current.code != Operator::Comma) {
        ReportError(7);
        return false;
    }
    NextToken();
    return errorFlag == 0;
}

void ExpressionEngine::ComputeStringBuiltin(int builtin, Token& result) {
    Value text = ParseExpression();
    if (errorFlag) return;
    if (text.type != ValueType::String) {
        ReportError(2);
        return;
    }
    if (builtin == builtinLen) {
        const std::size_t count = CharacterCount(text.stringValue);
        result.kind = TokenKind::IntegerLiteral;
        result.intValue = count > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max())
                              ? std::numeric_limits<std::int32_t>::max()
                              : static_cast<std::int32_t>(count);
        return;
    }

    if (!ExpectComma()) return;
    Value first = ParseExpression();
    if (errorFlag) return;
    Value second;
    if (builtin == builtinMid) {
        if (!ExpectComma()) return;
        second = ParseExpression();
        if (errorFlag) return;
    }
    if (!ConvertValue(first, ValueType::Integer) ||
        (builtin == builtinMid && !ConvertValue(second, ValueType::Integer))) {
        ReportError(2);
        return;
    }

    const std::string& s = text.stringValue;
    const std::size_t length = CharacterCount(s);
    result.kind = TokenKind::StringLiteral;
    if (builtin == builtinLeft) {
        result.text = Characters(s, 0, NonNegative(first.intValue));
    } else if (builtin == builtinRight) {
        const std::size_t count = std::min(NonNegative(first.intValue), length);
        result.text = Characters(s, length - count, count);
    } else {
        result.text = Characters(s, NonNegative(first.intValue), NonNegative(second.intValue));
    }
}

}  // namespace kestu
