// Turns reals into the grouped text the program shows.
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

}  // namespace kestu
