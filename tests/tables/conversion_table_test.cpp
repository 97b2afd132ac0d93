// Conversion tables: their ranges, their numbers against published values, and their CSV.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tables/conversion_table.h"

#include "conversion_fixture.h"

namespace kestu::test {
namespace {

class TableTest : public ConversionTest {};

TEST_F(TableTest, RangesStepOrCountAndRefuseWhatMakesNoTable) {
    struct Case {
        const char* start;
        const char* end;
        const char* step;
        const char* count;
        TableProblem problem;
        TableField field;
        std::size_t rows;
    };
    const Case cases[] = {
        {"-40", "100", "10", "", TableProblem::None, TableField::None, 15},
        {"0", "0.3", "0.1", "", TableProblem::None, TableField::None, 4},  // 0.1 * 3 lies above 0.3
        {"100", "-40", "-20", "", TableProblem::None, TableField::None, 8},
        {"0", "12", "0.0625", "", TableProblem::None, TableField::None, 193},
        {"5", "5", "", "1", TableProblem::None, TableField::None, 1},
        {"0", "1", "", "11", TableProblem::None, TableField::None, 11},
        {"0", "1", "0.5", "3", TableProblem::None, TableField::None, 3},  // the count wins
        {"0", "9999", "1", "", TableProblem::None, TableField::None, 10000},
        {"0", "10000", "1", "", TableProblem::TooManyRows, TableField::Step, 0},
        {"0", "1", "", "10001", TableProblem::TooManyRows, TableField::Count, 0},
        {"0", "1", "1e-300", "", TableProblem::TooManyRows, TableField::Step, 0},
        {"0", "10", "-1", "", TableProblem::WrongWay, TableField::Step, 0},
        {"0", "10", "0", "", TableProblem::NoStep, TableField::Step, 0},
        {"0", "10", "", "0", TableProblem::NoStep, TableField::Count, 0},
        {"0", "10", "", "2.5", TableProblem::BadNumber, TableField::Count, 0},
        {"x", "10", "1", "", TableProblem::BadNumber, TableField::Start, 0},
        {"0", "", "1", "", TableProblem::BadNumber, TableField::End, 0},
        {"0", "1e999", "1", "", TableProblem::BadNumber, TableField::End, 0},
        {"0", "10", "1 m", "", TableProblem::BadNumber, TableField::Step, 0},
    };
    for (const Case& c : cases) {
        const TableRangeReading reading = ReadTableRange(c.start, c.end, c.step, c.count, options);
        EXPECT_EQ(reading.problem, c.problem) << c.start << " " << c.end << " " << c.step << " " << c.count;
        EXPECT_EQ(reading.field, c.field) << c.start << " " << c.end << " " << c.step << " " << c.count;
        if (c.problem != TableProblem::None) continue;
        std::vector<double> values;
        EXPECT_EQ(RangeValues(reading.range, values), TableProblem::None);
        EXPECT_EQ(values.size(), c.rows) << c.start << " " << c.end << " " << c.step;
        EXPECT_DOUBLE_EQ(values.front(), reading.range.start);
    }
}

TEST_F(TableTest, NumbersAgreeWithPublishedValues) {
    // NIST SP 811: t/°F = 1.8 t/°C + 32, and the inch is 25.4 mm exactly.
    TableRange celsiusRange{-40.0, 100.0, 10.0, 0};
    const ConversionTable table = ComputeTable(converter, *celsius, *fahrenheit, celsiusRange);
    ASSERT_EQ(table.problem, TableProblem::None);
    ASSERT_EQ(table.rows.size(), 15u);
    for (const TableRow& row : table.rows) {
        ASSERT_TRUE(row.to);
        EXPECT_NEAR(*row.to, row.from * 1.8 + 32.0, 1e-9) << row.from;
    }
    const std::vector<std::vector<std::string>> cells = TableCells(table, options);
    EXPECT_EQ(cells[0], (std::vector<std::string>{"celsius (°C)", "fahrenheit (°F)"}));
    EXPECT_EQ(cells[1], (std::vector<std::string>{"-40", "-40"}));
    EXPECT_EQ(cells[15], (std::vector<std::string>{"100", "212"}));

    TableRange sixteenths{0.0625, 12.0, 0.0625, 0};
    const ConversionTable inches = ComputeTable(converter, *inch, *metre, sixteenths);
    ASSERT_EQ(inches.rows.size(), 192u);
    for (const TableRow& row : inches.rows) EXPECT_NEAR(*row.to, row.from * 0.0254, 1e-15) << row.from;
    // Formatted as the Answers box formats: decimals grouped by threes.
    EXPECT_EQ(TableCells(inches, options)[192][1], "0.304 8");
    // Named values make charts, not tables.
    EXPECT_EQ(ComputeTable(converter, *size8, *size10, sixteenths).problem, TableProblem::NotNumeric);
    EXPECT_TRUE(Messages().empty());
}

TEST_F(TableTest, CsvIsRfc4180AndReadsBackAsItWasWritten) {
    options.decimalPoint = ",";
    options.thousandsSeparator = ".";
    TableRange range{1000.0, 3000.0, 1000.0, 0};
    const ConversionTable table = ComputeTable(converter, *mile, *metre, range);
    // The display groups digits with the locale's marks; files do not.
    EXPECT_EQ(TableCells(table, options)[1][1], "1.609.344");
    const std::vector<std::vector<std::string>> plain = TableCells(table, PlainNumberOptions(options));
    EXPECT_EQ(plain[1], (std::vector<std::string>{"1000", "1609344"}));
    EXPECT_EQ(WriteCsv(plain), "mile,metre (m)\r\n1000,1609344\r\n2000,3218688\r\n3000,4828032\r\n");

    const std::vector<std::vector<std::string>> awkward = {
        {"a, b", "say \"hi\""}, {"two\r\nlines", ""}, {"", "plain"}};
    const std::string csv = WriteCsv(awkward);
    EXPECT_EQ(csv, "\"a, b\",\"say \"\"hi\"\"\"\r\n\"two\r\nlines\",\r\n,plain\r\n");
    EXPECT_EQ(ReadCsv(csv), awkward);
    EXPECT_EQ(ReadCsv(WriteCsv(plain)), plain);
    for (const char* broken : {"\"open", "a\"b,c", "\"a\"b"}) EXPECT_FALSE(ReadCsv(broken)) << broken;
    EXPECT_EQ(WriteTabSeparated({{"a\tb", "c"}, {"1", "2"}}), "a b\tc\n1\t2\n");
}

}  // namespace
}  // namespace kestu::test
