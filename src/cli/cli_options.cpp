// Parsing the command line of tovix-cli.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/cli_options.h"

#include <charconv>
#include <cstddef>
#include <string_view>

#include "conversion/input_number.h"

namespace kestu {

namespace {

struct CommandWord {
    const char* word;
    CliCommand command;
    std::size_t minimumArguments;
    std::size_t maximumArguments;
};

constexpr CommandWord commandWords[] = {
    {"eval", CliCommand::Eval, 1, 1},
    {"factor", CliCommand::Factor, 2, 2},
    {"list", CliCommand::List, 0, 0},
    {"find", CliCommand::Find, 1, 1},
    {"units", CliCommand::Units, 0, 0},
    {"batch", CliCommand::Batch, 0, 2},
    {"table", CliCommand::Table, 2, 2},
    {"chart", CliCommand::Chart, 1, 1},
};

// An argument that starts with "-" and a digit, a point or a fraction
// character is a negative number, not an option, so "tovix-cli -40 C F" and
// "tovix-cli -½ in mm" need no "--".
bool LooksLikeNumber(std::string_view argument) {
    return argument.size() > 1 && argument[0] == '-' &&
           ((argument[1] >= '0' && argument[1] <= '9') || argument[1] == '.' ||
            ReadQuantityNumber(argument, FormatOptions{}).length > 1);
}

bool ReadDigits(std::string_view text, int& digits) {
    const char* last = text.data() + text.size();
    auto [end, error] = std::from_chars(text.data(), last, digits);
    return error == std::errc() && end == last && digits >= 2 && digits <= 50;
}

// The options that take a value, attached after "=" or as the next argument.
bool TakesValue(const std::string& name) {
    return name == "database" || name == "category" || name == "user" || name == "settings" || name == "digits" ||
           name == "input" || name == "rates" || name == "source" || name == "fraction" || name == "region" ||
           name == "start" || name == "end" || name == "step" || name == "count";
}

// Applies an option that takes a value; false, with the error, when the
// value is refused.
bool ApplyValueOption(const std::string& name, const std::string& value, CliOptions& options, std::string& error) {
    if (name == "database") {
        options.databasePath = value;
    } else if (name == "category") {
        options.category = value;
    } else if (name == "user") {
        options.userPath = value == "none" ? std::string() : value;
    } else if (name == "settings") {
        options.settingsPath = value;
    } else if (name == "digits") {
        int digits = 0;
        if (!ReadDigits(value, digits)) {
            error = "--digits takes a whole number from 2 to 50, not '" + value + "'";
            return false;
        }
        options.digits = digits;
    } else if (name == "region") {
        options.region = ParseRegion(value);
        if (!options.region) {
            error = "--region takes us, uk or metric, not '" + value + "'";
            return false;
        }
    } else if (name == "input") {
        options.input = value;
    } else if (name == "rates") {
        if (value != "none") {
            error = "--rates takes 'none', not '" + value + "'";
            return false;
        }
        options.noRates = true;
    } else if (name == "source") {
        options.source = value;
    } else if (name == "fraction") {
        options.fraction = ReadFractionChoice(value);
        if (!options.fraction) {
            error = "--fraction takes 2, 4, 8, 16, 32, 64, 128 or cook, not '" + value + "'";
            return false;
        }
    } else if (name == "start") {
        options.start = value;
    } else if (name == "end") {
        options.end = value;
    } else if (name == "step") {
        options.step = value;
    } else if (name == "count") {
        options.count = value;
    }
    return true;
}

// Applies an option without a value; false when there is no such option.
bool ApplyFlag(const std::string& name, CliOptions& options, bool& version) {
    if (name == "version") {
        version = true;
    } else if (name == "csv") {
        options.csv = true;
    } else if (name == "no-abbreviations") {
        options.noAbbreviations = true;
    } else if (name == "no-alternatives") {
        options.noAlternatives = true;
    } else if (name == "no-grouping") {
        options.noGrouping = true;
    } else if (name == "tsv") {
        options.tsv = true;
    } else if (name == "json") {
        options.json = true;
    } else {
        return false;
    }
    return true;
}

// The arguments once the options are taken out of them.
struct ReadArguments {
    std::vector<std::string> positional;
    // A subcommand word counts only before "--": after it every argument is
    // a value or a unit name, whatever it spells.
    std::size_t positionalBeforeEnd = 0;
    bool help = false;
    bool version = false;
};

// Reads the long option at arguments[i], with its value when it takes one
// (which may be the next argument, and then i moves past it).
bool ReadLongOption(const std::vector<std::string>& arguments, std::size_t& i, CliOptions& options,
                    ReadArguments& read, std::string& error) {
    const std::string& argument = arguments[i];
    std::string name = argument.substr(2);
    std::optional<std::string> attached;
    if (std::size_t equals = name.find('='); equals != std::string::npos) {
        attached = name.substr(equals + 1);
        name.erase(equals);
    }
    if (!TakesValue(name)) {
        if (attached) {
            error = "option '--" + name + "' takes no value";
            return false;
        }
        if (!ApplyFlag(name, options, read.version)) {
            error = "unknown option '" + argument + "'";
            return false;
        }
        return true;
    }
    std::string value;
    if (attached) {
        value = *attached;
    } else if (i + 1 < arguments.size()) {
        value = arguments[++i];
    } else {
        error = "option '--" + name + "' needs a value";
        return false;
    }
    return ApplyValueOption(name, value, options, error);
}

// Takes the options out of the arguments, keeping the others in order.
bool ReadOptions(const std::vector<std::string>& arguments, CliOptions& options, ReadArguments& read,
                 std::string& error) {
    bool endOfOptions = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (endOfOptions || argument.size() < 2 || argument[0] != '-' || LooksLikeNumber(argument)) {
            read.positional.push_back(argument);
            if (!endOfOptions) read.positionalBeforeEnd = read.positional.size();
            continue;
        }
        if (argument == "--") {
            endOfOptions = true;
            continue;
        }
        if (argument == "-h" || argument == "--help") {
            read.help = true;
            continue;
        }
        if (argument.rfind("--", 0) != 0) {
            error = "unknown option '" + argument + "'";
            return false;
        }
        if (!ReadLongOption(arguments, i, options, read, error)) return false;
    }
    return true;
}

// The command the arguments name, with how many arguments follow its words
// and the usage a wrong count is told.
struct CommandShape {
    std::size_t first = 0;
    std::size_t minimum = 1;
    std::size_t maximum = 3;
    std::string usage = "VALUE FROM TO";
};

// db -> "db" ("build" | "dump")
bool ChooseDbCommand(const std::string& sub, CliOptions& options, CommandShape& shape, std::string& error) {
    if (sub == "build") {
        options.command = CliCommand::DbBuild;
        shape.minimum = 2;
        shape.maximum = static_cast<std::size_t>(-1);
        shape.usage = "db build SOURCE... OUT.tvd";
    } else if (sub == "dump") {
        options.command = CliCommand::DbDump;
        shape.minimum = 1;
        shape.maximum = 1;
        shape.usage = "db dump FILE.tvd";
    } else {
        error = "'db' is followed by 'build' or 'dump'";
        return false;
    }
    shape.first = 2;
    return true;
}

// rates -> "rates" ("update" | "show")
bool ChooseRatesCommand(const std::string& sub, CliOptions& options, CommandShape& shape, std::string& error) {
    if (sub == "update") {
        options.command = CliCommand::RatesUpdate;
        shape.usage = "rates update";
    } else if (sub == "show") {
        options.command = CliCommand::RatesShow;
        shape.usage = "rates show";
    } else {
        error = "'rates' is followed by 'update' or 'show'";
        return false;
    }
    shape.minimum = 0;
    shape.maximum = 0;
    shape.first = 2;
    return true;
}

// One argument is a question ("5 ft to cm"), two a quantity and the unit it
// is asked in, three a value and its two units; a command word before "--"
// names another command. Sets the command and its arguments.
bool ChooseCommand(const ReadArguments& read, CliOptions& options, std::string& error) {
    const std::vector<std::string>& positional = read.positional;
    CommandShape shape;
    options.command = CliCommand::Convert;
    if (read.positionalBeforeEnd > 0) {
        const std::string& word = positional[0];
        for (const CommandWord& command : commandWords) {
            if (word != command.word) continue;
            options.command = command.command;
            shape.minimum = command.minimumArguments;
            shape.maximum = command.maximumArguments;
            shape.usage = word;
            shape.first = 1;
        }
        const std::string sub = positional.size() > 1 && read.positionalBeforeEnd > 1 ? positional[1] : "";
        if (word == "db" && !ChooseDbCommand(sub, options, shape, error)) return false;
        if (word == "rates" && !ChooseRatesCommand(sub, options, shape, error)) return false;
    }
    options.arguments.assign(positional.begin() + static_cast<std::ptrdiff_t>(shape.first), positional.end());
    const std::size_t count = options.arguments.size();
    if (count < shape.minimum || count > shape.maximum) {
        error = "wrong number of arguments for '" + shape.usage + "'";
        if (options.command == CliCommand::Batch) error += " (give FROM and TO, TO alone, or neither)";
        return false;
    }
    return true;
}

// Refuses an option given to a command it does not belong to, and options
// that exclude each other.
bool CheckOptionsBelong(const CliOptions& options, std::string& error) {
    if (options.tsv && options.command != CliCommand::Units) {
        error = "--tsv belongs to 'units'";
        return false;
    }
    if (options.json && (options.command == CliCommand::DbBuild || options.command == CliCommand::DbDump)) {
        error = "--json does not belong to 'db'";
        return false;
    }
    if (options.json && options.tsv) {
        error = "--json and --tsv exclude each other";
        return false;
    }
    if (options.input && options.command != CliCommand::Eval) {
        error = "--input belongs to 'eval'";
        return false;
    }
    const bool ranged = options.start || options.end || options.step || options.count;
    if (ranged && options.command != CliCommand::Table) {
        error = "--start, --end, --step and --count belong to 'table'";
        return false;
    }
    if (options.command == CliCommand::Table && (!options.start || !options.end || !(options.step || options.count))) {
        error = "'table FROM TO' needs --start, --end and --step or --count";
        return false;
    }
    if (options.csv && options.command != CliCommand::Table && options.command != CliCommand::Chart) {
        error = "--csv belongs to 'table' and 'chart'";
        return false;
    }
    if (options.csv && options.json) {
        error = "--json and --csv exclude each other";
        return false;
    }
    if (options.source && options.command != CliCommand::RatesUpdate) {
        error = "--source belongs to 'rates update'";
        return false;
    }
    return true;
}

}  // namespace

