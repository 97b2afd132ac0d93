// Reading the number a user typed into the Value box.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

#include "conversion/format_options.h"

namespace kestu {

// What ReadInputNumber found.
struct InputNumber {
    double value = 0.0;     // the number read; 0 when there is none
    bool complete = true;   // nothing but the number was typed
    bool zeroDenominator = false;  // a fraction over 0 was typed: no number at all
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
//
// A fraction as ReadQuantityNumber reads it is a number too ("1/2",
// "1 1/2", "1-1/2", "½", "1½"); plain numbers keep the rules above.
InputNumber ReadInputNumber(std::string_view typed, const FormatOptions& options);

// The string-table message that refuses a number ReadInputNumber read: "The
// input value is invalid." for an incomplete one, the denominator message
// for a fraction over 0, the range message for an infinity; 0 for a number
// that can be used.
int InputNumberMessage(const InputNumber& number);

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

// A number as people write it in a quantity, at the start of a text.
struct QuantityNumber {
    double value = 0.0;
    std::size_t length = 0;        // characters the number takes; 0 when the text starts with none
    bool fraction = false;         // written with a fraction
    bool zeroDenominator = false;  // a fraction over 0; `value` is then 0 and means nothing
};

// number   -> [sign] (fraction | plain)
// fraction -> digits ratio-end | digits (" " | "-") digits ratio-end
//           | [digits [" "]] vulgar
// ratio    -> digits "/" digits, followed by a blank, a prime (′ ″ ' ") or the end
//
// `plain` is ReadNumberPrefix's number. The whole number of a mixed number
// is digits alone, and its hyphen has digits directly on both sides
// ("1-1/2"), so that "3 - 1/2" stays a subtraction. A fraction needs a digit
// after its slash and ends where the ratio ends, so "1/s" is the number 1
// before the unit "/s". A blank before digits and a slash never groups
// thousands: "1 125/128" is one and 125/128. `vulgar` is one of ½ ⅓ ⅔ ¼ ¾ ⅕
// ⅖ ⅗ ⅘ ⅙ ⅚ ⅐ ⅛ ⅜ ⅝ ⅞ ⅑ ⅒. The sign belongs to the whole number: "-1 1/2" is
// -1.5.
QuantityNumber ReadQuantityNumber(std::string_view text, const FormatOptions& options);

// ReadQuantityNumber's reading when the text starts with a `fraction`
// (after the sign), which needs no options; nothing otherwise. For a caller
// that only asks whether a fraction is there.
std::optional<QuantityNumber> ReadQuantityFraction(std::string_view text);

}  // namespace kestu
