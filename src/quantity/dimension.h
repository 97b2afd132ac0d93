// Physical dimensions: exponents of the base quantities, read and written as "L T^-1".
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kestu {

// The exponents of the base quantities a category's unit is made of. The
// seven SI base quantities come first; angle and information are kept as
// quantities of their own so that a radian per second is not taken for a
// hertz, nor a bit for a plain number.
struct Dimension {
    // Stays in step with the symbol and word tables of dimension.cpp.
    enum Base { Length, Mass, Time, Current, Temperature, Amount, Luminous, Angle, Information,
                baseCount };
    std::array<std::int8_t, baseCount> exponents{};

    bool IsOne() const;
    friend bool operator==(const Dimension&, const Dimension&) = default;
    Dimension& operator*=(const Dimension& other);
    // Every exponent multiplied by `power`.
    Dimension Power(int power) const;
};

// Reads "L T^-1", "M L^-3", "1": symbols L M T I K N J A B, each at most
// once, with an optional "^" and a signed integer exponent. Nothing when the
// text does not read so or an exponent leaves -99..99.
std::optional<Dimension> ParseDimension(std::string_view text);
// The form ParseDimension reads: symbols in table order, "1" when none.
std::string FormatDimension(const Dimension& dimension);
// The dimension in words for messages: "length/time", "mass/(length*time^2)".
std::string DimensionWords(const Dimension& dimension);

}  // namespace kestu
