// Reading typed values: the number grammar of the Value box and its digit grouping.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "conversion/input_number.h"

#include <array>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <system_error>

namespace kestu {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The exponent stops growing at this bound while it is read, so that the
// digits of a huge exponent cannot overflow the count. No text that fits in
// memory has so many leading zeros that a larger exponent would matter.
constexpr long long exponentBound = 1000000000000000LL;

// Values of at most this many digits and no exponent are read by one exact
// division: below 2^53 their digits make an exact integer.
constexpr std::size_t maxExactDigits = 15;
constexpr std::array<double, maxExactDigits + 1> exactPowersOfTen = {
    1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
};

// The grouping marks of the digits left of the decimal point: a blank, the
// no-break space and the narrow no-break space (the separators of French,
// which locales and keyboards give either way), and the thousands separator
// unless it is empty, the decimal point itself, or starts with a digit
// (which could never be told from the digits it groups).
std::size_t IntegerMarkAt(std::string_view text, std::size_t p, std::string_view separator) {
    if (text[p] == ' ') return 1;
    if (text.compare(p, 2, "\xC2\xA0") == 0) return 2;
    if (text.compare(p, 3, "\xE2\x80\xAF") == 0) return 3;
    if (!separator.empty() && text[p] == separator[0] && text.compare(p, separator.size(), separator) == 0)
        return separator.size();
    return 0;
}

// The number of digits from p on.
std::size_t DigitsAt(std::string_view text, std::size_t p) {
    std::size_t q = p;
    while (q < text.size() && IsDigit(text[q])) ++q;
    return q - p;
}

// Reads a plain decimal, as batch input and most typed values are: an
// optional sign, then at most fifteen digits with at most one "." among
// them, and nothing else. Such a text reads to the same value by the same
// exact division as in the full grammar, without its search for blanks,
// separators and exponents. Returns false for any other text.
bool ReadPlainDecimal(std::string_view text, InputNumber& result) {
    std::size_t p = 0;
    bool negative = false;
    if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
        negative = text[0] == '-';
        p = 1;
    }
    // Digits past the fifteenth are counted but not used: the text is then
    // left to the full grammar.
    std::uint64_t mantissa = 0;
    std::size_t digits = 0;
    std::size_t fractionDigits = 0;
    bool afterPoint = false;
    for (; p < text.size(); ++p) {
        const char c = text[p];
        if (IsDigit(c)) {
            if (++digits > maxExactDigits) return false;
            mantissa = mantissa * 10 + static_cast<std::uint64_t>(c - '0');
            if (afterPoint) ++fractionDigits;
        } else if (c == '.' && !afterPoint) {
            afterPoint = true;
        } else {
            return false;
        }
    }
    if (digits == 0) return false;
    const double magnitude = static_cast<double>(mantissa) / exactPowersOfTen[fractionDigits];
    result.value = negative ? -magnitude : magnitude;
    result.complete = true;
    return true;
}

// The decimal point and grouping mark a reading uses.
struct NumberMarks {
    std::string_view point;      // the locale's point; "." when it is empty, as in FormatNumber
    std::string_view separator;  // the thousands separator, empty when it groups nothing
    bool acceptDot = true;       // "." is a decimal point too
    bool dotIsPoint = true;      // "." is the decimal point and nothing else
};

NumberMarks MarksOf(const FormatOptions& options) {
    NumberMarks marks;
    marks.point = options.decimalPoint.empty() ? std::string_view(".") : std::string_view(options.decimalPoint);
    marks.acceptDot = options.thousandsSeparator != ".";
    // A separator that is the decimal point too would leave no point to
    // read, and one that starts with a digit could not be told from the
    // digits it groups; neither groups anything.
    const std::string_view separator = options.thousandsSeparator;
    if (separator != marks.point && !(!separator.empty() && IsDigit(separator[0]))) marks.separator = separator;
    marks.dotIsPoint = marks.point == "." || (marks.acceptDot && marks.point[0] != '.');
    return marks;
}

}  // namespace

