// libFuzzer target: typed quantities split by SplitQuantity, and the numbers and fractions in them.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "conversion/format_options.h"
#include "conversion/input_number.h"
#include "quantity/quantity_reader.h"

namespace {

using namespace kestu;

struct Marks {
    const char* point;
    const char* separator;
};

// The locales whose marks matter to the grouping rule, and two odd ones.
constexpr Marks markChoices[] = {
    {".", ","}, {",", "."}, {".", ""}, {",", "\xc2\xa0"}, {".", "'"}, {",", " "}, {".", "-"}, {"\xd9\xab", "\xd9\xac"},
};

void Check(bool condition) {
    if (!condition) std::abort();
}

// A unit, for the reader, is any text of letters and blanks that ends in a
// letter, with at most one digit: enough to make it try joining texts.
bool LooksLikeUnit(std::string_view text) {
    int digits = 0;
    for (char c : text) {
        if (c >= '0' && c <= '9') ++digits;
        else if (!((c >= 'a' && c <= 'z') || c == ' ')) return false;
    }
    return digits <= 1 && !text.empty() && text.back() >= 'a' && text.back() <= 'z';
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const Marks& marks = markChoices[data[0] % std::size(markChoices)];
    FormatOptions options;
    options.decimalPoint = marks.point;
    options.thousandsSeparator = marks.separator;
    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);

    const NumberPrefix prefix = ReadNumberPrefix(text, options);
    Check(prefix.length <= text.size());
    Check(!std::isnan(prefix.value));
    if (prefix.length == 0) Check(prefix.value == 0.0);
    const InputNumber whole = ReadInputNumber(text, options);
    Check(!std::isnan(whole.value));
    // A fraction is a number of its own form, never shorter than the plain
    // number at the same place but for the fraction's slash it stops at.
    const QuantityNumber number = ReadQuantityNumber(text, options);
    Check(number.length <= text.size() && !std::isnan(number.value));
    if (!number.fraction) Check(number.length == prefix.length && number.value == prefix.value);
    // The fraction alone, as the batch asks for it, is the number's reading
    // exactly when that is a fraction.
    const std::optional<QuantityNumber> fraction = ReadQuantityFraction(text);
    Check(fraction.has_value() == number.fraction);
    if (fraction) Check(fraction->length == number.length && fraction->zeroDenominator == number.zeroDenominator &&
                        (fraction->value == number.value || fraction->zeroDenominator));

    if (const auto quantity = SplitQuantity(text, options, LooksLikeUnit)) {
        Check(!quantity->terms.empty());
        std::size_t unitBytes = 0;
        for (const QuantityTerm& term : quantity->terms) {
            Check(!term.unit.empty());
            Check(term.unit.front() != ' ' && term.unit.back() != ' ');
            // NaN stands for a fraction over 0, which the number's text says.
            if (std::isnan(term.number)) {
                Check(ReadInputNumber(term.numberText, options).zeroDenominator);
            } else {
                Check(term.number >= 0.0);
            }
            unitBytes += term.unit.size();
        }
        // Every unit text is a piece of the text (or a prime for a quote).
        Check(unitBytes <= 3 * text.size());
    }
    return 0;
}
