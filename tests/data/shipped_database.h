// Loads the shipped units database for the data tests and gives each test its own converter.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "conversion/format_options.h"
#include "conversion/interpreter_globals.h"
#include "conversion/unit_converter.h"
#include "database/category_page.h"
#include "database/database_file.h"
#include "expression/expression_engine.h"
#include "support/recording_messages.h"

namespace kestu::test {

// The database file the build makes from data/*.tvs, and the source tree.
std::string ShippedDatabasePath();
std::string SourceDirectory();

// The lines of a text file, or nothing when it cannot be read.
std::vector<std::string> ReadLines(const std::string& path);

// The pieces of a "|"-separated field; an empty field has none.
std::vector<std::string> Pieces(const std::string& text);

// A category and unit named for failure messages: "Length / foot".
std::string Where(const CategoryPage& category, const Unit& unit);

// A fresh copy of the shipped database with a converter of its own, so
// that no test sees what another did to BASE, INPUT or the units.
class ShippedDatabaseTest : public ::testing::Test {
protected:
    void SetUp() override;

    // The categories in name order, as the program and tovix-cli show them:
    // upper-cased names compared byte-wise, equal names in file order.
    std::vector<const CategoryPage*> CategoriesInNameOrder() const;
    // Messages shown since the last call, forgotten afterwards.
    std::vector<std::string> Messages() { return messages.Take(); }

    RecordingMessages messages;
    ExpressionEngine engine{messages};
    InterpreterGlobals globals = DefineInterpreterGlobals(engine);
    FormatOptions options;
    UnitConverter converter{engine, messages, options, globals};
    CategoryList categories;
};

}  // namespace kestu::test
