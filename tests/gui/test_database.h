// Small databases built in code for the GUI tests.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "database/database_file.h"

namespace kestu::test {

// Adds a unit to `category` and returns it for further fields.
Unit& AddTestUnit(CategoryPage& category, const std::string& names, const std::string& systems,
                  const std::string& factor, const std::string& abbreviations = "");

// "Length": a factor category. metre|meter (base, SI|Metric), kilometre
// (Metric), megametre (Metric, an infrequently used prefix), foot (Imperial),
// inch (Imperial, factor "foot/12"), and rod (system "I" only, which is a
// part of "SI").
std::unique_ptr<CategoryPage> LengthCategory();
// "Temperature": systems related clear. Celsius base (Metric|Common),
// Fahrenheit (Imperial|Common) and kelvin (SI|Metric) by expressions.
std::unique_ptr<CategoryPage> TemperatureCategory();
// "Shirt Sizes": named values. US: small|S (key "small"), large ("l", no
// EU size), tall ("MEDIUM"); x-large ("xl"); EU: 44 ("small"), 48
// ("medium"), "52 [EU]" ("xl").
std::unique_ptr<CategoryPage> ShirtSizeCategory();

// The three categories in name order.
CategoryList TestCategories();

// Writes the categories as a database file; false when that failed.
bool WriteTestDatabase(const std::string& path, const CategoryList& pages);

}  // namespace kestu::test
