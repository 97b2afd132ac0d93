// A fresh interpreter, converter and small categories for each conversion test.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include <gtest/gtest.h>

#include "conversion/format_options.h"
#include "conversion/interpreter_globals.h"
#include "conversion/unit_converter.h"
#include "database/category_page.h"
#include "expression/expression_engine.h"
#include "support/recording_messages.h"

namespace kestu::test {

// Adds a factor unit to `category` and returns it.
inline Unit* AddFactorUnit(CategoryPage& category, const std::string& names, const std::string& factor,
                           const std::string& abbreviations = "", const std::string& subunits = "",
                           const std::string& superunits = "") {
    Unit* unit = category.AddUnit();
    unit->names = names;
    unit->factor = factor;
    unit->abbreviations = abbreviations;
    unit->subunits = subunits;
    unit->superunits = superunits;
    unit->systems = "Test";
    return unit;
}

// Adds a unit converted by its two expressions.
inline Unit* AddExpressionUnit(CategoryPage& category, const std::string& names,
                               const std::string& fromExpression, const std::string& toExpression,
                               const std::string& abbreviations = "") {
    Unit* unit = AddFactorUnit(category, names, "0.0", abbreviations);
    unit->useExpressions = 1;
    unit->fromExpression = fromExpression;
    unit->toExpression = toExpression;
    return unit;
}

// A length category on the metre, a temperature category on the kelvin and
// a category of named shoe sizes, with the units the examples talk about.
class ConversionTest : public ::testing::Test {
protected:
    ConversionTest() {
        length.name = "Length";
        metre = AddFactorUnit(length, "metre|meter", "1", " m");
        foot = AddFactorUnit(length, "foot", "0.3048", " ft|@ feet", "inch", "yard|mile");
        inch = AddFactorUnit(length, "inch", "0.0254", " in");
        yard = AddFactorUnit(length, "yard", "3 * foot", " yd");
        mile = AddFactorUnit(length, "mile", "1609.344");

        temperature.name = "Temperature";
        kelvin = AddFactorUnit(temperature, "kelvin", "1", " K");
        celsius = AddExpressionUnit(temperature, "celsius", "input + 273.15", "base - 273.15", " °C");
        fahrenheit = AddExpressionUnit(temperature, "fahrenheit", "(input + 459.67) * 5 / 9",
                                       "base * 9 / 5 - 459.67", " °F");
        rankine = AddFactorUnit(temperature, "rankine", "5 / 9", " °R");

        shoes.name = "Shoe Sizes";
        size8 = AddFactorUnit(shoes, "size 8", "8");
        size8->numeric = 0;
        size8->systems = "UK";
        size10 = AddFactorUnit(shoes, "size 10", "8");
        size10->numeric = 0;
        size10->systems = "US";
    }

    // The message texts shown so far, forgotten afterwards.
    std::vector<std::string> Messages() { return messages.Take(); }

    RecordingMessages messages;
    ExpressionEngine engine{messages};
    InterpreterGlobals globals = DefineInterpreterGlobals(engine);
    FormatOptions options;
    UnitConverter converter{engine, messages, options, globals};

    CategoryPage length;
    CategoryPage temperature;
    CategoryPage shoes;
    Unit* metre = nullptr;
    Unit* foot = nullptr;
    Unit* inch = nullptr;
    Unit* yard = nullptr;
    Unit* mile = nullptr;
    Unit* kelvin = nullptr;
    Unit* celsius = nullptr;
    Unit* fahrenheit = nullptr;
    Unit* rankine = nullptr;
    Unit* size8 = nullptr;
    Unit* size10 = nullptr;
};

}  // namespace kestu::test
