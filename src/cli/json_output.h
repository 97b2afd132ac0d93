// tovix-cli's --json answers: the objects each command prints and the error object.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cli/json_writer.h"
#include "database/category_page.h"
#include "database/unit.h"
#include "quantity/fraction_answer.h"
#include "rates/rate_table.h"

namespace kestu {

// With --json every message the run prints on standard error is also kept,
// so that a command which fails before it answers still leaves one JSON
// object on standard output: {"error":{"message":...,"status":N}}. The
// texts on standard error and the exit status stay what they are without
// --json.
void EnableJsonOutput();
bool JsonOutputEnabled();
// Keeps `message` when --json is on; PrintError and the command line's
// message display call it.
void RecordJsonError(std::string_view message);
// The messages kept since the last call, joined by line feeds, and forgotten.
std::string TakeJsonErrors();
// Prints one JSON value and a line feed on standard output, and notes that
// the command has answered.
void PrintJsonLine(const JsonWriter& json);
// Notes that the command has printed its answer (JSON Lines written by itself).
void MarkJsonAnswered();
// At the end of a run with --json: the error object, when the run failed
// without printing an answer of its own.
void FinishJsonRun(int status);

// One part of a mixed answer ("5 ft 3 in" is 5 of foot and 3 of inch).
struct JsonAnswerPart {
    std::string unit;
    double value = 0.0;
    std::string text;
};

// A conversion's answer in every form: VALUE FROM TO with numeric units,
// and a named value matched with a unit or with a system or group.
struct JsonConversion {
    const Unit* from = nullptr;
    const Unit* to = nullptr;       // null when `group` names the target
    std::string group;
    std::optional<std::string> input;  // the VALUE as given; none for a named value
    std::optional<double> value;       // in TO; none for a named value
    std::string answer;                // as the text output prints it, lines by "\r\n" or "\n"
    std::vector<JsonAnswerPart> parts; // a mixed answer's parts; empty otherwise
    const RateTable* rates = nullptr;  // the rates a currency answer comes from
    std::optional<FractionAnswer> fraction;  // with --fraction: the answer's fraction
    bool reciprocal = false;           // the answer is the reciprocal of VALUE FROM
    const CategoryPage* category = nullptr;  // when not FROM's own (a composed FROM)
};

// "rates":{"date":...,"source":...}, the member a currency answer carries.
void WriteJsonRates(JsonWriter& json, const RateTable& rates);

// The "|" pieces of a names or abbreviations field.
std::vector<std::string> ListPieces(std::string_view list);
// The lines of an answer, split at "\r\n" or "\n".
std::vector<std::string> AnswerLines(std::string_view text);
// {"name":..., "names":[...], "abbreviations":[...], "numeric":bool}
void WriteJsonUnit(JsonWriter& json, const Unit& unit);
// The members "category", "from" and "to" of an answer about a pair of units.
void WriteJsonPair(JsonWriter& json, const std::string& category, const Unit& from, const Unit& to);
// The members of a conversion, written into the object `json` has open.
void WriteJsonConversion(JsonWriter& json, const JsonConversion& conversion);
// "fraction":{"whole","numerator","denominator","error","errorUnit"}.
void WriteJsonFraction(JsonWriter& json, const FractionAnswer& fraction);

}  // namespace kestu
