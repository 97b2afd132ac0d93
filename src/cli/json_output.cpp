// The objects of tovix-cli's --json answers and the error object of a failed run.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/json_output.h"

#include <cstdio>

#include "cli/cli_output.h"
#include "database/category_page.h"

namespace kestu {

namespace {

struct JsonRun {
    bool enabled = false;
    bool answered = false;
    std::string errors;
};

JsonRun& Run() {
    static JsonRun run;
    return run;
}

}  // namespace

void EnableJsonOutput() { Run().enabled = true; }

bool JsonOutputEnabled() { return Run().enabled; }

void RecordJsonError(std::string_view message) {
    JsonRun& run = Run();
    if (!run.enabled) return;
    if (!run.errors.empty()) run.errors += '\n';
    run.errors.append(message);
}

std::string TakeJsonErrors() {
    std::string errors;
    errors.swap(Run().errors);
    return errors;
}

void PrintJsonLine(const JsonWriter& json) {
    const std::string& text = json.Text();
    std::fwrite(text.data(), 1, text.size(), stdout);
    std::fputc('\n', stdout);
    Run().answered = true;
}

void MarkJsonAnswered() { Run().answered = true; }

void FinishJsonRun(int status) {
    JsonRun& run = Run();
    if (!run.enabled || run.answered || status == 0) return;
    JsonWriter json;
    json.BeginObject().Key("error").BeginObject();
    json.Key("message").String(TakeJsonErrors());
    json.Key("status").Integer(status);
    json.EndObject().EndObject();
    PrintJsonLine(json);
    FlushOutput();
}

void WriteJsonRates(JsonWriter& json, const RateTable& rates) {
    json.Key("rates").BeginObject();
    json.Key("date").String(rates.date);
    json.Key("source").String(rates.source);
    json.EndObject();
}

std::vector<std::string> ListPieces(std::string_view list) {
    std::vector<std::string> pieces;
    if (list.empty()) return pieces;
    for (;;) {
        const std::size_t bar = list.find('|');
        pieces.emplace_back(list.substr(0, bar));
        if (bar == std::string_view::npos) break;
        list.remove_prefix(bar + 1);
    }
    return pieces;
}

std::vector<std::string> AnswerLines(std::string_view text) {
    std::vector<std::string> lines;
    for (;;) {
        const std::size_t newline = text.find('\n');
        std::string_view line = text.substr(0, newline);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        lines.emplace_back(line);
        if (newline == std::string_view::npos) break;
        text.remove_prefix(newline + 1);
    }
    return lines;
}

void WriteJsonPair(JsonWriter& json, const std::string& category, const Unit& from, const Unit& to) {
    json.Key("category").String(category);
    json.Key("from");
    WriteJsonUnit(json, from);
    json.Key("to");
    WriteJsonUnit(json, to);
}

void WriteJsonUnit(JsonWriter& json, const Unit& unit) {
    json.BeginObject();
    json.Key("name").String(unit.GetName(0, false));
    json.Key("names").Strings(ListPieces(unit.names));
    json.Key("abbreviations").Strings(ListPieces(unit.abbreviations));
    json.Key("numeric").Bool(unit.numeric != 0);
    json.EndObject();
}

void WriteJsonConversion(JsonWriter& json, const JsonConversion& conversion) {
    const CategoryPage* category = conversion.category != nullptr ? conversion.category : conversion.from->category;
    if (category != nullptr) json.Key("category").String(category->name);
    json.Key("from");
    WriteJsonUnit(json, *conversion.from);
    json.Key("to");
    if (conversion.to != nullptr) {
        WriteJsonUnit(json, *conversion.to);
    } else {
        json.BeginObject().Key("group").String(conversion.group).EndObject();
    }
    if (conversion.input) json.Key("input").String(*conversion.input);
    json.Key("value");
    if (conversion.value) {
        json.Number(*conversion.value);
    } else {
        json.Null();
    }
    // A named value answers by its matching key instead of a number.
    if (conversion.from->numeric == 0) json.Key("key").String(conversion.from->factor);
    json.Key("answer").Strings(AnswerLines(conversion.answer));
    if (conversion.rates != nullptr) WriteJsonRates(json, *conversion.rates);
    if (!conversion.parts.empty()) {
        json.Key("parts").BeginArray();
        for (const JsonAnswerPart& part : conversion.parts) {
            json.BeginObject();
            json.Key("unit").String(part.unit);
            json.Key("value").Number(part.value);
            json.Key("text").String(part.text);
            json.EndObject();
        }
        json.EndArray();
    }
    if (conversion.fraction) WriteJsonFraction(json, *conversion.fraction);
    if (conversion.reciprocal) json.Key("reciprocal").Bool(true);
}

void WriteJsonFraction(JsonWriter& json, const FractionAnswer& fraction) {
    // Whole and numerator both carry the sign: whole + numerator/denominator is the value shown.
    json.Key("fraction").BeginObject();
    json.Key("whole").Number(fraction.fraction.whole);
    json.Key("numerator").Integer(fraction.fraction.numerator);
    json.Key("denominator").Integer(fraction.fraction.denominator);
    json.Key("error").Number(fraction.error);
    json.Key("errorUnit").String(fraction.errorUnit);
    json.EndObject();
}

}  // namespace kestu
