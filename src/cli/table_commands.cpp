// The table and chart commands: a conversion over a range, and the size chart of a category.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <cstdio>
#include <string>
#include <vector>

#include "cli/cli_output.h"
#include "cli/cli_session.h"
#include "cli/commands.h"
#include "cli/json_output.h"
#include "database/category_sheet.h"
#include "database/text_operations.h"
#include "database/windows1252.h"
#include "tables/conversion_table.h"
#include "tables/size_chart.h"

namespace kestu {
namespace {

std::string RangeError(const TableRangeReading& reading, const CliOptions& options) {
    switch (reading.problem) {
        case TableProblem::BadNumber: {
            const char* name = reading.field == TableField::Start ? "start"
                               : reading.field == TableField::End ? "end"
                               : reading.field == TableField::Step ? "step"
                                                                   : "count";
            const std::string* typed = reading.field == TableField::Start ? &*options.start
                                       : reading.field == TableField::End ? &*options.end
                                       : reading.field == TableField::Step ? &*options.step
                                                                           : &*options.count;
            return std::string("--") + name + " takes " +
                   (reading.field == TableField::Count ? "a whole number" : "a number") + ", not '" + *typed + "'";
        }
        case TableProblem::NoStep: return "the step (or the count) must not be zero";
        case TableProblem::WrongWay: return "the step leads away from --end";
        case TableProblem::TooManyRows:
            return "a table holds at most " + std::to_string(maxTableRows) + " rows";
        case TableProblem::NotNumeric: return "named values make size charts: use 'tovix-cli chart CATEGORY'";
        case TableProblem::None: break;
    }
    return {};
}

void PrintCells(const std::vector<std::vector<std::string>>& cells, bool csv) {
    const std::string text = csv ? WriteCsv(cells) : WriteTabSeparated(cells);
    std::fwrite(text.data(), 1, text.size(), stdout);
}

}  // namespace

int RunTable(const CliOptions& options) {
    const std::string& from = options.arguments[0];
    const std::string& to = options.arguments[1];
    CliSession session(options);
    UnitPair pair;
    PairLookup lookup = PairLookup::Found;
    if (!session.LoadAndFindPair(from, to, pair, lookup)) return exitDatabase;
    if (lookup != PairLookup::Found || pair.to == nullptr) {
        PrintError(CliSession::PairError(lookup == PairLookup::Found ? PairLookup::UnknownTo : lookup, pair, from, to));
        return exitUsage;
    }
    const TableRangeReading reading =
        ReadTableRange(*options.start, *options.end, options.step.value_or(""), options.count.value_or(""), session.format);
    TableProblem problem = reading.problem;
    ConversionTable table;
    if (problem == TableProblem::None) {
        table = ComputeTable(session.converter, *pair.from, *pair.to, reading.range);
        problem = table.problem;
    }
    if (problem != TableProblem::None) {
        TableRangeReading shown = reading;
        shown.problem = problem;
        PrintError(RangeError(shown, options));
        return exitUsage;
    }
    for (const TableRow& row : table.rows)
        if (!row.to) return exitFailure;
    if (options.json) {
        const std::vector<std::vector<std::string>> cells = TableCells(table, session.format);
        JsonWriter json;
        json.BeginObject();
        WriteJsonPair(json, pair.category->name, *pair.from, *pair.to);
        json.Key("rows").BeginArray();
        for (std::size_t i = 0; i < table.rows.size(); ++i) {
            json.BeginObject();
            json.Key("from").Number(table.rows[i].from);
            json.Key("to").Number(*table.rows[i].to);
            json.Key("fromText").String(cells[i + 1][0]);
            json.Key("toText").String(cells[i + 1][1]);
            json.EndObject();
        }
        json.EndArray();
        json.EndObject();
        PrintJsonLine(json);
        return exitSuccess;
    }
    PrintCells(TableCells(table, options.csv ? PlainNumberOptions(session.format) : session.format), options.csv);
    return exitSuccess;
}

int RunChart(const CliOptions& options) {
    const std::string& name = options.arguments[0];
    CliSession session(options);
    if (!session.LoadDatabase()) return exitDatabase;
    const CategoryPage* category = nullptr;
    for (const auto& page : session.Sheet().pages)
        if (UpperCase(page->name) == UpperCase(name)) category = page.get();
    if (category == nullptr) {
        PrintError("no category is named '" + name + "'");
        return exitUsage;
    }
    const SizeChart chart = BuildSizeChart(*category);
    if (chart.rows.empty()) {
        PrintError("'" + category->name + "' holds no sizes: use 'tovix-cli table FROM TO'");
        return exitUsage;
    }
    const std::vector<std::vector<std::string>> cells = ChartCells(chart);
    if (options.json) {
        JsonWriter json;
        json.BeginObject();
        json.Key("category").String(category->name);
        json.Key("columns").Strings(chart.columns);
        json.Key("rows").BeginArray();
        for (const SizeChartRow& row : chart.rows) {
            json.BeginObject();
            json.Key("key").String(row.key);
            if (chart.grouped) json.Key("group").String(row.group);
            json.Key("sizes").BeginArray();
            for (const auto& cell : row.cells) {
                std::vector<std::string> names;
                for (const Unit* unit : cell) names.push_back(TrimText(unit->GetName(0, true)).value_or(""));
                json.Strings(names);
            }
            json.EndArray();
            json.EndObject();
        }
        json.EndArray();
        json.EndObject();
        PrintJsonLine(json);
        return exitSuccess;
    }
    PrintCells(cells, options.csv);
    return exitSuccess;
}

}  // namespace kestu
