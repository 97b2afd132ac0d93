// The scanner of expression texts: blanks, comments, delimiters, numbers, strings and names.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>

#include "expression/token.h"

namespace kestu {

// Reads one token at a time from a NUL-terminated text. It knows nothing of
// variables, built-ins or messages: a fault is left in `fault` for the
// reader that owns the lexer to report, or to take as a refusal. The
// interpreter and the step compiler each own one, so compiling a text never
// touches the state of an evaluation that is waiting on its message.
class Lexer {
public:
    // Starts reading `text` at its first character, on line 0.
    void Start(const char* text) {
        position = text;
        line = 0;
        fault = 0;
    }

    // Reads the next token into `token`: the kind and the payload of that
    // kind, the other fields keeping what they held. An Identifier's name
    // is upper-cased. On a fault the token is left as it was and `fault`
    // holds the error code (1: a string without its closing quote, 13: a
    // character that starts no token); the position stays at the fault.
    void Next(Token& token);

    const char* position = nullptr;
    std::int32_t line = 0;  // line feeds passed, for messages
    int fault = 0;

private:
    void ReadNumber(Token& token);
    double ReadLongNumber(const char* begin, const char* end, const char* marker);
    void ReadString(Token& token);
    void ReadName(Token& token);

    std::string numberBuffer_;
};

}  // namespace kestu
