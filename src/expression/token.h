// Tokens produced by the interpreter's lexer.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>

namespace kestu {

// Stored in 8 bits; the numbers are part of the language's definition.
enum class TokenKind : std::uint8_t {
    None = 0,
    Delimiter = 1,
    IntegerLiteral = 2,
    RealLiteral = 3,
    StringLiteral = 4,
    Identifier = 6,
    End = 127,
};

// The operator code of a Delimiter token: the delimiter's own character,
// except for the two-character comparisons and the characters that have a
// small code of their own. The codes are part of the language's definition;
// the lexer, the parser and the step compiler all name them through this.
enum class Operator : std::int32_t {
    None = 0,
    Assign = 1,        // =
    LessEqual = 2,     // <=
    GreaterEqual = 3,  // >=
    NotEqual = 4,      // !=
    OpenBrace = 5,     // {
    CloseBrace = 6,    // }
    Not = 9,           // !
    Equal = 10,        // ==
    Remainder = '%',
    Open = '(',
    Close = ')',
    Multiply = '*',
    Add = '+',
    Comma = ',',
    Subtract = '-',
    Divide = '/',
    Less = '<',
    Greater = '>',
    CloseBracket = ']',
    Power = '^',
};

// One token of lookahead. The lexer writes only the payload of the kind it
// produces; the other fields keep what they held.
struct Token {
    TokenKind kind = TokenKind::None;
    Operator code = Operator::None;  // operator code of a Delimiter
    std::int32_t intValue = 0;
    double realValue = 0.0;
    std::string text;            // payload of a StringLiteral
    std::string name;            // upper-cased Identifier
};

}  // namespace kestu
