// The Currency category made from rates: its units, its answers, and that no database file stores it.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "conversion/interpreter_globals.h"
#include "conversion/number_format.h"
#include "conversion/unit_converter.h"
#include "database/database_file.h"
#include "expression/expression_engine.h"
#include "rates/currency_category.h"
#include "support/recording_messages.h"

namespace kestu::test {
namespace {

// Invented test rates.
const RateTable fixtureRates{"2026-12-18", ecbRatesUrl, {{"USD", 1.25}, {"JPY", 160.5}, {"GBP", 0.8}, {"XAA", 4}}};

CurrencyTable ShippedTable() {
    std::ifstream in(KESTU_CURRENCY_TABLE, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return ParseCurrencyTable(text.str());
}

const DayNumber today = *ParseIsoDate("2026-12-22");

TEST(CurrencyTableFile, HoldsNamesRegionsAndMinorUnits) {
    const CurrencyTable table = ShippedTable();
    ASSERT_TRUE(table.count("EUR"));
    EXPECT_EQ(table.at("EUR").name, "euro");
    EXPECT_EQ(table.at("USD").name, "U.S. dollar");
    EXPECT_EQ(table.at("USD").region, "Americas");
    EXPECT_EQ(table.at("GBP").name, "pound sterling");
    EXPECT_EQ(table.at("JPY").minorUnits, 0);
    EXPECT_EQ(table.at("KWD").minorUnits, 3);
    // Lines of another form are passed over.
    const CurrencyTable parsed = ParseCurrencyTable("# c\nUSD\t2\tAmericas\tU.S. dollar\r\nusd\t2\tx\ty\nABC\t7\tx\ty\nABD\t2\tx\n");
    EXPECT_EQ(parsed.size(), 1u);
    EXPECT_EQ(parsed.at("USD").name, "U.S. dollar");
    EXPECT_TRUE(parsed.at("USD").withdrawn.empty());
}

TEST(CurrencyTableFile, MarksTheCurrenciesTheEuroReplaced) {
    // The lev left the list when Bulgaria adopted the euro on 1 January 2026.
    const CurrencyTable table = ShippedTable();
    ASSERT_TRUE(table.count("BGN"));
    EXPECT_EQ(table.at("BGN").name, "Bulgarian lev");
    EXPECT_EQ(table.at("BGN").withdrawn, "2026-01-01");
    EXPECT_TRUE(table.at("EUR").withdrawn.empty());
    // A fifth field is a withdrawal date or the line is passed over.
    const CurrencyTable parsed = ParseCurrencyTable(
        "HRK\t2\tEurope\tkuna\twithdrawn 2023-01-01\nXAB\t2\tx\tname\tsoon\nXAC\t2\tx\tname\twithdrawn 23-1-1\n");
    ASSERT_EQ(parsed.size(), 1u);
    EXPECT_EQ(parsed.at("HRK").name, "kuna");
    EXPECT_EQ(parsed.at("HRK").withdrawn, "2023-01-01");
}

TEST(CurrencyCategory, NamesEveryCurrencyOfTheRates) {
    const auto category = MakeCurrencyCategory(fixtureRates, ShippedTable(), today);
    EXPECT_EQ(category->name, "Currency");
    EXPECT_EQ(category->generated, 1);
    EXPECT_EQ(category->description, "European Central Bank reference rates of 2026-12-18");
    ASSERT_EQ(category->units.size(), 5u);
    struct Expected {
        const char* name;
        const char* abbreviation;
        const char* systems;
        int decimals;
    };
    const Expected expected[] = {
        {"euro", " EUR", "Europe", 2},      {"U.S. dollar", " USD", "Americas", 2},
        {"yen", " JPY", "Asia", 0},         {"pound sterling", " GBP", "Europe", 2},
        // A code the table lacks is its own name, shown with the significant digits.
        {"XAA", " XAA", "Other", -1},
    };
    for (const Expected& e : expected) {
        SCOPED_TRACE(e.name);
        const Unit* unit = category->FindUnit(e.name, false);
        ASSERT_NE(unit, nullptr);
        EXPECT_EQ(unit->abbreviations, e.abbreviation);
        EXPECT_EQ(unit->systems, e.systems);
        EXPECT_EQ(unit->fixedDecimals, e.decimals);
        EXPECT_EQ(category->FindUnit(std::string(e.abbreviation).substr(1), true), unit);
    }
    EXPECT_EQ(category->FindUnit("euro", false)->isBase, 1);
    EXPECT_EQ(category->FindUnit("yen", false)->description, "1 EUR = 160.5 JPY on 2026-12-18.");
    // Old rates say how old they are.
    const auto old = MakeCurrencyCategory(fixtureRates, {}, *ParseIsoDate("2027-01-08"));
    EXPECT_EQ(old->description,
              "European Central Bank reference rates of 2026-12-18 (rates of 2026-12-18, 21 days old)");
}

TEST(CurrencyCategory, ConvertsByTheRatesWithTheMinorUnitsDecimals) {
    const auto category = MakeCurrencyCategory(fixtureRates, ShippedTable(), today);
    RecordingMessages messages;
    ExpressionEngine engine(messages);
    FormatOptions options;
    const InterpreterGlobals globals = DefineInterpreterGlobals(engine);
    UnitConverter converter(engine, messages, options, globals);
    struct Case {
        const char* value;
        const char* from;
        const char* to;
        const char* answer;
        int useFixedDecimals;
    };
    const Case cases[] = {
        {"100", "USD", "EUR", "80.00 EUR", 1},           // 100 / 1.25
        {"1", "GBP", "JPY", "201 JPY", 1},               // 160.5 / 0.8 = 200.625
        {"1", "GBP", "USD", "1.56 USD", 1},              // 1.25 / 0.8 = 1.5625
        {"1234567", "EUR", "USD", "1,543,208.75 USD", 1},
        {"1", "GBP", "JPY", "200.625 JPY", 0},
        {"3", "EUR", "XAA", "12 XAA", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.value) + " " + c.from + " " + c.to);
        options.useFixedDecimals = c.useFixedDecimals;
        ASSERT_TRUE(converter.SetInput(*category->FindUnit(c.from, true), c.value));
        EXPECT_EQ(converter.FormatQuantity(*category->FindUnit(c.to, true), false, false), c.answer);
    }
    EXPECT_TRUE(messages.messages.empty());
}

TEST(CurrencyCategory, AUserCategoryWinsAndNoFileStoresTheGeneratedOne) {
    RecordingMessages messages;
    ProfileStore profile("");
    {
        CategorySheet sheet(messages, profile, {});
        auto length = sheet.NewCategory();
        length->name = "Length";
        length->AddUnit()->names = "metre";
        sheet.InsertCategory(std::move(length));
        EXPECT_EQ(PlaceCurrencyCategory(sheet, MakeCurrencyCategory(fixtureRates, {}, today)),
                  CurrencyPlacement::Added);
        // A second placement replaces the first.
        EXPECT_EQ(PlaceCurrencyCategory(sheet, MakeCurrencyCategory(fixtureRates, {}, today)),
                  CurrencyPlacement::Added);
        ASSERT_EQ(sheet.pages.size(), 2u);
        EXPECT_EQ(sheet.pages[0]->name, "Currency");
        EXPECT_EQ(GeneratedCurrencyCategory(sheet), sheet.pages[0].get());

        const CategoryList stored = ReadDatabaseBytes(WriteDatabaseBytes(sheet.pages, false));
        ASSERT_EQ(stored.size(), 1u);
        EXPECT_EQ(stored[0]->name, "Length");
        EXPECT_EQ(ReadDatabaseBytes(WriteDatabaseBytes(sheet.pages, true)).size(), 1u);
        sheet.pages.clear();
    }
    {
        CategorySheet sheet(messages, profile, {});
        auto user = sheet.NewCategory();
        user->name = "Currency";
        user->isUserCategory = 1;
        sheet.InsertCategory(std::move(user));
        EXPECT_EQ(PlaceCurrencyCategory(sheet, MakeCurrencyCategory(fixtureRates, {}, today)),
                  CurrencyPlacement::UserCategoryWins);
        ASSERT_EQ(sheet.pages.size(), 1u);
        EXPECT_EQ(sheet.pages[0]->generated, 0);
        EXPECT_EQ(GeneratedCurrencyCategory(sheet), nullptr);
        sheet.pages.clear();
    }
}

TEST(FixedDecimals, RoundsAndPadsToThePlaces) {
    FormatOptions options;
    struct Case {
        double value;
        int decimals;
        const char* text;
    };
    const Case cases[] = {
        {92.2, 2, "92.20"},     {92.235, 2, "92.24"},    {0.004, 2, "0.00"},     {-0.004, 2, "0.00"},
        {-12.5, 2, "-12.50"},   {1234.5, 0, "1,235"},    {0.5, 0, "1"},          {999.996, 2, "1,000.00"},
        {1.23456, 3, "1.235"},  {1.23456, 4, "1.234 6"}, {7, 2, "7.00"},         {1e16, 2, "1e+016"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FormatFixedDecimals(c.value, c.decimals, 10, options), c.text) << c.value;
    options.decimalPoint = ",";
    options.thousandsSeparator = ".";
    EXPECT_EQ(FormatFixedDecimals(1234.5, 2, 10, options), "1.234,50");
    options.useThousandsSeparators = 0;
    options.useDecimalSeparators = 0;
    EXPECT_EQ(FormatFixedDecimals(1234.5678, 4, 10, options), "1234,5678");
}

}  // namespace
}  // namespace kestu::test
