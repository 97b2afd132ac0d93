// Builds the GUI tests' categories and writes them as database files.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "test_database.h"

namespace kestu::test {

Unit& AddTestUnit(CategoryPage& category, const std::string& names, const std::string& systems,
                  const std::string& factor, const std::string& abbreviations) {
    Unit* unit = category.AddUnit();
    unit->names = names;
    unit->systems = systems;
    unit->factor = factor;
    unit->abbreviations = abbreviations;
    unit->description = "The " + unit->GetName(0, true) + ".";
    return *unit;
}

std::unique_ptr<CategoryPage> LengthCategory() {
    auto length = std::make_unique<CategoryPage>();
    length->name = "Length";
    length->description = "Length and distance";
    length->iconIndex = 1;
    AddTestUnit(*length, "metre|meter", "SI|Metric", "1", " m").isBase = 1;
    AddTestUnit(*length, "kilometre", "Metric", "1000", " km");
    AddTestUnit(*length, "megametre", "Metric", "1e6", " Mm").infrequentPrefix = 1;
    AddTestUnit(*length, "foot", "Imperial", "0.3048", " ft");
    AddTestUnit(*length, "inch", "Imperial", "foot/12", " in");
    AddTestUnit(*length, "rod", "I", "5.0292", " rd");
    return length;
}

std::unique_ptr<CategoryPage> TemperatureCategory() {
    auto temperature = std::make_unique<CategoryPage>();
    temperature->name = "Temperature";
    temperature->description = "Temperature";
    temperature->iconIndex = 2;
    temperature->systemsRelated = 0;
    AddTestUnit(*temperature, "Celsius", "Metric|Common", "1", " \xC2\xB0""C").isBase = 1;
    Unit& fahrenheit = AddTestUnit(*temperature, "Fahrenheit", "Imperial|Common", "1", " \xC2\xB0""F");
    fahrenheit.useExpressions = 1;
    fahrenheit.toExpression = "base*9/5+32";
    fahrenheit.fromExpression = "(input-32)*5/9";
    Unit& kelvin = AddTestUnit(*temperature, "kelvin", "SI|Metric", "1", " K");
    kelvin.useExpressions = 1;
    kelvin.toExpression = "base+273.15";
    kelvin.fromExpression = "input-273.15";
    return temperature;
}

std::unique_ptr<CategoryPage> ShirtSizeCategory() {
    auto shirts = std::make_unique<CategoryPage>();
    shirts->name = "Shirt Sizes";
    shirts->description = "Men's shirt sizes";
    shirts->iconIndex = 3;
    auto named = [&](const std::string& names, const std::string& systems, const std::string& key) {
        Unit& unit = AddTestUnit(*shirts, names, systems, key);
        unit.numeric = 0;
        return &unit;
    };
    named("small|S", "US", "small")->isBase = 1;
    named("large", "US", "l");
    named("tall", "US", "MEDIUM");
    named("x-large", "US", "xl");
    named("44", "EU", "small");
    named("48", "EU", "medium");
    named("52 [EU]", "EU", "xl");
    return shirts;
}

CategoryList TestCategories() {
    CategoryList pages;
    pages.push_back(LengthCategory());
    pages.push_back(ShirtSizeCategory());
    pages.push_back(TemperatureCategory());
    return pages;
}

bool WriteTestDatabase(const std::string& path, const CategoryList& pages) {
    return WriteDatabaseFile(path, pages, false);
}

}  // namespace kestu::test
