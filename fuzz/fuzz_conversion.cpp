// libFuzzer target: typed values through SetInput and answers from FormatQuantity.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <system_error>
#include <memory>
#include <string>
#include <vector>

#include "conversion/format_options.h"
#include "conversion/interpreter_globals.h"
#include "conversion/unit_converter.h"
#include "database/category_page.h"
#include "expression/expression_engine.h"
#include "platform/message_display.h"
#include "support/converter_harness.h"

namespace {

using namespace kestu;
using test::AddUnit;
using test::CountingMessages;

struct World : test::ConverterHarness<CountingMessages> {
    CategoryPage page;
    std::vector<Unit*> units;

    World() {
        units.push_back(AddUnit(page, "metre", "1", " m"));
        units.push_back(AddUnit(page, "foot", "0.3048", " ft|@ feet||", "inch", "yard|mile"));
        units.push_back(AddUnit(page, "inch", "0.0254", " in"));
        units.push_back(AddUnit(page, "yard", "3 * foot", " yd", "foot|inch"));
        units.push_back(AddUnit(page, "mile", "1609.344", "", "yard|foot"));
        units.push_back(AddUnit(page, "tiny", "1e-300", "@"));
        units.push_back(AddUnit(page, "huge", "1e300", " H"));
        Unit* celsius = AddUnit(page, "celsius", "0.0", " C", "", "kelvin");
        celsius->useExpressions = 1;
        celsius->fromExpression = "input + 273.15";
        celsius->toExpression = "base - 273.15";
        units.push_back(celsius);
        Unit* broken = AddUnit(page, "broken", "0.0", " b", "foot");
        broken->useExpressions = 1;
        broken->fromExpression = "input / 0";
        broken->toExpression = "base +";
        units.push_back(broken);
        Unit* named = AddUnit(page, "size 8 [UK]", "8", "");
        named->numeric = 0;
        units.push_back(named);
    }
};

const char* const decimalPoints[] = {".", ",", "\xd9\xab", ""};
const char* const separators[] = {",", ".", "", " ", "\xc2\xa0", "'"};

// The number a shown text stands for: the value rounded to `digits`. A
// value next to the largest double can round to a text beyond it, which
// reads as too large: infinity here.
double Rounded(double value, int digits) {
    char text[1024];
    const auto printed = std::to_chars(text, text + sizeof text, value, std::chars_format::general, digits);
    double result = 0.0;
    if (std::from_chars(text, printed.ptr, result).ec != std::errc())
        return std::numeric_limits<double>::infinity();
    return result;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static World world;
    if (size < 3) return 0;
    World& w = world;
    const std::uint8_t flags = data[0];
    w.options.significantDigits = static_cast<int>(data[1] % 60) - 4;
    w.options.showAbbreviations = flags & 1;
    w.options.showAlternativeFormat = (flags >> 1) & 1;
    w.options.useThousandsSeparators = (flags >> 2) & 1;
    w.options.useDecimalSeparators = (flags >> 3) & 1;
    w.options.decimalPoint = decimalPoints[(flags >> 4) % 4];
    w.options.thousandsSeparator = separators[(data[2] >> 4) % 6];
    const std::size_t unitCount = w.units.size();
    const Unit& from = *w.units[(data[2] & 15) % unitCount];
    const Unit& to = *w.units[(data[2] >> 4 ^ data[1]) % unitCount];
    const std::string typed(reinterpret_cast<const char*>(data + 3), size - 3);

    *w.globals.baseValue = 1.0;
    *w.globals.inputValue = 1.0;
    if (w.converter.SetInput(from, typed)) {
        (void)w.converter.FormatQuantity(to, false, true);
        (void)w.converter.FormatQuantity(from, true, false);
        (void)w.converter.FactorText(from, to);
    }
    if (w.converter.ExpansionDepth() != 0) std::abort();

    // What the Value box shows must read back as the number it shows.
    const double base = *w.globals.baseValue;
    if (std::isfinite(base)) {
        const Unit& metre = *w.units[0];
        const std::string shown = w.converter.FormatQuantity(metre, true, false);
        const int digits = w.options.significantDigits < 1 ? 1 : w.options.significantDigits;
        const double expected = Rounded(base, digits);
        if (std::isfinite(expected)) {
            const int before = w.messages.count;
            if (!w.converter.SetInput(metre, shown) || *w.globals.inputValue != expected ||
                w.messages.count != before)
                std::abort();
        }
    }
    return 0;
}
