// Tokens the lexer reads from expression texts.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "expression/expression_engine.h"
#include "support/recording_messages.h"

namespace kestu::test {
namespace {

// Reads a text token by token through the engine's own lexer.
class LexerProbe : public ExpressionEngine {
public:
    using ExpressionEngine::ExpressionEngine;

    // The tokens of `text` written as "id A", "op 2", "real 1500", "str abc",
    // "int 3", "end" or "none", up to the end or the first error.
    std::string Tokens(const std::string& text) {
        errorFlag = 0;
        sourceName = "Lexer";
        lexer.Start(text.c_str());
        std::string described;
        // A lone point reads 0.0 without moving, so the reading is bounded.
        for (int i = 0; i < 20; ++i) {
            NextToken();
            if (!described.empty()) described += ", ";
            described += Describe(current);
            if (current.kind == TokenKind::End || current.kind == TokenKind::None) break;
        }
        return described;
    }

    // The next token after those read so far.
    std::string Next() {
        NextToken();
        return Describe(current);
    }

    // The value of the number literal that `text` starts with.
    double Real(const std::string& text) {
        errorFlag = 0;
        lexer.Start(text.c_str());
        NextToken();
        return current.kind == TokenKind::RealLiteral ? current.realValue : -1.0;
    }

    int Line() const { return lexer.line; }
    const char* Position() const { return lexer.position; }

private:
    static std::string Describe(const Token& token) {
        char number[64];
        switch (token.kind) {
        case TokenKind::Delimiter: return "op " + std::to_string(static_cast<int>(token.code));
        case TokenKind::IntegerLiteral: return "int " + std::to_string(token.intValue);
        case TokenKind::RealLiteral:
            std::snprintf(number, sizeof number, "%.17g", token.realValue);
            return std::string("real ") + number;
        case TokenKind::StringLiteral: return "str " + token.text;
        case TokenKind::Identifier: return "id " + token.name;
        case TokenKind::End: return "end";
        default: return "none";
        }
    }
};

class LexerTest : public ::testing::Test {
protected:
    RecordingMessages messages;
    LexerProbe lexer{messages};
};

struct TokenCase {
    const char* text;
    const char* tokens;
};

TEST_F(LexerTest, Operators) {
    const TokenCase cases[] = {
        {"a<=b", "id A, op 2, id B, end"},
        {"a==b", "id A, op 10, id B, end"},
        {"a=b", "id A, op 1, id B, end"},
        {"a=!b", "id A, op 1, op 9, id B, end"},
        {"a!b", "id A, op 9, id B, end"},
        {"a>=b!=c", "id A, op 3, id B, op 4, id C, end"},
        {"< > = ! ==", "op 60, op 62, op 1, op 9, op 10, end"},
        {"+-*/%^", "op 43, op 45, op 42, op 47, op 37, op 94, end"},
        {"(){},]", "op 40, op 41, op 5, op 6, op 44, op 93, end"},
        {"< =", "op 60, op 1, end"},
        {"===", "op 10, op 1, end"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(lexer.Tokens(c.text), c.tokens) << c.text;
    }
    EXPECT_TRUE(messages.Take().empty());
}

TEST_F(LexerTest, Numbers) {
    const TokenCase cases[] = {
        {"1.5e3", "real 1500, end"},
        {"1d3", "real 1000, end"},
        {"1D3", "real 1000, end"},
        {"2.5E-1", "real 0.25, end"},
        {"1e+2", "real 100, end"},
        {".25", "real 0.25, end"},
        {"5.", "real 5, end"},
        {"007", "real 7, end"},
        {"2", "real 2, end"},
        {"0.1", "real 0.10000000000000001, end"},
        {"1e", "real 1, id E, end"},
        {"1e+", "real 1, id E, op 43, end"},
        {"1d-x", "real 1, id D, op 45, id X, end"},
        {"2x", "real 2, id X, end"},
        {"1.2.3", "real 1.2, real 0.29999999999999999, end"},
        {"1e999", "real inf, end"},
        {"1e-999", "real 0, end"},
        {"0e999999999999999999999", "real 0, end"},
        {"1d400", "real inf, end"},
        {"0.000000000000000000000000000001e330", "real 1.0000000000000001e+300, end"},
        {"1000000000000000000000000000000e-330", "real 1e-300, end"},
        {"4.9e-324", "real 4.9406564584124654e-324, end"},
        {"1.7976931348623157e308", "real 1.7976931348623157e+308, end"},
        {"1.8e308", "real inf, end"},
        // Sixteen digits no longer fit the exact short reading.
        {"0.9007199254740993", "real 0.90071992547409929, end"},
        {"90071992547409.93", "real 90071992547409.938, end"},
        {"1d-400", "real 0, end"},
        // A lone point reads no number: 0.0, and the lexer stays where it is.
        {".", "real 0, real 0, real 0, real 0, real 0, real 0, real 0, real 0, real 0, real 0, "
              "real 0, real 0, real 0, real 0, real 0, real 0, real 0, real 0, real 0, real 0"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(lexer.Tokens(c.text), c.tokens) << c.text;
    }
    // Digits enough to pass the largest double, without any exponent.
    const std::string huge = "1" + std::string(400, '0');
    EXPECT_EQ(lexer.Tokens(huge), "real inf, end");
    EXPECT_TRUE(messages.Take().empty());
}

TEST_F(LexerTest, DecimalLiteralsRoundAsTheCorrectlyRoundedReading) {
    // Literals of every length from 1 to 18 digits with the point anywhere,
    // from a fixed sequence, each compared bit for bit with std::from_chars.
    std::uint64_t state = 12345;
    auto next = [&state] {
        state = state * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<unsigned>(state >> 33);
    };
    for (int round = 0; round < 20000; ++round) {
        const unsigned length = 1 + next() % 18;
        // A point place past the last digit leaves the literal without one.
        const unsigned point = next() % (length + 2);
        std::string text;
        for (unsigned i = 0; i <= length; ++i) {
            if (i == point) text.push_back('.');
            if (i < length) text.push_back(static_cast<char>('0' + next() % 10));
        }
        double expected = 0.0;
        std::from_chars(text.data(), text.data() + text.size(), expected);
        const double read = lexer.Real(text);
        ASSERT_EQ(std::memcmp(&read, &expected, sizeof read), 0)
            << text << ": " << read << " instead of " << expected;
    }
    for (const char* text : {"273.15", "459.67", "0.3048", "0.0254", "1609.344", "999999999999999",
                             "0.000000000000001", "123456789012345.", "9007199254740993"}) {
        double expected = 0.0;
        std::from_chars(text, text + std::strlen(text), expected);
        EXPECT_EQ(lexer.Real(text), expected) << text;
    }
    EXPECT_TRUE(messages.Take().empty());
}

TEST_F(LexerTest, NamesStringsAndComments) {
    const TokenCase cases[] = {
        {"Pi", "id PI, end"},
        {"_a1_b", "id _A1_B, end"},
        {"sqrt(4)", "real 2, end"},
        {"SqRt(4) x", "real 2, id X, end"},
        {"len(\"abc\")", "int 3, end"},
        {"\"abc\"", "str abc, end"},
        {"\"\"", "str , end"},
        {"\"a'b (c)\" 'x", "str a'b (c), end"},
        {"1 'a remark", "real 1, end"},
        {"'only a remark", "end"},
        {"1 'remark\n+2", "real 1, op 43, real 2, end"},
        {" \t\v\f\r\n", "end"},
        {"", "end"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(lexer.Tokens(c.text), c.tokens) << c.text;
    }
    EXPECT_TRUE(messages.Take().empty());
}

TEST_F(LexerTest, TextsAreReadUpToTheirFirstNul) {
    EXPECT_EQ(lexer.Tokens(std::string("1+2\0#", 5)), "real 1, op 43, real 2, end");
}

TEST_F(LexerTest, CharactersThatStartNoTokenAreSyntaxErrors) {
    const TokenCase cases[] = {
        {"#", "none"},
        {"[", "none"},
        {"&", "none"},
        {"1 | 2", "real 1, none"},
        {";", "none"},
        {"\xC2\xB0", "none"},  // a degree sign in UTF-8
        {"x\xE9", "id X, none"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(lexer.Tokens(c.text), c.tokens) << c.text;
        EXPECT_EQ(messages.Take(), std::vector<std::string>{"Lexer(line 1): Syntax Error"}) << c.text;
    }
}

TEST_F(LexerTest, UnterminatedStrings) {
    for (const char* text : {"\"ab", "\"ab\ncd\"", "\""}) {
        EXPECT_EQ(lexer.Tokens(text), "none") << text;
        EXPECT_EQ(messages.Take(), std::vector<std::string>{"Lexer(line 1): Unterminated string"});
    }
}

TEST_F(LexerTest, CountsLineFeedsIncludingTheOneEndingAComment) {
    EXPECT_EQ(lexer.Tokens("\n'comment\n#"), "none");
    EXPECT_EQ(lexer.Line(), 2);
    EXPECT_EQ(messages.Take(), std::vector<std::string>{"Lexer(line 3): Syntax Error"});
    EXPECT_EQ(lexer.Tokens("1\r\n+\n\n2"), "real 1, op 43, real 2, end");
    EXPECT_EQ(lexer.Line(), 3);
}

TEST_F(LexerTest, ReadsNothingWhileAnErrorIsSet) {
    const std::string text = "# 1 2";
    EXPECT_EQ(lexer.Tokens(text), "none");
    EXPECT_EQ(lexer.Position(), text.c_str());
    EXPECT_EQ(lexer.Next(), "none");
    EXPECT_EQ(lexer.Next(), "none");
    EXPECT_EQ(lexer.Position(), text.c_str());
    EXPECT_EQ(messages.Take().size(), 1U);
}

}  // namespace
}  // namespace kestu::test
