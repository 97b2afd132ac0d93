// The commands that list units: list, find and units --tsv.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "cli/cli_output.h"
#include "cli/cli_session.h"
#include "cli/commands.h"
#include "cli/json_output.h"
#include "conversion/show_all_listing.h"
#include "database/category_page.h"
#include "database/windows1252.h"
#include "kestu_version.h"

namespace kestu {

namespace {

// True when a "|" piece of `list` holds `upperText` after upper-casing.
bool AnyPieceContains(std::string_view list, const std::string& upperText) {
    std::size_t start = 0;
    for (;;) {
        const std::size_t bar = list.find('|', start);
        const std::string_view piece = list.substr(start, bar == std::string_view::npos ? bar : bar - start);
        if (UpperCase(piece).find(upperText) != std::string::npos) return true;
        if (bar == std::string_view::npos) return false;
        start = bar + 1;
    }
}

void Write(const std::string& text) { std::fwrite(text.data(), 1, text.size(), stdout); }

// The line of `units --json` for one unit: every field, the factor's value
// as a number (null for a named value and for a factor that fails, which
// then carries its error).
std::string UnitJsonLine(const Unit& unit, const std::optional<double>& value, const std::string& error) {
    JsonWriter json;
    json.BeginObject();
    json.Key("category").String(unit.category != nullptr ? unit.category->name : std::string());
    json.Key("name").String(unit.GetName(0, false));
    json.Key("names").Strings(ListPieces(unit.names));
    json.Key("abbreviations").Strings(ListPieces(unit.abbreviations));
    json.Key("systems").Strings(ListPieces(unit.systems));
    json.Key("numeric").Bool(unit.numeric != 0);
    json.Key("base").Bool(unit.isBase != 0);
    json.Key("infrequentPrefix").Bool(unit.infrequentPrefix != 0);
    json.Key("useExpressions").Bool(unit.useExpressions != 0);
    json.Key(unit.numeric != 0 ? "factor" : "key").String(unit.factor);
    json.Key("value");
    if (value) {
        json.Number(*value);
    } else {
        json.Null();
    }
    json.Key("toExpression").String(unit.toExpression);
    json.Key("fromExpression").String(unit.fromExpression);
    if (!error.empty()) json.Key("error").String(error);
    json.EndObject();
    return json.Text() + '\n';
}

}  // namespace

int RunList(const CliOptions& options) {
    CliSession session(options);
    if (!session.LoadDatabase()) return exitDatabase;
    std::vector<CategoryPage*> tabs;
    for (const auto& category : session.Sheet().pages) tabs.push_back(category.get());
    // Written line by line: the listing of a unit with many names can be far
    // larger than the database it comes from.
    ForEachShowAllLine(tabs, version::legalCopyright, [&options](const ShowAllLine& line) {
        if (options.json) {
            // One object per line of the listing; a unit's line names its unit.
            JsonWriter json;
            json.BeginObject().Key("text").String(line.text);
            if (line.unit != nullptr) {
                if (line.unit->category != nullptr) json.Key("category").String(line.unit->category->name);
                json.Key("unit");
                WriteJsonUnit(json, *line.unit);
            }
            json.EndObject();
            Write(json.Text());
        } else {
            Write(line.text);
        }
        std::fputc('\n', stdout);
    });
    return exitSuccess;
}

int RunFind(const CliOptions& options) {
    CliSession session(options);
    if (!session.LoadDatabase()) return exitDatabase;
    const std::string text = UpperCase(options.arguments[0]);
    JsonWriter json;
    json.BeginObject().Key("text").String(options.arguments[0]).Key("units").BeginArray();
    for (const auto& category : session.Sheet().pages) {
        for (const auto& unit : category->units) {
            if (!AnyPieceContains(unit->names, text) && !AnyPieceContains(unit->abbreviations, text))
                continue;
            if (options.json) {
                json.BeginObject().Key("category").String(category->name).Key("unit");
                WriteJsonUnit(json, *unit);
                json.EndObject();
                continue;
            }
            Write(TsvField(category->name) + '\t' + TsvField(unit->names) + '\t' +
                  TsvField(unit->abbreviations) + '\n');
        }
    }
    // One answer, the matches in an array, so that no match is still valid JSON.
    if (options.json) {
        json.EndArray().EndObject();
        PrintJsonLine(json);
    }
    return exitSuccess;
}

int RunUnits(const CliOptions& options) {
    CliSession session(options);
    if (!session.LoadDatabase()) return exitDatabase;
    if (!options.json)
        Write("category\tfirst name\tnames\tabbreviations\tsystems\tnumeric\tbase\tinfrequent prefix\t"
              "use expressions\tfactor text\tfactor value\tto expression\tfrom expression\n");
    bool failed = false;
    for (const auto& category : session.Sheet().pages) {
        for (const auto& unit : category->units) {
            const std::string firstName = unit->GetName(0, false);
            // A named value has no number: its factor is a matching key, not
            // an expression, so it is not evaluated.
            std::string factorValue;
            std::optional<double> number;
            std::string error;
            if (unit->numeric != 0) {
                session.messages.prefix = category->name + ", " + firstName + ": ";
                const int shown = session.messages.count;
                const double value = session.converter.GetFactorValue(*unit);
                if (session.messages.count == shown) {
                    factorValue = ExactNumber(value);
                    number = value;
                } else {
                    failed = true;
                    error = TakeJsonErrors();
                }
            }
            if (options.json) {
                Write(UnitJsonLine(*unit, number, error));
                continue;
            }
            Write(TsvField(category->name) + '\t' + TsvField(firstName) + '\t' + TsvField(unit->names) +
                   '\t' + TsvField(unit->abbreviations) + '\t' + TsvField(unit->systems) + '\t' +
                   std::to_string(unit->numeric) + '\t' + std::to_string(unit->isBase) + '\t' +
                   std::to_string(unit->infrequentPrefix) + '\t' + std::to_string(unit->useExpressions) +
                   '\t' + TsvField(unit->factor) + '\t' + factorValue + '\t' +
                   TsvField(unit->toExpression) + '\t' + TsvField(unit->fromExpression) + '\n');
        }
    }
    // The failures are in the lines themselves; no error object follows.
    if (options.json) MarkJsonAnswered();
    return failed ? exitFailure : exitSuccess;
}

}  // namespace kestu
