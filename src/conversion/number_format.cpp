// Number formatting: printf-style %g text, three-digit exponents, digit grouping.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "conversion/number_format.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>

namespace kestu {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Products of two 64-bit digit strings are formed in 128 bits. unsigned
// __int128 is an extension of GCC and Clang on 64-bit targets (x86-64,
// AArch64, RISC-V 64 and the like); the build checks that the compiler has it.
__extension__ typedef unsigned __int128 Uint128;

constexpr std::array<std::uint64_t, 20> powersOfTen = {
    1ULL, 10ULL, 100ULL, 1000ULL, 10000ULL, 100000ULL, 1000000ULL, 10000000ULL,
    100000000ULL, 1000000000ULL, 10000000000ULL, 100000000000ULL, 1000000000000ULL,
    10000000000000ULL, 100000000000000ULL, 1000000000000000ULL, 10000000000000000ULL,
    100000000000000000ULL, 1000000000000000000ULL, 10000000000000000000ULL,
};

// "00" to "99": the two digits of every number below 100.
constexpr std::array<char, 200> MakeDigitPairs() {
    std::array<char, 200> pairs{};
    for (int n = 0; n < 100; ++n) {
        pairs[static_cast<std::size_t>(2 * n)] = static_cast<char>('0' + n / 10);
        pairs[static_cast<std::size_t>(2 * n + 1)] = static_cast<char>('0' + n % 10);
    }
    return pairs;
}
constexpr std::array<char, 200> digitPairs = MakeDigitPairs();

// Writes the value as %.<precision>g does when that text has no exponent,
// and returns the end of the text; nullptr for every other case, which the
// general routine prints. The double is an exact binary fraction, so its
// digits rounded to the precision come out of one 128-bit product: exact,
// and far cheaper than a general conversion. Ties round to even, as
// std::to_chars rounds them.
char* PrintPlainGeneral(double value, int precision, char* out) {
    constexpr int maxPlainDigits = 15;
    if (precision > maxPlainDigits) return nullptr;
    const double magnitude = std::fabs(value);
    // Below 1e-4 %g always takes the exponent form; at 10^precision and
    // above too. The bounds keep the shift and the scale in range below.
    if (!(magnitude >= 1e-4 && magnitude < 1e15)) return nullptr;
    const auto bits = std::bit_cast<std::uint64_t>(magnitude);
    const int biasedExponent = static_cast<int>(bits >> 52);
    const std::uint64_t mantissa = (bits & ((1ULL << 52) - 1)) | (1ULL << 52);
    // magnitude == mantissa / 2^shift
    const int shift = 1075 - biasedExponent;
    if (shift <= 0 || shift >= 120) return nullptr;

    // The decimal exponent of the leading digit, from an estimate through
    // log10(2) ~ 78913 / 2^18, set right by at most a step or two.
    int exponent = ((52 - shift) * 78913) >> 18;
    std::uint64_t digits = 0;
    bool found = false;
    for (int attempt = 0; attempt < 4 && !found; ++attempt) {
        const int scale = precision - 1 - exponent;
        if (scale < 0 || scale >= static_cast<int>(powersOfTen.size())) return nullptr;
        const Uint128 scaled = Uint128{mantissa} * powersOfTen[static_cast<std::size_t>(scale)];
        const Uint128 whole = scaled >> shift;
        if (whole >= powersOfTen[static_cast<std::size_t>(precision)]) {
            ++exponent;
        } else if (whole < powersOfTen[static_cast<std::size_t>(precision - 1)]) {
            --exponent;
        } else {
            digits = static_cast<std::uint64_t>(whole);
            const Uint128 remainder = scaled - (whole << shift);
            const Uint128 half = Uint128{1} << (shift - 1);
            if (remainder > half || (remainder == half && (digits & 1U) != 0)) ++digits;
            if (digits == powersOfTen[static_cast<std::size_t>(precision)]) {
                digits = powersOfTen[static_cast<std::size_t>(precision - 1)];
                ++exponent;
            }
            found = true;
        }
    }
    if (!found || exponent < -4 || exponent >= precision) return nullptr;

    // The digits, most significant first, without the trailing zeros %g
    // drops; two at a time, which halves the divisions of the longest part
    // of formatting a number.
    char text[maxPlainDigits];
    int left = precision;
    for (; left >= 2; left -= 2) {
        const auto pair = static_cast<std::size_t>(digits % 100) * 2;
        digits /= 100;
        text[left - 2] = digitPairs[pair];
        text[left - 1] = digitPairs[pair + 1];
    }
    if (left == 1) text[0] = static_cast<char>('0' + digits);
    int count = precision;
    while (count > 1 && text[count - 1] == '0') --count;

    char* o = out;
    if (value < 0) *o++ = '-';
    if (exponent >= 0) {
        const int integerDigits = exponent + 1;
        for (int i = 0; i < integerDigits; ++i) *o++ = i < count ? text[i] : '0';
        if (count > integerDigits) {
            *o++ = '.';
            o = std::copy(text + integerDigits, text + count, o);
        }
    } else {
        *o++ = '0';
        *o++ = '.';
        for (int i = 0; i < -exponent - 1; ++i) *o++ = '0';
        o = std::copy(text, text + count, o);
    }
    return o;
}

}  // namespace

std::string FormatNumber(double value, int digits, const FormatOptions& options) {
    if (std::isnan(value)) return "nan";
    if (std::isinf(value)) return value < 0 ? "-inf" : "inf";
    digits = std::clamp(digits, 1, maxFormatDigits);

    // std::to_chars with a precision is defined to give exactly what printf's
    // %.*g gives in the C locale, without depending on the current locale and
    // without parsing a format string each time.
    char raw[maxFormatDigits + 64];
    const char* const plainEnd = PrintPlainGeneral(value, digits, raw);
    const char* const rawEnd =
        plainEnd != nullptr
            ? plainEnd
            : std::to_chars(raw, raw + sizeof raw, value, std::chars_format::general, digits).ptr;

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

std::string FormatFixedDecimals(double value, int decimals, int fallbackDigits,
                                const FormatOptions& options) {
    decimals = std::clamp(decimals, 0, 4);
    if (!std::isfinite(value) || std::fabs(value) >= 1e15) return FormatNumber(value, fallbackDigits, options);
    const double scale = std::pow(10.0, decimals);
    double rounded = std::round(value * scale) / scale;
    if (rounded == 0.0) rounded = 0.0;  // no "-0.00"
    const double magnitude = std::fabs(rounded);
    const int wholeDigits = magnitude < 1.0 ? 1 : static_cast<int>(std::floor(std::log10(magnitude))) + 1;
    // With at most four places below a whole digit the %g form never takes
    // an exponent; it drops trailing zeros, which are put back here.
    FormatOptions plain = options;
    plain.useDecimalSeparators = 0;
    std::string text = FormatNumber(rounded, wholeDigits + decimals, plain);
    if (decimals == 0) return text;
    const std::string point = options.decimalPoint.empty() ? std::string(".") : options.decimalPoint;
    std::size_t at = text.rfind(point);
    if (at == std::string::npos) {
        at = text.size();
        text += point;
    }
    const std::size_t first = at + point.size();
    while (static_cast<int>(text.size() - first) < decimals) text += '0';
    if (options.useDecimalSeparators != 0 && decimals > 3) text.insert(first + 3, 1, ' ');
    return text;
}

}  // namespace kestu
