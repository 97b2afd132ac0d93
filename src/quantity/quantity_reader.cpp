// Splitting a typed quantity into numbers and unit texts.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "quantity/quantity_reader.h"

#include <cstddef>
#include <limits>

#include "conversion/input_number.h"

namespace kestu {

namespace {

constexpr std::string_view prime = "\xe2\x80\xb2";        // ′ U+2032
constexpr std::string_view doublePrime = "\xe2\x80\xb3";  // ″ U+2033

// Unit names hold at most 255 characters, each at most four bytes long.
constexpr std::size_t maxUnitText = 255 * 4;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::size_t SkipBlanks(std::string_view text, std::size_t p) {
    while (p < text.size() && text[p] == ' ') ++p;
    return p;
}

std::string_view TrimBlanks(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// The numbers of one text. The split reads a term's number where it looks
// for the term's start and again where it takes the term, so the last one
// read is kept.
class NumbersOf {
public:
    NumbersOf(std::string_view text, const FormatOptions& numbers) : text_(text), numbers_(numbers) {}

    // The length of the unsigned number at p; 0 when none starts there. A
    // sign is refused here: only the whole quantity has one.
    std::size_t At(std::size_t p, double* value) {
        if (p != lastAt_) {
            lastAt_ = p;
            length_ = 0;
            value_ = 0.0;
            if (p < text_.size() && text_[p] != '+' && text_[p] != '-') {
                const QuantityNumber number = ReadQuantityNumber(text_.substr(p), numbers_);
                // A fraction over 0 is no number: NaN makes every later check refuse it.
                value_ = number.zeroDenominator ? std::numeric_limits<double>::quiet_NaN() : number.value;
                length_ = number.length;
            }
        }
        if (value != nullptr) *value = value_;
        return length_;
    }

private:
    std::string_view text_;
    const FormatOptions& numbers_;
    std::size_t lastAt_ = std::string_view::npos;
    std::size_t length_ = 0;
    double value_ = 0.0;
};

bool EndsWithPrime(std::string_view text) {
    return text.ends_with('\'') || text.ends_with('"') || text.ends_with(prime) || text.ends_with(doublePrime);
}

// Where the next term could start inside unit text beginning at `start`:
// the place of the "+" or the number, and where its number begins. The
// first character of the unit never starts a term, so every unit text holds
// at least one character.
struct TermStart {
    std::size_t unitEnd = std::string_view::npos;  // where the unit text before it ends
    std::size_t numberStart = 0;
};

TermStart NextTermStart(std::string_view text, std::size_t start, NumbersOf& numbers) {
    for (std::size_t q = start + 1; q < text.size(); ++q) {
        if (text[q] == '+') {
            const std::size_t after = SkipBlanks(text, q + 1);
            if (numbers.At(after, nullptr) > 0) return {q, after};
            continue;
        }
        // A digit, or a decimal point before one.
        const bool digitLike = IsDigit(text[q]) || (q + 1 < text.size() && IsDigit(text[q + 1]));
        if (!digitLike || !(text[q - 1] == ' ' || EndsWithPrime(text.substr(0, q)))) continue;
        const std::size_t length = numbers.At(q, nullptr);
        if (length == 0) continue;
        // "1/s" after a blank is a unit of its own, not a term.
        if (q + length < text.size() && text[q + length] == '/') continue;
        return {q, q};
    }
    return {};
}

std::string UnitText(std::string_view text) {
    const std::string_view unit = TrimBlanks(text);
    // Typed on a keyboard without primes, feet and inches (or minutes and
    // seconds of arc) are written with the apostrophe and the quote.
    if (unit == "'") return std::string(prime);
    if (unit == "\"") return std::string(doublePrime);
    return std::string(unit);
}

}  // namespace

std::optional<TypedQuantity> SplitQuantity(std::string_view text, const FormatOptions& numbers,
                                           const UnitTextCheck& isUnit) {
    TypedQuantity quantity;
    // Room for the terms of nearly every quantity (feet and inches; hours,
    // minutes and seconds) at once: a batch reads thousands.
    quantity.terms.reserve(3);
    NumbersOf numbersOf(text, numbers);
    std::size_t p = SkipBlanks(text, 0);
    if (p < text.size() && (text[p] == '+' || text[p] == '-')) {
        quantity.negative = text[p] == '-';
        ++p;
    }
    for (;;) {
        QuantityTerm term;
        const std::size_t length = numbersOf.At(p, &term.number);
        if (length == 0) return std::nullopt;
        term.numberText.assign(text.substr(p, length));
        const std::size_t unitStart = SkipBlanks(text, p + length);
        if (unitStart >= text.size()) return std::nullopt;

        // The unit runs to the first place where a term can start, or to a
        // later one when the text up to there is a unit as a whole. No unit
        // name is longer than maxUnitText, which bounds the texts tried.
        TermStart chosen = NextTermStart(text, unitStart, numbersOf);
        TermStart next = chosen;
        while (next.unitEnd != std::string_view::npos) {
            const std::size_t numberEnd = next.numberStart + numbersOf.At(next.numberStart, nullptr);
            next = NextTermStart(text, SkipBlanks(text, numberEnd), numbersOf);
            const std::size_t end = next.unitEnd == std::string_view::npos ? text.size() : next.unitEnd;
            if (end - unitStart > maxUnitText) break;
            if (isUnit(TrimBlanks(text.substr(unitStart, end - unitStart)))) chosen = next;
        }
        const std::size_t unitEnd = chosen.unitEnd == std::string_view::npos ? text.size() : chosen.unitEnd;
        term.unit = UnitText(text.substr(unitStart, unitEnd - unitStart));
        if (term.unit.empty()) return std::nullopt;
        quantity.terms.push_back(std::move(term));
        if (chosen.unitEnd == std::string_view::npos) return quantity;
        p = chosen.numberStart;
    }
}

}  // namespace kestu
