// Reading typed values: the number grammar of the Value box and its digit grouping.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "conversion/input_number.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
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

// The vulgar-fraction characters and the fractions they stand for.
struct VulgarFraction {
    std::string_view text;
    int numerator;
    int denominator;
};
constexpr std::array<VulgarFraction, 18> vulgarFractions = {{
    {"\xc2\xbd", 1, 2},      {"\xe2\x85\x93", 1, 3}, {"\xe2\x85\x94", 2, 3}, {"\xc2\xbc", 1, 4},
    {"\xc2\xbe", 3, 4},      {"\xe2\x85\x95", 1, 5}, {"\xe2\x85\x96", 2, 5}, {"\xe2\x85\x97", 3, 5},
    {"\xe2\x85\x98", 4, 5}, {"\xe2\x85\x99", 1, 6}, {"\xe2\x85\x9a", 5, 6}, {"\xe2\x85\x90", 1, 7},
    {"\xe2\x85\x9b", 1, 8}, {"\xe2\x85\x9c", 3, 8}, {"\xe2\x85\x9d", 5, 8}, {"\xe2\x85\x9e", 7, 8},
    {"\xe2\x85\x91", 1, 9}, {"\xe2\x85\x92", 1, 10},
}};

// The vulgar fraction at p, or nullptr.
const VulgarFraction* VulgarAt(std::string_view text, std::size_t p) {
    if (p >= text.size() || (text[p] != '\xc2' && text[p] != '\xe2')) return nullptr;
    for (const VulgarFraction& vulgar : vulgarFractions)
        if (text.compare(p, vulgar.text.size(), vulgar.text) == 0) return &vulgar;
    return nullptr;
}

// The value of a run of digits, rounded once as std::from_chars rounds.
double DigitsValue(std::string_view digits) {
    double value = 0.0;
    const auto parsed = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (parsed.ec == std::errc::result_out_of_range) return std::numeric_limits<double>::infinity();
    return value;
}

// What may follow a fraction's denominator: a blank, a prime or the end.
bool EndsRatio(std::string_view text, std::size_t p) {
    if (p >= text.size()) return true;
    const std::string_view rest = text.substr(p);
    return rest[0] == ' ' || rest[0] == '\'' || rest[0] == '"' || rest.starts_with("\xe2\x80\xb2") ||
           rest.starts_with("\xe2\x80\xb3");
}

// ratio -> digits "/" digits, at p: its length (0 when none) and its parts.
std::size_t RatioAt(std::string_view text, std::size_t p, double& numerator, double& denominator) {
    const std::size_t top = DigitsAt(text, p);
    if (top == 0 || p + top >= text.size() || text[p + top] != '/') return 0;
    const std::size_t bottom = DigitsAt(text, p + top + 1);
    if (bottom == 0 || !EndsRatio(text, p + top + 1 + bottom)) return 0;
    numerator = DigitsValue(text.substr(p, top));
    denominator = DigitsValue(text.substr(p + top + 1, bottom));
    return top + 1 + bottom;
}

// The fraction forms of ReadQuantityNumber after the sign, at p; nothing
// when the text there is no fraction.
std::optional<QuantityNumber> FractionAt(std::string_view text, std::size_t p) {
    double whole = 0.0;
    double numerator = 0.0;
    double denominator = 1.0;
    std::size_t end = 0;
    const std::size_t digits = DigitsAt(text, p);
    // The character after the whole number: a vulgar fraction may follow it
    // directly or after one blank, a ratio after a blank or a hyphen.
    const std::size_t q = p + digits;
    const bool separated = digits > 0 && q < text.size() && (text[q] == ' ' || text[q] == '-');
    const VulgarFraction* vulgar = VulgarAt(text, q);
    if (vulgar == nullptr && separated && text[q] == ' ') vulgar = VulgarAt(text, q + 1);
    if (const std::size_t ratio = digits > 0 ? RatioAt(text, p, numerator, denominator) : 0; ratio > 0) {
        end = p + ratio;
    } else if (vulgar != nullptr) {
        if (digits > 0) whole = DigitsValue(text.substr(p, digits));
        numerator = vulgar->numerator;
        denominator = vulgar->denominator;
        end = (q < text.size() && text[q] == ' ' ? q + 1 : q) + vulgar->text.size();
    } else if (const std::size_t mixed = separated ? RatioAt(text, q + 1, numerator, denominator) : 0; mixed > 0) {
        whole = DigitsValue(text.substr(p, digits));
        end = q + 1 + mixed;
    } else {
        return std::nullopt;
    }
    QuantityNumber number;
    number.length = end;
    number.fraction = true;
    if (denominator == 0.0) {
        number.zeroDenominator = true;
        return number;
    }
    number.value = whole + numerator / denominator;
    return number;
}

}  // namespace

