// Tokens produced by the interpreter's lexer.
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

// One token of lookahead. The lexer writes only the payload of the kind it
// produces; the other fields keep what they held.
struct Token {
    TokenKind kind = TokenKind::None;
    std::int32_t code = 0;       // operator code of a Delimiter
    std::int32_t intValue = 0;
    double realValue = 0.0;
    std::string text;            // payload of a StringLiteral
    std::string name;            // upper-cased Identifier
};

}  // namespace kestu
