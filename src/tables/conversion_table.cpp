// Computes conversion tables over a range and writes them as tab-separated text and CSV.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tables/conversion_table.h"

#include <cmath>

#include "conversion/input_number.h"
#include "database/text_operations.h"

namespace kestu {
namespace {

// A step may fall short of the end by rounding: 0.1 * 3 is a hair above
// 0.3. Values within this share of a step of the end still count.
constexpr double endTolerance = 1e-9;

std::optional<double> ReadField(std::string_view text, const FormatOptions& options) {
    if (!TrimText(text)) return std::nullopt;
    const InputNumber number = ReadInputNumber(text, options);
    if (!number.complete || !std::isfinite(number.value)) return std::nullopt;
    return number.value;
}

std::string FirstAbbreviation(const Unit& unit) {
    for (const std::string& piece : SplitList(unit.abbreviations)) {
        std::string shown;
        for (char c : piece)
            if (c != '@') shown += c;
        if (std::optional<std::string> trimmed = TrimText(shown)) return *trimmed;
    }
    return {};
}

}  // namespace

TableRangeReading ReadTableRange(std::string_view start, std::string_view end, std::string_view step,
                                 std::string_view count, const FormatOptions& options) {
    TableRangeReading reading;
    const auto fail = [&](TableProblem problem, TableField field) {
        reading.problem = problem;
        reading.field = field;
        return reading;
    };
    const std::optional<double> first = ReadField(start, options);
    if (!first) return fail(TableProblem::BadNumber, TableField::Start);
    const std::optional<double> last = ReadField(end, options);
    if (!last) return fail(TableProblem::BadNumber, TableField::End);
    reading.range.start = *first;
    reading.range.end = *last;
    if (TrimText(count)) {
        const std::optional<double> rows = ReadField(count, options);
        if (!rows || *rows != std::floor(*rows) || *rows < 0) return fail(TableProblem::BadNumber, TableField::Count);
        if (*rows < 1) return fail(TableProblem::NoStep, TableField::Count);
        if (*rows > static_cast<double>(maxTableRows)) return fail(TableProblem::TooManyRows, TableField::Count);
        reading.range.count = static_cast<std::size_t>(*rows);
    } else if (TrimText(step)) {
        const std::optional<double> by = ReadField(step, options);
        if (!by) return fail(TableProblem::BadNumber, TableField::Step);
        reading.range.step = *by;
    }
    std::vector<double> values;
    const TableProblem problem = RangeValues(reading.range, values);
    if (problem != TableProblem::None)
        return fail(problem, reading.range.count != 0 ? TableField::Count : TableField::Step);
    return reading;
}

TableProblem RangeValues(const TableRange& range, std::vector<double>& values) {
    values.clear();
    double step = range.step;
    std::size_t rows = 0;
    if (range.count != 0) {
        if (range.count > maxTableRows) return TableProblem::TooManyRows;
        rows = range.count;
        step = rows > 1 ? (range.end - range.start) / static_cast<double>(rows - 1) : 0.0;
    } else {
        if (step == 0.0 || !std::isfinite(step)) {
            if (range.start != range.end || !std::isfinite(step)) return TableProblem::NoStep;
            step = 1.0;  // one row: the start, which is the end
        }
        const double span = (range.end - range.start) / step;
        if (span < -endTolerance) return TableProblem::WrongWay;
        if (!std::isfinite(span) || span + 1 > static_cast<double>(maxTableRows)) return TableProblem::TooManyRows;
        rows = static_cast<std::size_t>(std::floor(span + endTolerance)) + 1;
    }
    values.reserve(rows);
    for (std::size_t i = 0; i < rows; ++i) {
        // The last row of a counted table is the end itself.
        const bool last = range.count != 0 && i + 1 == rows && rows > 1;
        values.push_back(last ? range.end : range.start + static_cast<double>(i) * step);
    }
    return TableProblem::None;
}

ConversionTable ComputeTable(UnitConverter& converter, const Unit& from, const Unit& to, const TableRange& range) {
    ConversionTable table;
    table.from = &from;
    table.to = &to;
    if (from.numeric == 0 || to.numeric == 0) {
        table.problem = TableProblem::NotNumeric;
        return table;
    }
    std::vector<double> values;
    table.problem = RangeValues(range, values);
    if (table.problem != TableProblem::None) return table;
    table.rows.reserve(values.size());
    for (double value : values) {
        TableRow row{value, std::nullopt};
        if (converter.SetInputValue(from, value)) row.to = converter.GetValueInUnit(to);
        table.rows.push_back(row);
    }
    return table;
}

std::string UnitHeading(const Unit& unit) {
    std::string heading = TrimText(unit.GetName(0, true)).value_or(unit.GetName(0, false));
    const std::string abbreviation = FirstAbbreviation(unit);
    if (!abbreviation.empty()) heading += " (" + abbreviation + ")";
    return heading;
}

std::vector<std::vector<std::string>> TableCells(const ConversionTable& table, const FormatOptions& options) {
    std::vector<std::vector<std::string>> cells;
    if (table.from == nullptr || table.to == nullptr) return cells;
    cells.reserve(table.rows.size() + 1);
    cells.push_back({UnitHeading(*table.from), UnitHeading(*table.to)});
    for (const TableRow& row : table.rows)
        cells.push_back({FormatUnitValue(*table.from, row.from, options),
                         row.to ? FormatUnitValue(*table.to, *row.to, options) : std::string()});
    return cells;
}

std::string WriteTabSeparated(const std::vector<std::vector<std::string>>& cells) {
    std::string text;
    for (const auto& row : cells) {
        for (std::size_t i = 0; i < row.size(); ++i) {
            if (i > 0) text += '\t';
            for (char c : row[i]) text += c == '\t' || c == '\n' || c == '\r' ? ' ' : c;
        }
        text += '\n';
    }
    return text;
}

std::string WriteCsv(const std::vector<std::vector<std::string>>& cells) {
    std::string text;
    for (const auto& row : cells) {
        for (std::size_t i = 0; i < row.size(); ++i) {
            if (i > 0) text += ',';
            const std::string& field = row[i];
            if (field.find_first_of(",\"\r\n") == std::string::npos) {
                text += field;
                continue;
            }
            text += '"';
            for (char c : field) {
                if (c == '"') text += '"';
                text += c;
            }
            text += '"';
        }
        text += "\r\n";
    }
    return text;
}

// file   -> record { CRLF record } [CRLF]
// record -> field { "," field }
// field  -> '"' { char | '""' } '"' | { char other than , " CR LF }
std::optional<std::vector<std::vector<std::string>>> ReadCsv(std::string_view text) {
    std::vector<std::vector<std::string>> rows;
    std::vector<std::string> row;
    std::string field;
    std::size_t i = 0;
    bool fieldStarted = false;
    const auto endField = [&] {
        row.push_back(std::move(field));
        field.clear();
        fieldStarted = false;
    };
    while (i < text.size()) {
        const char c = text[i];
        if (c == '"' && !fieldStarted) {
            ++i;
            while (true) {
                if (i >= text.size()) return std::nullopt;
                if (text[i] == '"') {
                    if (i + 1 < text.size() && text[i + 1] == '"') {
                        field += '"';
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                field += text[i++];
            }
            fieldStarted = true;
            if (i < text.size() && text[i] != ',' && text[i] != '\r' && text[i] != '\n') return std::nullopt;
            continue;
        }
        if (c == '"') return std::nullopt;
        if (c == ',') {
            endField();
            ++i;
            continue;
        }
        if (c == '\r' || c == '\n') {
            endField();
            rows.push_back(std::move(row));
            row.clear();
            i += c == '\r' && i + 1 < text.size() && text[i + 1] == '\n' ? std::size_t{2} : std::size_t{1};
            continue;
        }
        field += c;
        fieldStarted = true;
        ++i;
    }
    if (fieldStarted || !row.empty()) {
        endField();
        rows.push_back(std::move(row));
    }
    return rows;
}

FormatOptions PlainNumberOptions(const FormatOptions& display) {
    FormatOptions plain = display;
    plain.useThousandsSeparators = 0;
    plain.useDecimalSeparators = 0;
    plain.decimalPoint = ".";
    plain.thousandsSeparator = ",";
    return plain;
}

}  // namespace kestu