std::optional<QuantityNumber> ReadQuantityFraction(std::string_view text) {
    const std::size_t start = !text.empty() && (text[0] == '+' || text[0] == '-') ? 1 : 0;
    std::optional<QuantityNumber> fraction = FractionAt(text, start);
    if (fraction && text[0] == '-') fraction->value = -fraction->value;
    return fraction;
}

QuantityNumber ReadQuantityNumber(std::string_view text, const FormatOptions& options) {
    if (std::optional<QuantityNumber> fraction = ReadQuantityFraction(text)) return *fraction;
    const NumberPrefix plain = ReadNumberPrefix(text, options);
    QuantityNumber number;
    number.value = plain.value;
    number.length = plain.length;
    return number;
}

namespace {

// The mantissa's digits and point, copied without their grouping marks in
// the form std::from_chars reads. Its first digits are gathered into an
// integer while they are few enough to be exact.
struct Mantissa {
    std::string number;
    std::size_t digits = 0;
    std::uint64_t exact = 0;
    std::size_t fractionDigits = 0;

    void TakeDigit(char digit, bool inFraction) {
        ++digits;
        if (digits <= maxExactDigits) {
            exact = exact * 10 + static_cast<std::uint64_t>(digit - '0');
            if (inFraction) ++fractionDigits;
        }
        number.push_back(digit);
    }
};

// integer -> group {mark group}: the first group holds one to three
// digits, every later one exactly three. A mark anywhere else ends the
// number before it. Returns the position after the integer part.
std::size_t ReadIntegerPart(std::string_view text, std::size_t p, std::string_view separator,
                            Mantissa& mantissa) {
    std::size_t groupDigits = 0;
    bool grouped = false;
    while (p < text.size()) {
        if (IsDigit(text[p])) {
            mantissa.TakeDigit(text[p], false);
            ++groupDigits;
            ++p;
            continue;
        }
        const std::size_t mark = groupDigits == 0 ? 0 : IntegerMarkAt(text, p, separator);
        if (mark == 0 || groupDigits > 3 || (grouped && groupDigits != 3) || DigitsAt(text, p + mark) != 3)
            break;
        // Digits over a slash after a blank are a fraction's numerator
        // ("1 000 125/128"), never a group.
        if (text[p] == ' ' && p + mark + 4 < text.size() && text[p + mark + 3] == '/' &&
            IsDigit(text[p + mark + 4]))
            break;
        grouped = true;
        groupDigits = 0;
        p += mark;
    }
    return p;
}

// fraction -> point [group {" " group}]: every group but the last holds
// exactly three digits, the last one to three. Returns the position after
// the fraction part, or p itself when no point stands there.
std::size_t ReadFractionPart(std::string_view text, std::size_t p, const NumberMarks& marks,
                             Mantissa& mantissa) {
    const std::string_view point = marks.point;
    bool hasPoint = false;
    if (p < text.size() && text[p] == point[0] && text.compare(p, point.size(), point) == 0) {
        hasPoint = true;
        p += point.size();
    } else if (marks.acceptDot && p < text.size() && text[p] == '.') {
        hasPoint = true;
        ++p;
    }
    if (!hasPoint) return p;
    mantissa.number.push_back('.');
    std::size_t groupDigits = 0;
    while (p < text.size()) {
        if (IsDigit(text[p])) {
            mantissa.TakeDigit(text[p], true);
            ++groupDigits;
            ++p;
            continue;
        }
        const std::size_t following = text[p] == ' ' ? DigitsAt(text, p + 1) : 0;
        if (groupDigits != 3 || following == 0 || following > 3) break;
        groupDigits = 0;
        ++p;
    }
    return p;
}

// exponent -> ("e" | "E" | "d" | "D") [sign] digit {digit}: a letter without
// digits after it is no exponent and is left unread. Returns the position
// after the exponent, or p itself when there is none.
std::size_t ReadExponentPart(std::string_view text, std::size_t p, long long& exponent, bool& hasExponent) {
    if (p >= text.size() || !(text[p] == 'e' || text[p] == 'E' || text[p] == 'd' || text[p] == 'D')) return p;
    std::size_t q = p + 1;
    bool exponentNegative = false;
    if (q < text.size() && (text[q] == '+' || text[q] == '-')) {
        exponentNegative = text[q] == '-';
        ++q;
    }
    if (q >= text.size() || !IsDigit(text[q])) return p;
    while (q < text.size() && IsDigit(text[q])) {
        if (exponent < exponentBound) exponent = exponent * 10 + (text[q] - '0');
        ++q;
    }
    if (exponentNegative) exponent = -exponent;
    hasExponent = true;
    return q;
}

// The magnitude of a mantissa too long for the exact division or with an
// exponent, read by std::from_chars; out of range it is infinity or zero.
double ConvertLongMantissa(Mantissa& mantissa, long long exponent, bool hasExponent) {
    // The decimal exponent of the first non-zero digit, before the exponent
    // part, tells an overflow from an underflow below.
    long long leadingExponent = 0;
    bool seenNonZero = false;
    bool inFraction = false;
    for (char c : mantissa.number) {
        if (c == '.') {
            inFraction = true;
            continue;
        }
        if (c != '0') seenNonZero = true;
        if (!inFraction && seenNonZero) ++leadingExponent;
        if (inFraction && !seenNonZero) --leadingExponent;
    }
    std::string& number = mantissa.number;
    if (hasExponent) {
        number.push_back('e');
        number += std::to_string(exponent);
    }
    double magnitude = 0.0;
    const auto parsed = std::from_chars(number.data(), number.data() + number.size(), magnitude,
                                        std::chars_format::general);
    if (parsed.ec == std::errc::result_out_of_range)
        magnitude = seenNonZero && leadingExponent + exponent > 0 ? std::numeric_limits<double>::infinity() : 0.0;
    return magnitude;
}

}  // namespace

