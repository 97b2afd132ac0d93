// The small sheet the fuzz targets of typed quantities and questions answer on.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "database/category_page.h"
#include "quantity/category_metadata.h"
#include "support/converter_harness.h"

namespace kestu::fuzz {

using test::AddUnit;
using test::CountingMessages;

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
// temperatures by expressions and their differences, a factor that does not evaluate, and named
// values, which the quantity paths must refuse and questions answer by their systems.
struct World : test::ConverterHarness<CountingMessages> {
    std::vector<std::unique_ptr<CategoryPage>> pages;
    CategoryMetadataTable metadata;

    World() {
        CategoryPage& length = AddCategory(pages, "Length");
        AddUnit(length, "metre|meter", "1", " m")->isBase = 1;
        AddUnit(length, "foot|feet", "0.3048", " ft|@′");
        AddUnit(length, "inch|inches", "0.0254", " in|@″");
        AddUnit(length, "mile", "1609.344", " mi");
        AddUnit(length, "broken", "2 * (3", " br");
        AddUnit(length, "inch of mercury at 32 °F", "0.0254", "");
        CategoryPage& time = AddCategory(pages, "Time");
        AddUnit(time, "second", "1", " s")->isBase = 1;
        AddUnit(time, "minute", "60", " min");
        AddUnit(time, "hour", "3600", " h");
        CategoryPage& speed = AddCategory(pages, "Speed");
        AddUnit(speed, "metre per second", "1", " m/s")->isBase = 1;
        AddUnit(speed, "mile per hour", "0.44704", " mph");
        CategoryPage& temperature = AddCategory(pages, "Temperature");
        AddUnit(temperature, "kelvin", "1", " K")->isBase = 1;
        Unit* celsius = AddUnit(temperature, "degree Celsius", "0.0", " °C");
        celsius->useExpressions = 1;
        celsius->fromExpression = "input + 273.15";
        celsius->toExpression = "base - 273.15";
        // Named values in sizing systems, and "US 9" a size of two
        // categories that both have UK sizes.
        CategoryPage& sizes = AddCategory(pages, "Sizes");
        const auto addSize = [](CategoryPage& category, const char* names, const char* key, const char* systems) {
            Unit* size = AddUnit(category, names, key, "");
            size->numeric = 0;
            size->systems = systems;
        };
        addSize(sizes, "size 8 [UK]|UK 8", "8", "UK|Men");
        addSize(sizes, "US 9 [men]", "8", "U.S.|Men");
        addSize(sizes, "EU 42 [men]", "8", "EU|Men");
        addSize(sizes, "EU 43 [men]", "9", "EU|Men");
        CategoryPage& rings = AddCategory(pages, "Ring sizes");
        addSize(rings, "US 9 [ring]", "R9", "U.S.");
        addSize(rings, "UK R [ring]", "R9", "UK");
        // One name of two units, as "gallon" is.
        CategoryPage& volume = AddCategory(pages, "Volume");
        AddUnit(volume, "litre|liter", "1", " L|l")->isBase = 1;
        AddUnit(volume, "gallon [US]|gallon", "3.785411784", " gal");
        AddUnit(volume, "gallon [UK]|gallon", "4.54609", "");
        AddMetadata(metadata, "Length", "L");
        AddMetadata(metadata, "Time", "T");
        CategoryPage& difference = AddCategory(pages, "Temperature difference");
        AddUnit(difference, "kelvin", "1", " K")->isBase = 1;
        AddUnit(difference, "degree Celsius", "1", " °C");
        AddMetadata(metadata, "Speed", "L T^-1");
        AddMetadata(metadata, "Temperature", "K");
        AddMetadata(metadata, "Temperature difference", "K");
    }
};

}  // namespace kestu::fuzz