NumberPrefix ReadNumberPrefix(std::string_view text, const FormatOptions& options) {
    const NumberMarks marks = MarksOf(options);
    const std::string_view point = marks.point;
    const std::string_view separator = marks.separator;
    const bool acceptDot = marks.acceptDot;

    std::size_t p = 0;
    bool negative = false;
    if (p < text.size() && (text[p] == '+' || text[p] == '-')) {
        negative = text[p] == '-';
        ++p;
    }
    // The mantissa's digits and point are copied without their grouping
    // marks, in the form std::from_chars reads. Its first digits are gathered
    // into an integer while they are few enough to be exact.
    std::string number;
    std::size_t mantissaDigits = 0;
    std::uint64_t exactMantissa = 0;
    std::size_t fractionDigits = 0;
    auto takeDigit = [&](char digit, bool inFraction) {
        ++mantissaDigits;
        if (mantissaDigits <= maxExactDigits) {
            exactMantissa = exactMantissa * 10 + static_cast<std::uint64_t>(digit - '0');
            if (inFraction) ++fractionDigits;
        }
        number.push_back(digit);
    };

    // integer -> group {mark group}: the first group holds one to three
    // digits, every later one exactly three. A mark anywhere else ends the
    // number before it.
    std::size_t groupDigits = 0;
    bool grouped = false;
    while (p < text.size()) {
        if (IsDigit(text[p])) {
            takeDigit(text[p], false);
            ++groupDigits;
            ++p;
            continue;
        }
        const std::size_t mark = groupDigits == 0 ? 0 : IntegerMarkAt(text, p, separator);
        if (mark == 0 || groupDigits > 3 || (grouped && groupDigits != 3) || DigitsAt(text, p + mark) != 3)
            break;
        grouped = true;
        groupDigits = 0;
        p += mark;
    }

    // fraction -> point [group {" " group}]: every group but the last holds
    // exactly three digits, the last one to three.
    bool hasPoint = false;
    if (p < text.size() && text[p] == point[0] && text.compare(p, point.size(), point) == 0) {
        hasPoint = true;
        p += point.size();
    } else if (acceptDot && p < text.size() && text[p] == '.') {
        hasPoint = true;
        ++p;
    }
    if (hasPoint) {
        number.push_back('.');
        groupDigits = 0;
        while (p < text.size()) {
            if (IsDigit(text[p])) {
                takeDigit(text[p], true);
                ++groupDigits;
                ++p;
                continue;
            }
            const std::size_t following = text[p] == ' ' ? DigitsAt(text, p + 1) : 0;
            if (groupDigits != 3 || following == 0 || following > 3) break;
            groupDigits = 0;
            ++p;
        }
    }
    if (mantissaDigits == 0) return NumberPrefix{};

    long long exponent = 0;
    bool hasExponent = false;
    if (p < text.size() && (text[p] == 'e' || text[p] == 'E' || text[p] == 'd' || text[p] == 'D')) {
        std::size_t q = p + 1;
        bool exponentNegative = false;
        if (q < text.size() && (text[q] == '+' || text[q] == '-')) {
            exponentNegative = text[q] == '-';
            ++q;
        }
        if (q < text.size() && IsDigit(text[q])) {
            while (q < text.size() && IsDigit(text[q])) {
                if (exponent < exponentBound) exponent = exponent * 10 + (text[q] - '0');
                ++q;
            }
            if (exponentNegative) exponent = -exponent;
            p = q;
            hasExponent = true;
        }
    }
    NumberPrefix result;
    result.length = p;
    double magnitude = 0.0;
    if (mantissaDigits <= maxExactDigits && !hasExponent) {
        // An exact integer below 2^53 divided by an exact power of ten: the
        // one division rounds as std::from_chars would, at a fraction of its cost.
        magnitude = static_cast<double>(exactMantissa) / exactPowersOfTen[fractionDigits];
        result.value = negative ? -magnitude : magnitude;
        return result;
    }

    // The decimal exponent of the first non-zero digit, before the exponent
    // part, tells an overflow from an underflow below.
    long long leadingExponent = 0;
    bool seenNonZero = false;
    bool inFraction = false;
    for (char c : number) {
        if (c == '.') {
            inFraction = true;
            continue;
        }
        if (c != '0') seenNonZero = true;
        if (!inFraction && seenNonZero) ++leadingExponent;
        if (inFraction && !seenNonZero) --leadingExponent;
    }
    if (hasExponent) {
        number.push_back('e');
        number += std::to_string(exponent);
    }
    const auto parsed = std::from_chars(number.data(), number.data() + number.size(), magnitude,
                                        std::chars_format::general);
    if (parsed.ec == std::errc::result_out_of_range)
        magnitude = seenNonZero && leadingExponent + exponent > 0 ? std::numeric_limits<double>::infinity() : 0.0;
    result.value = negative ? -magnitude : magnitude;
    return result;
}

InputNumber ReadInputNumber(std::string_view typed, const FormatOptions& options) {
    // The plain reading holds when "." is the decimal point alone: a longer
    // locale point starting with "." could take digits with it. A separator
    // made of "+" or "-" counts only after a digit, where a plain decimal
    // holds neither.
    const NumberMarks marks = MarksOf(options);
    if (marks.dotIsPoint) {
        InputNumber plain;
        if (ReadPlainDecimal(typed, plain)) return plain;
    }
    std::size_t p = 0;
    while (p < typed.size() && (typed[p] == ' ' || typed[p] == '\t' || typed[p] == '\n' || typed[p] == '\r')) ++p;
    const NumberPrefix number = ReadNumberPrefix(typed.substr(p), options);
    if (number.length == 0) {
        // Like the C library's reading, no number means nothing was read;
        // only a text of blanks alone counts as empty.
        return InputNumber{0.0, typed.find_first_not_of(' ') == std::string_view::npos};
    }
    p += number.length;
    // Blanks after the number are not part of it.
    while (p < typed.size() && typed[p] == ' ') ++p;
    return InputNumber{number.value, p == typed.size()};
}

}  // namespace kestu
