// libFuzzer target: typed quantities and questions resolved and answered on a small sheet.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "conversion/format_options.h"
#include "conversion/interpreter_globals.h"
#include "conversion/unit_converter.h"
#include "database/category_page.h"
#include "expression/expression_engine.h"
#include "platform/message_display.h"
#include "quantity/category_metadata.h"
#include "quantity/quantity_answer.h"
#include "quantity/question_reader.h"
#include "quantity/unit_resolver.h"

namespace {

using namespace kestu;

class CountingMessages : public MessageDisplay {
public:
    MessageAnswer ShowMessage(const std::string&, MessageButtons buttons, MessageIcon) override {
        ++count;
        return buttons == MessageButtons::Ok ? MessageAnswer::Ok : MessageAnswer::No;
    }
    int count = 0;
};

Unit* Add(CategoryPage& page, const char* names, const char* factor, const char* abbreviations) {
    Unit* unit = page.AddUnit();
    unit->names = names;
    unit->factor = factor;
    unit->abbreviations = abbreviations;
    return unit;
}

CategoryPage& AddCategory(std::vector<std::unique_ptr<CategoryPage>>& pages, const char* name) {
    pages.push_back(std::make_unique<CategoryPage>());
    pages.back()->name = name;
    return *pages.back();
}

void AddMetadata(CategoryMetadataTable& table, const char* category, const char* dimension) {
    CategoryMetadata entry;
    entry.category = category;
    entry.dimension = ParseDimension(dimension);
    entry.siSize = "1";
    table.Add(entry);
}

// Length, time and speed with dimensions, so that composed units take part;
// temperatures by expressions, a factor that does not evaluate and a named
// value for the paths that must refuse them.
struct World {
    CountingMessages messages;
    ExpressionEngine engine{messages};
    InterpreterGlobals globals = DefineInterpreterGlobals(engine);
    FormatOptions options;
    UnitConverter converter{engine, messages, options, globals};
    std::vector<std::unique_ptr<CategoryPage>> pages;
    CategoryMetadataTable metadata;

    World() {
        CategoryPage& length = AddCategory(pages, "Length");
        Add(length, "metre|meter", "1", " m")->isBase = 1;
        Add(length, "foot|feet", "0.3048", " ft|@′");
        Add(length, "inch|inches", "0.0254", " in|@″");
        Add(length, "mile", "1609.344", " mi");
        Add(length, "broken", "2 * (3", " br");
        Add(length, "inch of mercury at 32 °F", "0.0254", "");
        CategoryPage& time = AddCategory(pages, "Time");
        Add(time, "second", "1", " s")->isBase = 1;
        Add(time, "minute", "60", " min");
        Add(time, "hour", "3600", " h");
        CategoryPage& speed = AddCategory(pages, "Speed");
        Add(speed, "metre per second", "1", " m/s")->isBase = 1;
        Add(speed, "mile per hour", "0.44704", " mph");
        CategoryPage& temperature = AddCategory(pages, "Temperature");
        Add(temperature, "kelvin", "1", " K")->isBase = 1;
        Unit* celsius = Add(temperature, "degree Celsius", "0.0", " °C");
        celsius->useExpressions = 1;
        celsius->fromExpression = "input + 273.15";
        celsius->toExpression = "base - 273.15";
        CategoryPage& sizes = AddCategory(pages, "Sizes");
        Add(sizes, "size 8 [UK]|UK 8", "8", "")->numeric = 0;
        AddMetadata(metadata, "Length", "L");
        AddMetadata(metadata, "Time", "T");
        AddMetadata(metadata, "Speed", "L T^-1");
    }
};

const char* const decimalPoints[] = {".", ","};
const char* const separators[] = {",", ".", ""};

void Check(bool condition) {
    if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static World world;
    if (size < 2) return 0;
    World& w = world;
    const std::uint8_t flags = data[0];
    w.options.decimalPoint = decimalPoints[flags & 1];
    w.options.thousandsSeparator = separators[(flags >> 1) % 3];
    w.options.significantDigits = 2 + data[1] % 20;
    const std::string text(reinterpret_cast<const char*>(data + 2), size - 2);
    *w.globals.baseValue = 1.0;
    *w.globals.inputValue = 1.0;

    UnitResolver resolver(w.pages, (flags & 8) != 0 ? &w.metadata : nullptr);
    // A question, answered as tovix-cli answers one.
    const QuestionCheck resolves = [&](std::string_view quantity, std::string_view to) {
        const std::optional<TypedQuantity> typed = ReadTypedQuantity(quantity, w.options, resolver);
        return typed && ResolveQuantity(resolver, w.converter, *typed, to).error == QuantityError::None;
    };
    if (const std::optional<Question> question = SplitQuestion(text, resolves)) {
        const std::optional<TypedQuantity> typed = ReadTypedQuantity(question->quantity, w.options, resolver);
        Check(typed.has_value());
        const QuantityResolution asked = ResolveQuantity(resolver, w.converter, *typed, question->to);
        Check(asked.error == QuantityError::None && asked.category != nullptr);
        Check(asked.terms.size() == typed->terms.size() && !asked.to.empty());
        const int shown = w.messages.count;
        const std::optional<std::string> answer =
            AnswerQuantity(w.converter, w.messages, asked, (flags & 16) != 0, (flags & 32) != 0);
        Check(answer.has_value() || w.messages.count != shown);
    }
    // The same text in the Value box of the length page.
    UnitResolver page = resolver;
    Check(page.RestrictTo("Length"));
    const PageQuantity quantity =
        AnswerPageQuantity(page, w.converter, w.messages, text, *w.pages[0]->units[2]);
    if (!quantity.isQuantity) Check(!quantity.answer.has_value());
    Check(w.converter.ExpansionDepth() == 0);
    return 0;
}
