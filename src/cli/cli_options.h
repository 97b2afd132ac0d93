// The command line of tovix-cli: its subcommands, options and exit statuses.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "conversion/fraction_format.h"
#include "quantity/measurement_region.h"

namespace kestu {

// What tovix-cli returns to its caller.
enum ExitStatus : int {
    exitSuccess = 0,
    exitFailure = 1,   // a conversion or evaluation failed
    exitUsage = 2,     // bad arguments, or a unit that is not in the database
    exitDatabase = 3,  // a file or download could not be read or written
};

enum class CliCommand { Convert, Eval, Factor, List, Find, Units, Batch, DbBuild, DbDump, RatesUpdate, RatesShow,
                             Table, Chart, Help, Version };

struct CliOptions {
    CliCommand command = CliCommand::Convert;
    // The arguments after the subcommand's own words, in order.
    std::vector<std::string> arguments;

    std::optional<std::string> databasePath;  // --database
    std::optional<std::string> category;      // --category: every lookup in this category only
    std::optional<std::string> userPath;      // --user; empty for "--user none"
    std::optional<std::string> settingsPath;  // --settings
    std::optional<int> digits;                // --digits, 2 to 50
    std::optional<MeasurementRegion> region;  // --region us|uk|metric; else KESTU_REGION
    bool noAbbreviations = false;
    bool noAlternatives = false;
    bool noGrouping = false;
    bool tsv = false;                         // units --tsv
    bool json = false;                        // --json: answers and errors as JSON
    std::optional<std::string> input;         // eval --input
    bool noRates = false;                     // --rates none: no Currency category
    std::optional<std::string> source;        // rates update --source
    std::optional<FractionChoice> fraction;   // --fraction N|cook: answers rounded to fractions
    // table --start, --end, --step, --count, as typed.
    std::optional<std::string> start;
    std::optional<std::string> end;
    std::optional<std::string> step;
    std::optional<std::string> count;
    bool csv = false;                         // table and chart --csv
};

// True when the arguments ask for --json before any "--", whether or not
// they make a valid command line: a usage error is then answered in JSON too.
bool AsksForJson(const std::vector<std::string>& arguments);

// Fills `options` from the arguments after the program name. False with
// `error` set when they do not make a valid command line.
bool ParseCommandLine(const std::vector<std::string>& arguments, CliOptions& options,
                      std::string& error);

// The text --help prints.
const char* UsageText();

}  // namespace kestu