// number -> [sign] integer [fraction] [exponent], where the integer or the
// fraction holds at least one digit.
NumberPrefix ReadNumberPrefix(std::string_view text, const FormatOptions& options) {
    const NumberMarks marks = MarksOf(options);

    std::size_t p = 0;
    bool negative = false;
    if (p < text.size() && (text[p] == '+' || text[p] == '-')) {
        negative = text[p] == '-';
        ++p;
    }
    Mantissa mantissa;
    p = ReadIntegerPart(text, p, marks.separator, mantissa);
    p = ReadFractionPart(text, p, marks, mantissa);
    if (mantissa.digits == 0) return NumberPrefix{};

    long long exponent = 0;
    bool hasExponent = false;
    p = ReadExponentPart(text, p, exponent, hasExponent);
    NumberPrefix result;
    result.length = p;
    double magnitude = 0.0;
    if (mantissa.digits <= maxExactDigits && !hasExponent) {
        // An exact integer below 2^53 divided by an exact power of ten: the
        // one division rounds as std::from_chars would, at a fraction of its cost.
        magnitude = static_cast<double>(mantissa.exact) / exactPowersOfTen[mantissa.fractionDigits];
    } else {
        magnitude = ConvertLongMantissa(mantissa, exponent, hasExponent);
    }
    result.value = negative ? -magnitude : magnitude;
    return result;
}

int InputNumberMessage(const InputNumber& number) {
    constexpr int messageInvalidInput = 300;
    constexpr int messageInputRange = 301;
    constexpr int messageZeroDenominator = 475;
    if (number.zeroDenominator) return messageZeroDenominator;
    if (!number.complete) return messageInvalidInput;
    if (!std::isfinite(number.value)) return messageInputRange;
    return 0;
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
    const QuantityNumber number = ReadQuantityNumber(typed.substr(p), options);
    if (number.length == 0) {
        // Like the C library's reading, no number means nothing was read;
        // only a text of blanks alone counts as empty.
        return InputNumber{0.0, typed.find_first_not_of(' ') == std::string_view::npos};
    }
    p += number.length;
    // Blanks after the number are not part of it.
    while (p < typed.size() && typed[p] == ' ') ++p;
    return InputNumber{number.value, p == typed.size(), number.zeroDenominator};
}

}  // namespace kestu
