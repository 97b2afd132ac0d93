// Reading, writing and naming dimensions.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "quantity/dimension.h"

#include <charconv>
#include <cstdlib>

namespace kestu {

namespace {

// Stays in step with Dimension::Base.
constexpr std::array<char, Dimension::baseCount> symbols = {'L', 'M', 'T', 'I', 'K', 'N', 'J', 'A', 'B'};
constexpr std::array<const char*, Dimension::baseCount> words = {
    "length", "mass", "time", "current", "temperature", "amount", "luminous intensity", "angle",
    "information"};

constexpr int maxExponent = 99;

int SymbolIndex(char symbol) {
    for (std::size_t i = 0; i < symbols.size(); ++i)
        if (symbols[i] == symbol) return static_cast<int>(i);
    return -1;
}

// "length*time^2": the bases with positive exponents (or, with `negative`,
// the negated negative ones), and how many there are.
std::string WordProduct(const Dimension& dimension, bool negative, int& count) {
    std::string text;
    count = 0;
    for (std::size_t i = 0; i < symbols.size(); ++i) {
        int exponent = dimension.exponents[i];
        if (negative) exponent = -exponent;
        if (exponent <= 0) continue;
        if (!text.empty()) text += '*';
        text += words[i];
        if (exponent != 1) text += '^' + std::to_string(exponent);
        ++count;
    }
    return text;
}

}  // namespace

bool Dimension::IsOne() const {
    for (std::int8_t exponent : exponents)
        if (exponent != 0) return false;
    return true;
}

Dimension& Dimension::operator*=(const Dimension& other) {
    for (std::size_t i = 0; i < exponents.size(); ++i)
        exponents[i] = static_cast<std::int8_t>(exponents[i] + other.exponents[i]);
    return *this;
}

Dimension Dimension::Power(int power) const {
    Dimension result;
    for (std::size_t i = 0; i < exponents.size(); ++i)
        result.exponents[i] = static_cast<std::int8_t>(exponents[i] * power);
    return result;
}

std::optional<Dimension> ParseDimension(std::string_view text) {
    Dimension dimension;
    std::array<bool, Dimension::baseCount> seen{};
    std::size_t position = 0;
    auto skipBlanks = [&] {
        while (position < text.size() && text[position] == ' ') ++position;
    };
    skipBlanks();
    if (text.substr(position) == "1") return dimension;
    if (position >= text.size()) return std::nullopt;
    while (position < text.size()) {
        const int index = SymbolIndex(text[position]);
        if (index < 0 || seen[static_cast<std::size_t>(index)]) return std::nullopt;
        seen[static_cast<std::size_t>(index)] = true;
        ++position;
        int exponent = 1;
        if (position < text.size() && text[position] == '^') {
            ++position;
            const char* first = text.data() + position;
            const char* last = text.data() + text.size();
            auto [end, error] = std::from_chars(first, last, exponent);
            if (error != std::errc() || end == first || exponent == 0 || std::abs(exponent) > maxExponent)
                return std::nullopt;
            position = static_cast<std::size_t>(end - text.data());
        }
        dimension.exponents[static_cast<std::size_t>(index)] = static_cast<std::int8_t>(exponent);
        if (position < text.size() && text[position] != ' ') return std::nullopt;
        skipBlanks();
    }
    return dimension;
}

std::string FormatDimension(const Dimension& dimension) {
    std::string text;
    for (std::size_t i = 0; i < symbols.size(); ++i) {
        const int exponent = dimension.exponents[i];
        if (exponent == 0) continue;
        if (!text.empty()) text += ' ';
        text += symbols[i];
        if (exponent != 1) text += '^' + std::to_string(exponent);
    }
    return text.empty() ? std::string("1") : text;
}

std::string DimensionWords(const Dimension& dimension) {
    int above = 0;
    int below = 0;
    std::string numerator = WordProduct(dimension, false, above);
    const std::string denominator = WordProduct(dimension, true, below);
    if (above == 0 && below == 0) return "a plain number";
    if (numerator.empty()) numerator = "1";
    if (below == 0) return numerator;
    return numerator + '/' + (below > 1 ? '(' + denominator + ')' : denominator);
}

}  // namespace kestu
