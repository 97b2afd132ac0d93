// Tables of one conversion over a range of values, and their text forms.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

//   TableRange range;  ReadTableRange("-40", "100", "10", "", options, range)
//   ConversionTable table = ComputeTable(converter, celsius, fahrenheit, range);
//   WriteTableCsv(table, plainOptions)  -> "degree Celsius (°C),…\r\n-40,-40\r\n…"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "conversion/format_options.h"
#include "conversion/unit_converter.h"
#include "database/unit.h"

namespace kestu {

// The most rows one table holds.
inline constexpr std::size_t maxTableRows = 10000;

// Where a table starts and ends and how it steps: by `step`, or, when
// `count` is set, in `count` equal steps from start to end (both included).
struct TableRange {
    double start = 0.0;
    double end = 0.0;
    double step = 0.0;
    std::size_t count = 0;
};

enum class TableProblem {
    None,
    BadNumber,     // a field does not read as a number
    NoStep,        // neither a step nor a count, a step of zero, or a count of zero
    WrongWay,      // the step leads away from the end
    TooManyRows,   // more than maxTableRows
    NotNumeric,    // a unit of named values: those make size charts instead
};

// Which field a BadNumber is about.
enum class TableField { None, Start, End, Step, Count };

struct TableRangeReading {
    TableProblem problem = TableProblem::None;
    TableField field = TableField::None;
    TableRange range;
};

// Reads the four fields as the Value box reads a number; `step` or
// `count` may be empty (a count wins when both are given). The count must be
// a whole number from 1 to maxTableRows.
TableRangeReading ReadTableRange(std::string_view start, std::string_view end, std::string_view step,
                                 std::string_view count, const FormatOptions& options);

// The values of the range, start first; TooManyRows, NoStep and WrongWay
// as ReadTableRange would report them for a range given in numbers. Row i
// is start + i * step, not a running sum, so that long tables do not drift.
TableProblem RangeValues(const TableRange& range, std::vector<double>& values);

struct TableRow {
    double from = 0.0;
    std::optional<double> to;  // nothing when the To unit's expression failed for this value
};

struct ConversionTable {
    TableProblem problem = TableProblem::None;
    const Unit* from = nullptr;
    const Unit* to = nullptr;
    std::vector<TableRow> rows;
};

// Converts every value of the range from `from` into `to` through the
// converter's BASE, which holds the last row's quantity afterwards. An
// expression that fails shows its message through the converter's messages
// (once per row); that row has no To value.
ConversionTable ComputeTable(UnitConverter& converter, const Unit& from, const Unit& to, const TableRange& range);

// A number as the Answers box shows it in `unit`: the unit's fixed decimals
// when the options use them, else the significant digits.
std::string FormatTableNumber(const Unit& unit, double value, const FormatOptions& options);

// A unit as a column heading: its first name and, when it has one, its
// first abbreviation in parentheses: "degree Celsius (°C)".
std::string UnitHeading(const Unit& unit);

// The table as rows of cells, the headings first, every number formatted
// with `options`; an empty cell where a row has no To value.
std::vector<std::vector<std::string>> TableCells(const ConversionTable& table, const FormatOptions& options);

// Rows of cells as tab-separated text, lines ended by "\n"; tabs and line
// breaks inside a cell become blanks.
std::string WriteTabSeparated(const std::vector<std::vector<std::string>>& cells);
// Rows of cells as CSV by RFC 4180: fields with a comma, a quotation mark
// or a line break quoted, quotation marks doubled, lines ended by "\r\n".
std::string WriteCsv(const std::vector<std::vector<std::string>>& cells);
// The cells of RFC 4180 text; nothing when the text is not well formed
// (a quotation mark inside an unquoted field, an unclosed quoted field).
std::optional<std::vector<std::vector<std::string>>> ReadCsv(std::string_view text);

// Options for files and the clipboard: "." as decimal point and no
// grouping, whatever the display options say.
FormatOptions PlainNumberOptions(const FormatOptions& display);

}  // namespace kestu
