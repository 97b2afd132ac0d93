// The rates commands of tovix-cli: rates update and rates show.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <charconv>
#include <cstdio>

#include "cli/cli_output.h"
#include "cli/commands.h"
#include "cli/json_output.h"
#include "database/file_locations.h"
#include "database/file_operations.h"
#include "platform/string_table.h"
#include "rates/currency_table.h"
#include "rates/rates_file.h"
#include "rates/rates_update.h"

namespace kestu {
namespace {

constexpr int notUpdatedString = 457;

}  // namespace

int RunRatesUpdate(const CliOptions& options) {
    UpdateRequest request;
    if (options.source) request.source = *options.source;
    request.ratesPath = RatesFilePath(ProcessFileEnvironment());
    request.today = TodayUtc();
    LocalFileOperations files;
    const UpdateOutcome outcome = UpdateRates(request, files);
    switch (outcome.status) {
        case UpdateStatus::Updated:
            if (options.json) {
                JsonWriter json;
                json.BeginObject();
                json.Key("date").String(outcome.table.date);
                json.Key("source").String(outcome.table.source);
                json.Key("count").Integer(static_cast<long long>(outcome.table.rates.size()));
                json.Key("answer").Strings({UpdatedRatesText(outcome.table)});
                json.EndObject();
                PrintJsonLine(json);
                return exitSuccess;
            }
            PrintLines(UpdatedRatesText(outcome.table));
            return exitSuccess;
        case UpdateStatus::Refused:
            PrintError(outcome.message);
            return exitUsage;
        case UpdateStatus::Failed:
            if (outcome.writeFailed) {
                PrintError(outcome.message);
                return exitDatabase;
            }
            break;
        case UpdateStatus::Cancelled:
            break;
    }
    PrintError(FillFirst(StringText(notUpdatedString), "%1", outcome.message));
    return exitDatabase;
}

int RunRatesShow(const CliOptions& options) {
    const FileEnvironment environment = ProcessFileEnvironment();
    LocalFileOperations files;
    const RatesFileReading reading = ReadRatesFile(files, RatesFilePath(environment));
    if (reading.missing) {
        PrintError("there are no currency rates yet: run 'tovix-cli rates update' to download them");
        return exitDatabase;
    }
    if (!reading.table) {
        PrintError(reading.error);
        return exitDatabase;
    }
    const RateTable& table = *reading.table;
    const CurrencyTable currencies = LoadCurrencyTable(environment, files);
    if (options.json) {
        // One answer: the rates' date and source, and each rate as a number.
        JsonWriter json;
        json.BeginObject();
        json.Key("date").String(table.date);
        json.Key("source").String(table.source);
        json.Key("rates").BeginArray();
        for (const CurrencyRate& rate : table.rates) {
            const auto known = currencies.find(rate.code);
            json.BeginObject();
            json.Key("code").String(rate.code);
            json.Key("perEuro").Number(rate.perEuro);
            json.Key("name").String(known != currencies.end() ? known->second.name : rate.code);
            json.EndObject();
        }
        json.EndArray().EndObject();
        PrintJsonLine(json);
        if (const std::string age = AgeNote(table, TodayUtc()); !age.empty()) PrintError(age);
        return exitSuccess;
    }
    std::string text = "date\t" + table.date + "\nsource\t" + table.source + "\n";
    for (const CurrencyRate& rate : table.rates) {
        // The shortest text that reads back as the stored rate.
        char number[32];
        *std::to_chars(number, number + sizeof number - 1, rate.perEuro).ptr = '\0';
        const auto known = currencies.find(rate.code);
        text += rate.code + "\t" + number + "\t" + (known != currencies.end() ? known->second.name : rate.code) + "\n";
    }
    std::fwrite(text.data(), 1, text.size(), stdout);
    if (const std::string age = AgeNote(table, TodayUtc()); !age.empty()) PrintError(age);
    return exitSuccess;
}

}  // namespace kestu
