// tovix-cli table and chart: the engine's numbers as text, CSV and JSON, and the ranges they refuse.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "json_reader.h"
#include "sample_cli_fixture.h"
#include "tables/conversion_table.h"

namespace kestu::test {
namespace {

class CliTableTest : public SampleCliTest {};

TEST_F(CliTableTest, ATableOverARangeAgreesWithPublishedValuesInEveryForm) {
    // Negative values attached or apart; NIST SP 811: t/°F = 1.8 t/°C + 32.
    for (const std::vector<std::string>& start : {std::vector<std::string>{"--start=-40"}, {"--start", "-40"}}) {
        std::vector<std::string> arguments{"table", "celsius", "fahrenheit"};
        arguments.insert(arguments.end(), start.begin(), start.end());
        arguments.insert(arguments.end(), {"--end", "100", "--step", "20"});
        const CliResult result = Run(arguments);
        ASSERT_EQ(result.status, 0) << result.err;
        EXPECT_EQ(result.out,
                  "degree Celsius (°C)\tdegree Fahrenheit (°F)\n-40\t-40\n-20\t-4\n0\t32\n20\t68\n40\t104\n"
                  "60\t140\n80\t176\n100\t212\n");
    }
    const CliResult csv = Run({"table", "celsius", "fahrenheit", "--start", "0", "--end", "37", "--count", "38", "--csv"});
    ASSERT_EQ(csv.status, 0) << csv.err;
    const std::optional<std::vector<std::vector<std::string>>> cells = ReadCsv(csv.out);
    ASSERT_TRUE(cells);
    ASSERT_EQ(cells->size(), 39u);
    EXPECT_EQ((*cells)[0], (std::vector<std::string>{"degree Celsius (°C)", "degree Fahrenheit (°F)"}));
    for (std::size_t i = 1; i < cells->size(); ++i) {
        const double c = std::stod((*cells)[i][0]);
        EXPECT_DOUBLE_EQ(c, static_cast<double>(i - 1));
        EXPECT_NEAR(std::stod((*cells)[i][1]), c * 1.8 + 32, 1e-9) << (*cells)[i][1];
    }
    const CliResult json = Run({"table", "celsius", "fahrenheit", "--start", "100", "--end", "100", "--count", "1", "--json"});
    ASSERT_EQ(json.status, 0) << json.err;
    const std::optional<JsonValue> parsed = JsonReader::Parse(json.out);
    ASSERT_TRUE(parsed);
    ASSERT_EQ((*parsed)["rows"].items.size(), 1u);
    EXPECT_NEAR((*parsed)["rows"].items[0]["to"].number, 212.0, 1e-9);
    EXPECT_EQ((*parsed)["rows"].items[0]["toText"].text, "212");
}

TEST_F(CliTableTest, RangesThatMakeNoTableAreUsageErrors) {
    struct Case {
        std::vector<std::string> arguments;
        const char* message;
    };
    const Case cases[] = {
        {{"table", "celsius", "fahrenheit", "--start", "0", "--end", "10", "--step", "-1"}, "the step leads away from --end"},
        {{"table", "celsius", "fahrenheit", "--start", "0", "--end", "10", "--count", "0"}, "the step (or the count) must not be zero"},
        {{"table", "celsius", "fahrenheit", "--start", "0", "--end", "1e6", "--step", "1"}, "a table holds at most 10000 rows"},
        {{"table", "celsius", "fahrenheit", "--start", "warm", "--end", "10", "--step", "1"}, "--start takes a number, not 'warm'"},
        {{"table", "celsius", "fahrenheit", "--start", "0", "--end", "10"}, "'table FROM TO' needs --start, --end and --step or --count"},
        {{"1", "celsius", "fahrenheit", "--start", "0"}, "--start, --end, --step and --count belong to 'table'"},
        {{"table", "UK 8", "US 10", "--start", "0", "--end", "1", "--step", "1"}, "named values make size charts: use 'tovix-cli chart CATEGORY'"},
        {{"chart", "Temperature"}, "'Temperature' holds no sizes: use 'tovix-cli table FROM TO'"},
        {{"chart", "Nothing"}, "no category is named 'Nothing'"},
    };
    for (const Case& c : cases) {
        const CliResult result = Run(c.arguments);
        EXPECT_EQ(result.status, 2) << c.message;
        EXPECT_NE(result.err.find(c.message), std::string::npos) << result.err;
        EXPECT_TRUE(result.out.empty()) << result.out;
    }
}

TEST_F(CliTableTest, AChartHasARowPerKeyAndAColumnPerSystem) {
    const CliResult result = Run({"chart", "shoe size", "--csv"});
    ASSERT_EQ(result.status, 0) << result.err;
    // Keys "m8" and "M8" differ: the From side of a page matches them
    // ignoring case, the chart keeps them as written.
    EXPECT_EQ(result.out, "UK,US,EU\r\n,10,\r\n,9,\r\n,,42\r\n8,,\r\n");
}

}  // namespace
}  // namespace kestu::test
