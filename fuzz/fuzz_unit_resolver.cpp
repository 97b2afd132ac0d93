// libFuzzer target: typed unit names and composed units through the resolver, and the metadata and dimension readers.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

#include "conversion/format_options.h"
#include "conversion/interpreter_globals.h"
#include "conversion/unit_converter.h"
#include "database/category_page.h"
#include "database/database_file.h"
#include "expression/expression_engine.h"
#include "platform/message_display.h"
#include "support/converter_harness.h"
#include "quantity/category_metadata.h"
#include "quantity/name_forms.h"
#include "quantity/unit_resolver.h"

namespace {

using namespace kestu;
using test::AddUnit;
using test::QuietMessages;

// A few categories that hold every case the resolver tells apart: shared
// names, qualifiers, alternatives, expressions, named values, a category
// without a dimension, one with a size that does not evaluate.
struct World : test::ConverterHarness<QuietMessages> {
    CategoryList pages;
    CategoryMetadataTable metadata;
    std::unique_ptr<UnitResolver> resolver;

    CategoryPage& Page(const char* name, const char* dimension, const char* siSize) {
        pages.push_back(std::make_unique<CategoryPage>());
        pages.back()->name = name;
        if (dimension != nullptr) metadata.Add({name, ParseDimension(dimension), siSize, ""});
        return *pages.back();
    }

    World() {
        CategoryPage& length = Page("Length", "L", "1");
        AddUnit(length, "metre|meter", "1", " m");
        AddUnit(length, "foot|feet", "0.3048", " ft|@ foots|@\xE2\x80\xB2");
        AddUnit(length, "mile [statute]|mile", "1609.344", " mi");
        AddUnit(length, "mile [nautical]", "1852", " nmi|@ NM");
        CategoryPage& time = Page("Time", "T", "1");
        AddUnit(time, "second", "1", " s");
        AddUnit(time, "hour", "3600", " h");
        CategoryPage& speed = Page("Speed", "L T^-1", "1");
        AddUnit(speed, "metre per second", "1", " m/s");
        AddUnit(speed, "mile per hour", "1609.344 / 3600", " mph");
        CategoryPage& temperature = Page("Temperature", "K", "1");
        AddUnit(temperature, "kelvin", "1", " K");
        Unit* celsius = AddUnit(temperature, "degree Celsius|Celsius", "1", " \xC2\xB0" "C");
        celsius->useExpressions = 1;
        celsius->fromExpression = "input + 273.15";
        celsius->toExpression = "base - 273.15";
        CategoryPage& sizes = Page("Sizes", nullptr, nullptr);
        Unit* named = AddUnit(sizes, "UK 8", "8", "");
        named->numeric = 0;
        CategoryPage& odd = Page("Odd", "M", "1 / 0");
        AddUnit(odd, "lump", "1", " m");
        resolver = std::make_unique<UnitResolver>(pages, &metadata);
    }
};

}  // namespace

// The input is "FROM\nTO" (a missing TO is empty); its first byte also
// chooses a restriction.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static World world;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::size_t newline = text.find('\n');
    const std::string_view from = text.substr(0, newline);
    const std::string_view to = newline == std::string_view::npos ? std::string_view() : text.substr(newline + 1);

    UnitResolver& resolver = *world.resolver;
    const char* restrictions[] = {"", "Length", "Speed", "Sizes"};
    const char* restriction = size > 0 ? restrictions[data[0] % 4] : "";
    if (*restriction != '\0' && !resolver.RestrictTo(restriction)) std::abort();

    for (const UnitCandidate& candidate : resolver.FindCandidates(from))
        if (candidate.unit == nullptr || candidate.category == nullptr) std::abort();
    (void)resolver.Suggestions(from);
    (void)NormaliseName(from);

    ResolveError error = ResolveError::None;
    std::string message;
    const ComposedUnit composed = resolver.ParseComposed(from, world.converter, error, message);
    if ((error == ResolveError::None) == !message.empty()) std::abort();
    if (error == ResolveError::None && !(composed.siValue > 0)) std::abort();

    const PairResolution pair = resolver.ResolvePair(from, to, world.converter);
    if (pair.error == ResolveError::None) {
        if (pair.from.unit == nullptr || pair.to.unit == nullptr) std::abort();
        if (world.converter.SetInput(*pair.from.unit, "1")) (void)world.converter.FormatQuantity(*pair.to.unit, false, true);
    } else if (pair.message.empty()) {
        std::abort();
    }
    resolver.RestrictTo("");

    // The readers of the metadata file and of a dimension: whatever they
    // accept they write back in a form they read as the same.
    if (const std::optional<CategoryMetadataTable> table = ReadCategoryMetadata(text)) {
        const std::string written = WriteCategoryMetadata(*table);
        const std::optional<CategoryMetadataTable> again = ReadCategoryMetadata(written);
        if (!again || WriteCategoryMetadata(*again) != written) std::abort();
    }
    if (const std::optional<Dimension> dimension = ParseDimension(from))
        if (ParseDimension(FormatDimension(*dimension)) != dimension) std::abort();
    return 0;
}