bool ParseCommandLine(const std::vector<std::string>& arguments, CliOptions& options,
                      std::string& error) {
    ReadArguments read;
    if (!ReadOptions(arguments, options, read, error)) return false;
    if (read.help) {
        options.command = CliCommand::Help;
        return true;
    }
    if (read.version) {
        options.command = CliCommand::Version;
        return true;
    }
    if (read.positional.empty()) {
        error = "nothing to do: give VALUE FROM TO, or a command";
        return false;
    }
    if (!ChooseCommand(read, options, error)) return false;
    return CheckOptionsBelong(options, error);
}

bool AsksForJson(const std::vector<std::string>& arguments) {
    for (const std::string& argument : arguments) {
        if (argument == "--") return false;
        if (argument == "--json") return true;
    }
    return false;
}

const char* UsageText() {
    return "Usage: tovix-cli [OPTIONS] VALUE FROM TO\n"
           "       tovix-cli [OPTIONS] QUANTITY TO\n"
           "       tovix-cli [OPTIONS] \"QUANTITY to TO\"\n"
           "       tovix-cli [OPTIONS] COMMAND ARGUMENTS...\n"
           "\n"
           "Converts VALUE from unit FROM to unit TO and prints the answer as the\n"
           "desktop program shows it. Units are found as people write them (kwh, lbs,\n"
           "metres, degC, gallon [US]) and may be composed: mile/hour, kW*h, W/(m^2*K).\n"
           "A QUANTITY is a sum of numbers with units, such as \"5 ft 3 in\" or\n"
           "\"1 h 30 min\"; a question splits at \"to\", \"->\" or \"in\" (or \"nach\",\n"
           "\"en\", \"a\"). German, French and Spanish unit names are read too:\n"
           "\"15 Zoll in cm\", \"6 pieds en m\". TO may list units for a mixed answer:\n"
           "\"ft;in\".\n"
           "\n"
           "Examples:\n"
           "  tovix-cli 12 inch ft\n"
           "  tovix-cli \"5 ft 3 in\" cm\n"
           "  tovix-cli \"60 mph to km/h\"\n"
           "  tovix-cli 175 cm \"ft;in\"\n"
           "\n"
           "Commands:\n"
           "  eval [--input X] EXPRESSION  evaluate an expression, with base = input = X\n"
           "  factor FROM TO               the conversion formula between two units\n"
           "  list                         every unit of every category (\"convert.txt\")\n"
           "  find TEXT                    units whose name or abbreviation holds TEXT\n"
           "  units --tsv|--json           every unit with its fields, tab-separated or\n"
           "                               as JSON Lines\n"
           "  batch [[FROM] TO]            convert \"VALUE FROM TO\" lines or questions\n"
           "                               (\"VALUE\" lines with FROM TO, quantity lines\n"
           "                               with TO alone) from standard input\n"
           "  table FROM TO --start A --end B (--step S | --count N) [--csv]\n"
           "                               FROM converted to TO from A to B, by S or in\n"
           "                               N rows (at most 10000), tab-separated or CSV\n"
           "  chart CATEGORY [--csv]       the size chart of a category of sizes: one row\n"
           "                               per size, one column per sizing system\n"
           "  db dump FILE.tvd             print a database file in source form\n"
           "  db build SOURCE... OUT.tvd   compile source files into a database file\n"
           "  rates update [--source URL|FILE]\n"
           "                               download the currency rates (by default the\n"
           "                               European Central Bank's reference rates)\n"
           "  rates show                   the date, source and rates in use\n"
           "\n"
           "Options:\n"
           "  --database PATH     the main data file (default: Tovix.tvd found as the\n"
           "                      desktop program finds it)\n"
           "  --category NAME     look for the units in this category only\n"
           "  --user PATH|none    the user additions file, or none\n"
           "  --settings PATH     take the format settings from this INI file\n"
           "  --digits N          significant digits, 2 to 50 (currency amounts too,\n"
           "                      instead of their minor unit's decimals)\n"
           "  --fraction N|cook   answers as mixed numbers to the nearest 1/N (N from 2\n"
           "                      to 128), or to the cook's eighths and thirds\n"
           "  --rates none        leave the Currency category out\n"
           "  --region us|uk|metric\n"
           "                      the national forms bare names take (gallon, cup,\n"
           "                      ton); default KESTU_REGION, else none: such a name\n"
           "                      is ambiguous or the form the database names so\n"
           "  --no-abbreviations  answers without abbreviations\n"
           "  --no-alternatives   answers without alternative formats\n"
           "  --no-grouping       no digit grouping\n"
           "  --json              answers, and errors, as JSON on standard output (every\n"
           "                      command but db; JSON Lines for list, units, batch)\n"
           "  --                  end of options (a negative VALUE may follow)\n"
           "  -h, --help          this text\n"
           "  --version           the program's version\n"
           "\n"
           "Exit status: 0 success, 1 conversion or evaluation error, 2 usage error or\n"
           "unknown, ambiguous or mismatched unit, or refused rate source, 3 a file or\n"
           "download could not be read or written.\n";
}

}  // namespace kestu
