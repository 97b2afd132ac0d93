// 32-bit wrapping arithmetic and real-to-integer truncation of the interpreter.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cmath>
#include <cstdint>

namespace kestu::expression_detail {

// The language's integers are 32-bit two's complement and wrap on overflow.
// Signed overflow is undefined in C++, so every operation is done on the
// unsigned representation and converted back, which C++20 defines as modular.
inline std::int32_t FromBits(std::uint32_t bits) { return static_cast<std::int32_t>(bits); }
inline std::uint32_t ToBits(std::int32_t value) { return static_cast<std::uint32_t>(value); }

inline std::int32_t WrapAdd(std::int32_t a, std::int32_t b) { return FromBits(ToBits(a) + ToBits(b)); }
inline std::int32_t WrapSubtract(std::int32_t a, std::int32_t b) { return FromBits(ToBits(a) - ToBits(b)); }
inline std::int32_t WrapMultiply(std::int32_t a, std::int32_t b) { return FromBits(ToBits(a) * ToBits(b)); }
inline std::int32_t WrapNegate(std::int32_t a) { return FromBits(0u - ToBits(a)); }
inline std::int32_t WrapAbs(std::int32_t a) { return a < 0 ? WrapNegate(a) : a; }

// Integer division toward zero; the most negative integer divided by -1
// wraps to itself, as negation does. `b` must not be 0: the callers refuse
// or report that.
inline std::int32_t WrapDivide(std::int32_t a, std::int32_t b) { return b == -1 ? WrapNegate(a) : a / b; }

// Drops the fraction toward zero to a 64-bit integer and keeps its low 32
// bits. A real of magnitude 2^63 or more, or a not-a-number, has no 64-bit
// integer and gives 0; the range test comes first because converting such a
// real to an integer type would be undefined behaviour.
inline std::int32_t TruncateReal(double value) {
    constexpr double limit = 9223372036854775808.0;  // 2^63
    if (!(std::fabs(value) < limit)) return 0;
    const auto wide = static_cast<std::int64_t>(value);
    return FromBits(static_cast<std::uint32_t>(static_cast<std::uint64_t>(wide)));
}

// The power of two integers: the real power, truncated.
inline std::int32_t IntegerPower(std::int32_t a, std::int32_t b) {
    return TruncateReal(std::pow(static_cast<double>(a), static_cast<double>(b)));
}

}  // namespace kestu::expression_detail
