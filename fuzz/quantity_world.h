// The small sheet the fuzz targets of typed quantities and questions answer on.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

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

namespace kestu::fuzz {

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
        // One name of two units, as "gallon" is.
        CategoryPage& volume = AddCategory(pages, "Volume");
        Add(volume, "litre|liter", "1", " L|l")->isBase = 1;
        Add(volume, "gallon [US]|gallon", "3.785411784", " gal");
        Add(volume, "gallon [UK]|gallon", "4.54609", "");
        AddMetadata(metadata, "Length", "L");
        AddMetadata(metadata, "Time", "T");
        AddMetadata(metadata, "Speed", "L T^-1");
    }
};

}  // namespace kestu::fuzz
