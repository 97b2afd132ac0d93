// Turns reals into the grouped text the program shows.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "conversion/format_options.h"

namespace kestu {

// More significant digits than this never change the text: a double's exact
// decimal expansion is shorter, and no exponent reaches this many digits.
inline constexpr int maxFormatDigits = 800;

// The value as printf's "%.<digits>g" shows it, with the exponent written with
// at least three digits ("1e+020"), `options.decimalPoint` as the decimal
// point, the digits before it grouped by threes with the thousands separator
// and the digits after it grouped by threes with blanks, as the options ask.
// An empty decimal point stands for "."; a thousands separator equal to the
// decimal point is not put in. Digits below 1 count as 1. Infinities and undefined values read "inf",
// "-inf" and "nan".
std::string FormatNumber(double value, int digits, const FormatOptions& options);

// The value rounded to `decimals` places (0 to 4) and shown with exactly that
// many, grouped as FormatNumber groups: "92.20", "1,235" for 0 places. A
// value too large for its places to mean anything (1e15 or more) and
// infinities fall back to FormatNumber with `fallbackDigits`.
std::string FormatFixedDecimals(double value, int decimals, int fallbackDigits,
                                const FormatOptions& options);

}  // namespace kestu
