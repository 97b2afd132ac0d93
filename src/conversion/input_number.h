// Reading the number a user typed into the Value box.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string_view>

#include "conversion/format_options.h"

namespace kestu {

// What ReadInputNumber found.
struct InputNumber {
    double value = 0.0;     // the number read; 0 when there is none
    bool complete = true;   // nothing but the number was typed
};

// Reads: optional blanks, tabs, line feeds or carriage returns; an optional
// sign; digits with an optional decimal point; an optional exponent
// introduced by "e", "E", "d" or "D" with an optional sign and digits;
// optional blanks. The decimal point is `options.decimalPoint`, and also "."
// unless "." separates thousands, so that every number FormatNumber shows
// reads back. Digits may be grouped as FormatNumber groups them: left of the
// point by the thousands separator or a blank into groups of three after a
// first group of one to three digits, right of it by blanks into groups of
// three before a last group of one to three. A separator or blank anywhere
// else ends the number there, so that "1,5" is not taken for 15. An empty
// text is 0 and complete. A number beyond the range of a double reads as an
// infinity, one too small for it as 0.
InputNumber ReadInputNumber(std::string_view typed, const FormatOptions& options);

// A number at the start of a longer text.
struct NumberPrefix {
    double value = 0.0;
    std::size_t length = 0;  // characters the number takes; 0 when the text starts with none
};

// The longest number at the very start of `text` by the grammar and grouping
// of ReadInputNumber: an optional sign, the mantissa, an optional exponent;
// no blanks before or after it. A grouping mark that does not group ends the
// number before it, so "5 ft" gives 5 and "1 000 ft" 1000.
NumberPrefix ReadNumberPrefix(std::string_view text, const FormatOptions& options);

}  // namespace kestu
