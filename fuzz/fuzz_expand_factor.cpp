// libFuzzer target: fuzzed factor texts through ExpandFactor and GetFactorValue.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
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

// Names the fuzzed factors may call each other by: short ones, ones with
// blanks, quotes' worth of text, abbreviations and a qualifier.
const char* const unitNames[] = {"a", "b|bee", "c c", "d [q]|d", "foot", "size 8", "x-y", "e"};
const char* const unitAbbreviations[] = {" A", "", " cc", "", " ft", "", "", "@ e"};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    test::ConverterHarness<test::CountingMessages> harness;
    test::CountingMessages& messages = harness.messages;
    UnitConverter& converter = harness.converter;

    // The input is split at NUL bytes into the factors of the units, in order.
    CategoryPage page;
    std::vector<Unit*> units;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::size_t start = 0;
    for (std::size_t i = 0; i < std::size(unitNames); ++i) {
        Unit* unit = page.AddUnit();
        unit->names = unitNames[i];
        unit->abbreviations = unitAbbreviations[i];
        const std::size_t end = start <= text.size() ? text.find('\0', start) : std::string_view::npos;
        if (start <= text.size()) unit->factor = std::string(text.substr(start, end - start));
        else unit->factor = "1";
        start = end == std::string_view::npos ? text.size() + 1 : end + 1;
        units.push_back(unit);
    }

    for (const Unit* unit : units) {
        const int before = messages.count;
        const std::string expanded = converter.ExpandFactor(*unit);
        if (converter.ExpansionDepth() != 0) std::abort();
        if (expanded.size() > UnitConverter::maxExpandedLength + unit->factor.size()) std::abort();
        // At most the recursion message and the interpreter's.
        if (messages.count - before > 1) std::abort();
        const double factor = converter.GetFactorValue(*unit);
        if (factor == 0.0) std::abort();
        if (messages.count - before > 3) std::abort();
    }
    return 0;
}
