// The lexer: turns the text at the read position into the next token.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "expression/lexer.h"

#include <array>
#include <charconv>
#include <cstdint>
#include <limits>

namespace kestu {

namespace {

// Character classes, one bit each, looked up in one table instead of a
// chain of comparisons: the lexer asks for them at every character.
constexpr std::uint8_t blankClass = 1;
constexpr std::uint8_t digitClass = 2;
constexpr std::uint8_t letterClass = 4;
constexpr std::uint8_t delimiterClass = 8;

constexpr std::array<std::uint8_t, 256> MakeCharacterClasses() {
    std::array<std::uint8_t, 256> classes{};
    for (const char c : {' ', '\t', '\n', '\v', '\f', '\r'}) {
        classes[static_cast<unsigned char>(c)] = blankClass;
    }
    for (int c = '0'; c <= '9'; ++c) classes[static_cast<std::size_t>(c)] = digitClass;
    for (int c = 'A'; c <= 'Z'; ++c) classes[static_cast<std::size_t>(c)] = letterClass;
    for (int c = 'a'; c <= 'z'; ++c) classes[static_cast<std::size_t>(c)] = letterClass;
    for (const char c : {'+', '-', '*', '/', '<', '>', '=', '!', '(', ')', '{', '}', ',', '^', '%', ']'}) {
        classes[static_cast<unsigned char>(c)] = delimiterClass;
    }
    return classes;
}

constexpr std::array<std::uint8_t, 256> characterClasses = MakeCharacterClasses();

std::uint8_t ClassOf(char c) { return characterClasses[static_cast<unsigned char>(c)]; }

bool IsBlank(char c) { return (ClassOf(c) & blankClass) != 0; }

bool IsDigit(char c) { return (ClassOf(c) & digitClass) != 0; }

bool IsLetter(char c) { return (ClassOf(c) & letterClass) != 0; }

bool IsNameCharacter(char c) { return (ClassOf(c) & (letterClass | digitClass)) != 0 || c == '_'; }

bool IsDelimiterStart(char c) { return (ClassOf(c) & delimiterClass) != 0; }

char UpperCase(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// Whether a decimal number that std::from_chars found out of range lies
// above the largest double (true) or below the smallest (false). Only the
// decimal exponent of the first significant digit decides, because an out
// of range number is at least 300 orders of magnitude away from 1.
bool Overflows(const char* begin, const char* end) {
    std::int64_t exponent = 0;
    std::int64_t leadExponent = 0;
    bool seenSignificant = false;
    bool afterPoint = false;
    std::int64_t integerDigits = 0;
    std::int64_t fractionIndex = 0;
    const char* p = begin;
    for (; p != end && (IsDigit(*p) || *p == '.'); ++p) {
        if (*p == '.') {
            afterPoint = true;
            continue;
        }
        if (afterPoint) ++fractionIndex;
        if (!seenSignificant && *p != '0') {
            seenSignificant = true;
            leadExponent = afterPoint ? -fractionIndex : 0;
        }
        if (!afterPoint && seenSignificant) ++integerDigits;
    }
    if (integerDigits > 0) leadExponent = integerDigits - 1;
    if (p != end) {
        ++p;  // the exponent marker
        bool negative = false;
        if (p != end && (*p == '+' || *p == '-')) {
            negative = *p == '-';
            ++p;
        }
        // Saturating keeps the arithmetic defined for exponents of any length.
        for (; p != end; ++p) {
            if (exponent < 1000000000) exponent = exponent * 10 + (*p - '0');
        }
        if (negative) exponent = -exponent;
    }
    return seenSignificant && leadExponent + exponent > 0;
}

// Decimal literals of at most this many digits are read by the exact
// division below.
constexpr int maxExactDigits = 15;
constexpr std::array<double, maxExactDigits + 1> exactPowersOfTen = {
    1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
};

}  // namespace

void Lexer::Next(Token& current) {
    // The read position is kept in a local while blanks and comments are
    // skipped, and stored once.
    const char* p = position;
    for (;;) {
        while (IsBlank(*p)) {
            if (*p == '\n' && line < std::numeric_limits<std::int32_t>::max()) ++line;
            ++p;
        }
        if (*p != '\'') break;
        // A comment runs up to the line feed, which the blank loop then counts.
        while (*p != '\n' && *p != '\0') ++p;
    }
    position = p;

    const char c = *p;
    if (c == '\0') {
        current.kind = TokenKind::End;
        return;
    }
    if (IsDelimiterStart(c)) {
        // A delimiter's code is its character, except for the pairs and the
        // characters that have codes of their own.
        const char next = p[1];
        Operator code = static_cast<Operator>(static_cast<unsigned char>(c));
        int length = 1;
        switch (c) {
        case '<':
            if (next == '=') {
                code = Operator::LessEqual;
                length = 2;
            }
            break;
        case '>':
            if (next == '=') {
                code = Operator::GreaterEqual;
                length = 2;
            }
            break;
        case '!':
            if (next == '=') {
                code = Operator::NotEqual;
                length = 2;
            } else {
                code = Operator::Not;
            }
            break;
        case '=':
            if (next == '=') {
                code = Operator::Equal;
                length = 2;
            } else {
                code = Operator::Assign;
            }
            break;
        case '{':
            code = Operator::OpenBrace;
            break;
        case '}':
            code = Operator::CloseBrace;
            break;
        default:
            break;
        }
        current.kind = TokenKind::Delimiter;
        current.code = code;
        position = p + length;
        return;
    }
    if (c == '"') {
        ReadString(current);
        return;
    }
    if (IsDigit(c) || c == '.') {
        ReadNumber(current);
        return;
    }
    if (IsLetter(c) || c == '_') {
        ReadName(current);
        return;
    }
    fault = 13;
}

// The readers stay out of line so that the delimiters, the most frequent
// tokens, are read without the register saves the readers need.
// string -> '"' { any character but '"' and line feed } '"'
[[gnu::noinline]] void Lexer::ReadString(Token& current) {
    const char* start = position + 1;
    const char* p = start;
    while (*p != '"' && *p != '\n' && *p != '\0') ++p;
    if (*p != '"') {
        fault = 1;
        return;
    }
    current.kind = TokenKind::StringLiteral;
    current.text.assign(start, static_cast<std::size_t>(p - start));
    position = p + 1;
}

// number -> ( digits [ '.' { digit } ] | '.' digits ) [ ('e'|'E'|'d'|'D') [ '+'|'-' ] digits ]
[[gnu::noinline]] void Lexer::ReadNumber(Token& current) {
    const char* start = position;
    const char* p = start;
    // The digits are gathered into an integer as they are read, while they
    // are few enough for it to be exact.
    std::uint64_t mantissa = 0;
    int digits = 0;
    int fractionDigits = 0;
    for (; IsDigit(*p); ++p) {
        if (++digits <= maxExactDigits) mantissa = mantissa * 10 + static_cast<std::uint64_t>(*p - '0');
    }
    const bool integerDigits = p != start;
    if (*p == '.') {
        const char* q = p + 1;
        for (; IsDigit(*q); ++q) {
            if (++digits > maxExactDigits) continue;
            mantissa = mantissa * 10 + static_cast<std::uint64_t>(*q - '0');
            ++fractionDigits;
        }
        const bool anyFractionDigits = q != p + 1;
        if (integerDigits || anyFractionDigits) p = q;
    }
    current.kind = TokenKind::RealLiteral;
    if (p == start) {
        // A lone point reads no number: 0.0, and the position stays.
        current.realValue = 0.0;
        return;
    }
    const char* marker = nullptr;
    if (*p == 'e' || *p == 'E' || *p == 'd' || *p == 'D') {
        const char* q = p + 1;
        if (*q == '+' || *q == '-') ++q;
        if (IsDigit(*q)) {
            marker = p;
            while (IsDigit(*q)) ++q;
            p = q;
        }
    }

    if (marker == nullptr && digits <= maxExactDigits) {
        // Up to 15 digits without an exponent, as factor texts write their
        // numbers: the digits make an exact integer below 2^53 and the power
        // of ten is exact too, so the one division rounds exactly as
        // std::from_chars does, at a fraction of its cost.
        const double scale = exactPowersOfTen[static_cast<std::size_t>(fractionDigits)];
        current.realValue = static_cast<double>(mantissa) / scale;
        position = p;
        return;
    }

    current.realValue = ReadLongNumber(start, p, marker);
    position = p;
}

// The number from `begin` to `end` whose digits or exponent the exact
// division cannot take; `marker` is its exponent marker or nullptr. Kept
// apart so that the common short numbers are read without its registers.
[[gnu::noinline]] double Lexer::ReadLongNumber(const char* begin, const char* end, const char* marker) {
    // std::from_chars is exact and ignores the locale, but knows only the
    // marker e, so a d exponent is read from a copy.
    if (marker != nullptr && (*marker == 'd' || *marker == 'D')) {
        numberBuffer_.assign(begin, static_cast<std::size_t>(end - begin));
        numberBuffer_[static_cast<std::size_t>(marker - begin)] = 'e';
        begin = numberBuffer_.data();
        end = begin + numberBuffer_.size();
    }
    double value = 0.0;
    const auto result = std::from_chars(begin, end, value, std::chars_format::general);
    if (result.ec == std::errc::result_out_of_range) {
        value = Overflows(begin, end) ? std::numeric_limits<double>::infinity() : 0.0;
    }
    return value;
}

// name -> ( letter | '_' ) { letter | digit | '_' }
[[gnu::noinline]] void Lexer::ReadName(Token& current) {
    const char* start = position;
    const char* p = start;
    while (IsNameCharacter(*p)) ++p;
    position = p;
    // The name is upper-cased as it is copied, in one pass.
    std::string& name = current.name;
    name.resize(static_cast<std::size_t>(p - start));
    char* out = name.data();
    for (const char* q = start; q != p; ++q) *out++ = UpperCase(*q);
    current.kind = TokenKind::Identifier;
}

}  // namespace kestu
