// Reading typed values: separator removal and the number grammar of the Value box.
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

// The typed text without the thousands separator and without blanks. The
// separator is not removed when it is the decimal point too, which would
// leave no decimal point to read.
std::string CleanText(std::string_view typed, std::string_view separator, std::string_view point) {
    const bool removeSeparator = !separator.empty() && separator != point;
    std::string clean;
    clean.reserve(typed.size());
    const char lead = removeSeparator ? separator[0] : ' ';
    std::size_t i = 0;
    while (i < typed.size()) {
        if (removeSeparator && typed[i] == lead && typed.compare(i, separator.size(), separator) == 0) {
            i += separator.size();
            continue;
        }
        if (typed[i] != ' ') clean.push_back(typed[i]);
        ++i;
    }
    return clean;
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

}  // namespace

InputNumber ReadInputNumber(std::string_view typed, const FormatOptions& options) {
    // An empty decimal point stands for ".", as in FormatNumber.
    const std::string_view point =
        options.decimalPoint.empty() ? std::string_view(".") : std::string_view(options.decimalPoint);
    // Most typed values hold neither blanks nor separators; they are read
    // where they stand instead of from a cleaned copy.
    const std::string_view separator = options.thousandsSeparator;
    const bool removeSeparator = !separator.empty() && separator != point;
    const bool acceptDot = separator != ".";
    // The plain reading holds when "." is the decimal point alone (a longer
    // locale point starting with "." could take digits with it) and no
    // character of a plain decimal can start a separator to be removed.
    const bool dotIsPoint = point == "." || (acceptDot && point[0] != '.');
    const char lead = removeSeparator ? separator[0] : ' ';
    const bool separatorInPlainText = IsDigit(lead) || lead == '.' || lead == '+' || lead == '-';
    if (dotIsPoint && !separatorInPlainText) {
        InputNumber plain;
        if (ReadPlainDecimal(typed, plain)) return plain;
    }
    bool needsCleaning = false;
    for (char c : typed)
        needsCleaning = needsCleaning || c == ' ' || (removeSeparator && c == separator[0]);
    std::string cleaned;
    if (needsCleaning) cleaned = CleanText(typed, separator, point);
    const std::string_view text = needsCleaning ? std::string_view(cleaned) : typed;

    std::size_t p = 0;
    while (p < text.size() && (text[p] == '\t' || text[p] == '\n' || text[p] == '\r')) ++p;

    bool negative = false;
    if (p < text.size() && (text[p] == '+' || text[p] == '-')) {
        negative = text[p] == '-';
        ++p;
    }
    // The mantissa: digits with at most one decimal point. Its first digits
    // are gathered into an integer while they are few enough to be exact.
    const std::size_t mantissaStart = p;
    std::size_t mantissaDigits = 0;
    std::uint64_t exactMantissa = 0;
    std::size_t fractionDigits = 0;
    bool afterPoint = false;
    for (;;) {
        if (p < text.size() && IsDigit(text[p])) {
            ++mantissaDigits;
            if (mantissaDigits <= maxExactDigits) {
                exactMantissa = exactMantissa * 10 + static_cast<std::uint64_t>(text[p] - '0');
                if (afterPoint) ++fractionDigits;
            }
            ++p;
        } else if (!afterPoint && p < text.size() && text[p] == point[0] &&
                   text.compare(p, point.size(), point) == 0) {
            afterPoint = true;
            p += point.size();
        } else if (!afterPoint && acceptDot && p < text.size() && text[p] == '.') {
            afterPoint = true;
            ++p;
        } else {
            break;
        }
    }
    const std::size_t mantissaEnd = p;
    if (mantissaDigits == 0) {
        // Like the C library's reading, no number means nothing was read.
        return InputNumber{0.0, text.empty()};
    }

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

    InputNumber result;
    result.complete = p == text.size();
    double magnitude = 0.0;
    if (mantissaDigits <= maxExactDigits && !hasExponent) {
        // An exact integer below 2^53 divided by an exact power of ten: the
        // one division rounds as std::from_chars would, at a fraction of its cost.
        magnitude = static_cast<double>(exactMantissa) / exactPowersOfTen[fractionDigits];
        result.value = negative ? -magnitude : magnitude;
        return result;
    }

    // Otherwise the mantissa is copied in the form std::from_chars reads,
    // which knows neither "+", nor "d", nor any decimal point but ".".
    std::string number;
    number.reserve(mantissaEnd - mantissaStart + 24);
    long long leadingExponent = 0;  // decimal exponent of the first non-zero digit, before the exponent part
    bool seenNonZero = false;
    bool inFraction = false;
    for (std::size_t i = mantissaStart; i < mantissaEnd;) {
        if (IsDigit(text[i])) {
            if (text[i] != '0' && !seenNonZero) seenNonZero = true;
            if (!inFraction && seenNonZero) ++leadingExponent;
            if (inFraction && !seenNonZero) --leadingExponent;
            number.push_back(text[i]);
            ++i;
        } else {
            // The point as the loop above took it: the locale's, or ".".
            number.push_back('.');
            inFraction = true;
            i += text.compare(i, point.size(), point) == 0 ? point.size() : 1;
        }
    }
    if (hasExponent) {
        number.push_back('e');
        number += std::to_string(exponent);
    }
    const auto parsed = std::from_chars(number.data(), number.data() + number.size(), magnitude,
                                        std::chars_format::general);
    if (parsed.ec == std::errc::result_out_of_range) {
        // Out of range either way: the place of the first significant digit
        // tells an overflow from an underflow.
        magnitude = seenNonZero && leadingExponent + exponent > 0
                        ? std::numeric_limits<double>::infinity()
                        : 0.0;
    }
    result.value = negative ? -magnitude : magnitude;
    return result;
}

}  // namespace kestu
