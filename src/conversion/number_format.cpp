// Number formatting: printf-style %g text, three-digit exponents, digit grouping.
#include "conversion/number_format.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstddef>

namespace kestu {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

std::string FormatNumber(double value, int digits, const FormatOptions& options) {
    if (std::isnan(value)) return "nan";
    if (std::isinf(value)) return value < 0 ? "-inf" : "inf";
    digits = std::clamp(digits, 1, maxFormatDigits);

    // std::to_chars with a precision is defined to give exactly what printf's
    // %.*g gives in the C locale, without depending on the current locale and
    // without parsing a format string each time.
    char raw[maxFormatDigits + 64];
    const auto printed = std::to_chars(raw, raw + sizeof raw, value,
                                       std::chars_format::general, digits);
    const char* const rawEnd = printed.ptr;

    const std::string_view point =
        options.decimalPoint.empty() ? std::string_view(".") : std::string_view(options.decimalPoint);
    const std::string_view separator = options.thousandsSeparator;
    // A separator that is the decimal point itself would make the number
    // unreadable, so it is not put in.
    const bool groupThousands =
        options.useThousandsSeparators != 0 && !separator.empty() && separator != point;
    const bool groupThousandths = options.useDecimalSeparators != 0;

    // Ungrouped with "." as the point, as batch answers are, the printed
    // text stands as it is unless its exponent needs widening.
    if (!groupThousands && !groupThousandths && point == ".") {
        const char* const rawBegin = raw;
        const char* const marker = std::find(rawBegin, rawEnd, 'e');
        if (marker == rawEnd || rawEnd - marker >= 5) return std::string(rawBegin, rawEnd);
    }

    // The text is: an optional "-", the integer digits, an optional "." and
    // fraction digits, an optional exponent "e", sign and digits.
    const char* p = raw;
    const bool negative = *p == '-';
    if (negative) ++p;
    const char* const intBegin = p;
    while (p < rawEnd && IsDigit(*p)) ++p;
    const char* const intEnd = p;
    const char* fracBegin = p;
    const char* fracEnd = p;
    const bool hasPoint = p < rawEnd && *p == '.';
    if (hasPoint) {
        fracBegin = ++p;
        while (p < rawEnd && IsDigit(*p)) ++p;
        fracEnd = p;
    }
    const bool hasExponent = p < rawEnd && *p == 'e';
    char exponentSign = '+';
    const char* expBegin = rawEnd;
    if (hasExponent) {
        exponentSign = p[1];
        expBegin = p + 2;
    }

    // Work out the exact length first so that the text is built in place.
    const std::size_t intCount = static_cast<std::size_t>(intEnd - intBegin);
    const std::size_t fracCount = static_cast<std::size_t>(fracEnd - fracBegin);
    const std::size_t expCount = static_cast<std::size_t>(rawEnd - expBegin);
    const std::size_t expWidth = std::max<std::size_t>(expCount, 3);
    const std::size_t thousandsMarks = groupThousands && intCount > 0 ? (intCount - 1) / 3 : 0;
    const std::size_t thousandthsMarks = groupThousandths && fracCount > 0 ? (fracCount - 1) / 3 : 0;
    std::size_t length = (negative ? 1 : 0) + intCount + thousandsMarks * separator.size();
    if (hasPoint) length += point.size() + fracCount + thousandthsMarks;
    if (hasExponent) length += 2 + expWidth;

    std::string text(length, '\0');
    char* out = text.data();
    if (negative) *out++ = '-';
    for (std::size_t i = 0; i < intCount; ++i) {
        // A separator goes before every digit that has a multiple of three
        // digits to its right and another digit to its left.
        if (groupThousands && i > 0 && (intCount - i) % 3 == 0)
            out = std::copy(separator.begin(), separator.end(), out);
        *out++ = intBegin[i];
    }
    if (hasPoint) {
        out = std::copy(point.begin(), point.end(), out);
        for (std::size_t i = 0; i < fracCount; ++i) {
            if (groupThousandths && i > 0 && i % 3 == 0) *out++ = ' ';
            *out++ = fracBegin[i];
        }
    }
    if (hasExponent) {
        *out++ = 'e';
        *out++ = exponentSign;
        for (std::size_t i = expCount; i < expWidth; ++i) *out++ = '0';
        out = std::copy(expBegin, rawEnd, out);
    }
    return text;
}

}  // namespace kestu
