// Candidates for the shells' completion of a tovix-cli command line.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "cli/cli_options.h"
#include "cli/completion_names_file.h"
#include "database/database_file.h"

namespace kestu {

class CategorySheet;

// The hidden subcommand the completion scripts call:
//   tovix-cli complete WORD... CURRENT
// with every word typed after the program name, the last one being the word
// being completed (empty at a fresh position).
inline constexpr const char* completeCommandWord = "complete";

// What the word being completed stands for.
enum class CompletionKind {
    Nothing,         // a VALUE, an expression, a number: nothing to offer
    CommandOrValue,  // the first word: a subcommand, or else a VALUE
    Option,          // a word starting with "-"
    UnitName,        // FROM or TO
    CategoryName,    // the value of --category
    Choice,          // one of a few fixed words: after "db", "rates", "--rates"
    FileName,        // a file: the shell offers its own candidates
};

struct CompletionRequest {
    CompletionKind kind = CompletionKind::Nothing;
    std::string current;  // the partial word
    // For TO: the FROM already typed, whose categories limit the candidates.
    std::string from;
    // For Choice: the words that may stand here.
    std::vector<std::string> choices;
    // The options among the words that choose the database.
    CliOptions databaseOptions;
    // The subcommand typed, with its second word for "db" and "rates"
    // ("units", "rates update"); empty for VALUE FROM TO or none yet.
    std::string command;
    // The options already typed, without a value given after "=".
    std::vector<std::string> optionsGiven;
    // For a value typed in the option's own word ("--category=Le"): the
    // "--category=" every candidate is printed after.
    std::string shownPrefix;
};

// Reads the words as the command line would, without failing on a word it
// cannot take: the completion of a half-typed line must still work.
CompletionRequest AnalyseCompletionWords(const std::vector<std::string>& words);

// Every option, and every subcommand, that starts with `prefix`, sorted.
std::vector<std::string> OptionCandidates(const std::string& prefix);
std::vector<std::string> CommandCandidates(const std::string& prefix);

// The options that start with the request's current word and may stand
// where it is: not one already given, an option of one command (--input,
// --source, --tsv) only after that command, none beside an option it
// excludes, and --json never with "db".
std::vector<std::string> OptionCandidates(const CompletionRequest& request);

// The unit names and abbreviations of the sheet that start with `prefix`,
// ignoring case, sorted and each once. With `from` set, only the categories
// that hold a unit of that name or abbreviation give candidates, as only
// they can convert it; all categories when none does. For a named value
// FROM the systems and groups of its categories are candidates too.
std::vector<std::string> UnitNameCandidates(const CategoryList& pages, const std::string& prefix,
                                            const std::string& from);
// The same from a database image without loading it: only the categories
// that hold FROM are built. Nothing when the image does not read.
std::optional<std::vector<std::string>> UnitNameCandidatesInImage(std::span<const std::uint8_t> bytes,
                                                                  const std::string& prefix,
                                                                  const std::string& from);

// The candidates of a request for unit names answered from the main data
// file's image: the StoredNameCandidates of `stored`, the list of every
// name, when that answers; `candidates` otherwise.
struct UnitNameAnswer {
    std::unique_ptr<const CompletionNamesFile> stored;
    std::vector<std::string> candidates;
};
// UnitNameCandidatesInImage for the image of the database file at `path`,
// with the list of every name that db build stored beside it (the
// completion names file) standing in for the walk over the image wherever
// FROM limits nothing and the list belongs to these bytes; the same
// candidates either way. False when the image does not read.
bool UnitNameCandidatesBesideImage(std::span<const std::uint8_t> bytes, const std::string& path,
                                   const std::string& prefix, const std::string& from, UnitNameAnswer& answer);
// The names of the stored list that start with `prefix`, ignoring case, in
// its order: UnitNameCandidatesInImage's answer for a FROM that limits
// nothing, on the database the list was built from.
std::vector<std::string_view> StoredNameCandidates(const CompletionNamesFile& stored, const std::string& prefix);

// The names of the sheet's categories that start with `prefix`, ignoring
// case, sorted.
std::vector<std::string> CategoryNameCandidates(const CategorySheet& sheet, const std::string& prefix);

// Prints the candidates one per line. The exit status is 0, or 1 when the
// word is a file name, for the shell to complete itself.
int RunComplete(const std::vector<std::string>& words);

}  // namespace kestu
