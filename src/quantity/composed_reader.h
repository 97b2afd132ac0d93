// Reads a product or quotient of units from text, for the resolver.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "quantity/unit_resolver.h"

namespace kestu {

// Grammar, with blanks between names binding closer than "*" and "/", as
// in "J/kg K" = J/(kg·K):
//   product -> term { ('*' | '/' | 'per') term }
//   term    -> factor { blank factor }
//   factor  -> ('(' product ')' | '1' | NAME) [power]
//   power   -> '^' ['-'] DIGITS | '²' | '³'
// A NAME is the longest run of blank-separated words that the resolver
// finds; a word such as "m2" that it does not find is read as "m^2".
class ComposedReader {
public:
    ComposedReader(const UnitResolver& resolver, UnitConverter& converter)
        : resolver_(resolver), converter_(converter) {}
    // The composed unit, or `error` set with `message`.
    ComposedUnit Read(std::string_view text, ResolveError& error, std::string& message);

    static constexpr int maxPower = 9;
    static constexpr int maxDepth = 20;

private:
    enum class Kind { Word, Times, Divide, Open, Close, Power, Blank, End };
    struct Token {
        Kind kind;
        std::string text;
        int power = 0;
    };
    bool Tokenise(std::string_view text);
    bool Product(int sign, int depth);
    bool Term(int sign, int depth);
    bool Factor(int sign, int depth);
    bool ReadPower(int& power);
    bool AddUnit(const std::string& name, int power);
    bool Fail(ResolveError error, std::string message);

    const UnitResolver& resolver_;
    UnitConverter& converter_;
    std::vector<Token> tokens_;
    std::size_t position_ = 0;
    ComposedUnit unit_;
    ResolveError error_ = ResolveError::None;
    std::string message_;
};

}  // namespace kestu
