// libFuzzer target: fractions and arithmetic on typed quantities, evaluated and rounded to fractions on a small sheet.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "conversion/fraction_format.h"
#include "conversion/input_number.h"
#include "quantity/quantity_arithmetic.h"
#include "quantity/unit_resolver.h"
#include "quantity_world.h"

namespace {

using namespace kestu;
using fuzz::World;

void Check(bool condition) {
    if (!condition) std::abort();
}

const FractionChoice fractionChoices[] = {
    FractionChoice::Nth(2), FractionChoice::Nth(16), FractionChoice::Nth(128), FractionChoice::Cook(),
};

// Every fraction is in lowest terms, below one, and as near as its marks allow.
void CheckFraction(double value, const FractionChoice& choice) {
    const Fraction fraction = RoundToFraction(value, choice);
    if (!std::isfinite(value) || std::fabs(value) >= 4503599627370496.0) {
        Check(fraction.numerator == 0);
        return;
    }
    Check(fraction.denominator >= 1 && std::abs(fraction.numerator) < fraction.denominator);
    Check(fraction.whole == std::floor(fraction.whole));
    // Half of the widest gap between two marks: 1/(2N), or 1/16 for the cook's.
    const double gap = choice.cook ? 1.0 / 16 : 0.5 / choice.denominator;
    Check(std::fabs(fraction.value - value) <= gap * (1 + 1e-9) + std::fabs(value) * 1e-15);
    Check(!FractionText(fraction, FormatOptions{}).empty());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static World world;
    if (size < 2) return 0;
    World& w = world;
    const std::uint8_t flags = data[0];
    w.options.decimalPoint = (flags & 1) != 0 ? "," : ".";
    w.options.thousandsSeparator = (flags & 1) != 0 ? "." : ",";
    const FractionChoice& choice = fractionChoices[(flags >> 1) % 4];
    // The text, then after the first line feed the TO units.
    const std::string_view input(reinterpret_cast<const char*>(data + 1), size - 1);
    const std::size_t feed = input.find('\n');
    const std::string text(input.substr(0, feed));
    const std::string to(feed == std::string_view::npos ? std::string_view("m") : input.substr(feed + 1));

    const QuantityNumber number = ReadQuantityNumber(text, w.options);
    Check(number.length <= text.size());
    Check(!std::isnan(number.value));
    if (number.zeroDenominator) Check(number.fraction && number.value == 0.0);
    CheckFraction(number.value, choice);

    bool operators = false;
    std::string error;
    const std::unique_ptr<ArithmeticNode> tree = ParseQuantityExpression(text, w.options, operators, error);
    Check(tree != nullptr || !error.empty());
    Check(!operators || MayHoldOperators(text));

    UnitResolver resolver(w.pages, &w.metadata);
    QuantityArithmetic arithmetic(resolver, w.converter);
    *w.globals.baseValue = 1.0;
    const ArithmeticAnswer answer = arithmetic.Evaluate(text, to, (flags & 16) != 0);
    if (answer.error == QuantityError::None) {
        Check(!answer.to.empty() && answer.to.front() != nullptr);
        Check(std::isfinite(answer.base));
        CheckFraction(answer.base, choice);
        w.converter.SetBaseValue(answer.base);
        Check(!w.converter.FormatQuantity(*answer.to.front(), false, true).empty() || w.messages.count > 0);
    } else {
        Check(!answer.message.empty() || answer.error == QuantityError::InvalidValue);
    }
    Check(w.converter.ExpansionDepth() == 0);
    return 0;
}
