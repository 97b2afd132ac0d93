// The size charts made from the shipped categories of named values hold every size once, in its row.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <cstdlib>
#include <map>

#include "shipped_database.h"
#include "tables/size_chart.h"

namespace kestu::test {
namespace {

class PrintedSizeChartsTest : public ShippedDatabaseTest {};

TEST_F(PrintedSizeChartsTest, EverySizeStandsOnceInTheRowOfItsKeyAndRowsAscend) {
    int charts = 0;
    for (const auto& category : categories) {
        const SizeChart chart = BuildSizeChart(*category);
        bool named = false;
        for (const auto& unit : category->units) named = named || unit->numeric == 0;
        if (!named) {
            EXPECT_TRUE(chart.rows.empty()) << category->name;
            continue;
        }
        ++charts;
        std::map<const Unit*, int> seen;
        std::map<std::string, double> lastNumber;
        for (const SizeChartRow& row : chart.rows) {
            ASSERT_EQ(row.cells.size(), chart.columns.size());
            for (const auto& cell : row.cells)
                for (const Unit* unit : cell) {
                    ++seen[unit];
                    EXPECT_EQ(unit->factor, row.key) << Where(*category, *unit);
                }
            // Keys are a scale's letters and the measure: each group's rows
            // go up by it.
            const std::size_t digit = row.key.find_first_of("0123456789");
            ASSERT_NE(digit, std::string::npos) << row.key;
            const std::string scale = row.group + "/" + row.key.substr(0, digit);
            const double number = std::strtod(row.key.c_str() + digit, nullptr);
            if (lastNumber.count(scale)) {
                EXPECT_LT(lastNumber[scale], number) << category->name << " " << row.key;
            }
            lastNumber[scale] = number;
        }
        for (const auto& unit : category->units)
            if (unit->numeric == 0) {
                EXPECT_EQ(seen[unit.get()], 1) << Where(*category, *unit);
            }
    }
    EXPECT_GE(charts, 5);
}

TEST_F(PrintedSizeChartsTest, MensShoesLineUpTheSystemsByFootLength) {
    const CategoryPage* shoes = nullptr;
    for (const auto& category : categories)
        if (category->name == "Shoe sizes (men)") shoes = category.get();
    ASSERT_NE(shoes, nullptr);
    const SizeChart chart = BuildSizeChart(*shoes);
    EXPECT_EQ(chart.columns, (std::vector<std::string>{"UK", "U.S.", "EU", "Mondopoint", "Japanese"}));
    EXPECT_FALSE(chart.grouped);
    const std::vector<std::vector<std::string>> cells = ChartCells(chart);
    ASSERT_GE(cells.size(), 2u);
    // The 240 mm row: UK 5 (25 + 5 barleycorns of last, 15 mm less foot),
    // U.S. 6, Mondopoint 240, Japanese 24 (cm).
    EXPECT_EQ(cells[1][0], "5");
    EXPECT_EQ(cells[1][1], "6");
    EXPECT_EQ(cells[1][3], "240");
    EXPECT_EQ(cells[1][4], "24");
    const Unit* mondopoint = shoes->FindUnit("Mondopoint 240 [men]", false);
    ASSERT_NE(mondopoint, nullptr);
    EXPECT_EQ(ChartRowOf(chart, *mondopoint), 0);
}

}  // namespace
}  // namespace kestu::test
