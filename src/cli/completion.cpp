// The hidden `complete` subcommand: what may follow the words typed so far.
#include "cli/completion.h"

#include <algorithm>
#include <cstdio>
#include <string_view>

#include "cli/cli_session.h"
#include "database/category_page.h"
#include "database/category_sheet.h"
#include "database/windows1252.h"

namespace kestu {

namespace {

// Kept in step with ParseCommandLine and UsageText; a test compares them.
constexpr const char* valueOptions[] = {"--database", "--user",  "--settings", "--digits", "--input", "--rates",
                                        "--source",   "--category", "--start", "--end",    "--step",  "--count"};
constexpr const char* switchOptions[] = {"--help",          "--version",     "--no-abbreviations",
                                         "--no-alternatives", "--no-grouping", "--tsv",
                                         "--json",          "--csv"};
constexpr const char* commandWords[] = {"eval", "factor", "list", "find", "units", "batch", "table", "chart", "db", "rates"};

bool IsValueOption(std::string_view word) {
    return std::find(std::begin(valueOptions), std::end(valueOptions), word) != std::end(valueOptions);
}

// --source takes a URL or a file; only the file can be completed.
bool IsFileOption(std::string_view word) {
    return word == "--database" || word == "--user" || word == "--settings" || word == "--source";
}

bool LooksLikeNegativeNumber(std::string_view word) {
    return word.size() > 1 && word[0] == '-' && ((word[1] >= '0' && word[1] <= '9') || word[1] == '.');
}

std::vector<std::string> SplitPieces(std::string_view list) {
    std::vector<std::string> pieces;
    while (!list.empty()) {
        const std::size_t bar = list.find('|');
        pieces.emplace_back(list.substr(0, bar));
        if (bar == std::string_view::npos) break;
        list.remove_prefix(bar + 1);
    }
    return pieces;
}

template <std::size_t N>
std::vector<std::string> StartingWith(const char* const (&words)[N], const std::string& prefix) {
    std::vector<std::string> found;
    for (const char* word : words) {
        if (std::string_view(word).substr(0, prefix.size()) == prefix) found.emplace_back(word);
    }
    std::sort(found.begin(), found.end());
    return found;
}

void TakeDatabaseOption(CliOptions& options, std::string_view option, const std::string& value) {
    if (option == "--database") options.databasePath = value;
    if (option == "--user") options.userPath = value == "none" ? std::string() : value;
    if (option == "--settings") options.settingsPath = value;
}

// The kind of the word at `index` among the positional words of `command`
// (the subcommand's own word counted).
CompletionKind PositionalKind(const std::vector<std::string>& positional, bool commandGiven,
                              std::size_t index) {
    if (index == 0) return CompletionKind::CommandOrValue;
    const std::string command = commandGiven ? positional[0] : std::string();
    if (command == "factor" || command == "batch" || command == "table")
        return index <= 2 ? CompletionKind::UnitName : CompletionKind::Nothing;
    if (command == "find") return index == 1 ? CompletionKind::UnitName : CompletionKind::Nothing;
    if (command == "db") return index == 1 ? CompletionKind::Choice : CompletionKind::FileName;
    if (command == "rates") return index == 1 ? CompletionKind::Choice : CompletionKind::Nothing;
    if (!command.empty()) return CompletionKind::Nothing;
    // VALUE FROM TO
    return index == 1 || index == 2 ? CompletionKind::UnitName : CompletionKind::Nothing;
}

}  // namespace

CompletionRequest AnalyseCompletionWords(const std::vector<std::string>& words) {
    CompletionRequest request;
    if (words.empty()) {
        request.kind = CompletionKind::CommandOrValue;
        return request;
    }
    request.current = words.back();
    std::vector<std::string> positional;
    bool commandGiven = false;
    bool endOfOptions = false;
    for (std::size_t i = 0; i + 1 < words.size(); ++i) {
        const std::string& word = words[i];
        if (!endOfOptions && word == "--") {
            endOfOptions = true;
            continue;
        }
        const bool option = !endOfOptions && word.size() > 1 && word[0] == '-' && !LooksLikeNegativeNumber(word);
        if (!option) {
            if (positional.empty() && !endOfOptions)
                commandGiven = std::find(std::begin(commandWords), std::end(commandWords), word) !=
                               std::end(commandWords);
            positional.push_back(word);
            continue;
        }
        if (const std::size_t equals = word.find('='); equals != std::string::npos) {
            TakeDatabaseOption(request.databaseOptions, std::string_view(word).substr(0, equals),
                               word.substr(equals + 1));
            continue;
        }
        if (IsValueOption(word)) {
            if (i + 2 == words.size()) {
                // The word being completed is this option's value.
                request.kind = IsFileOption(word) ? CompletionKind::FileName : CompletionKind::Nothing;
                if (word == "--rates") {
                    request.kind = CompletionKind::Choice;
                    request.choices = {"none"};
                }
                if (word == "--category") request.kind = CompletionKind::CategoryName;
                return request;
            }
            TakeDatabaseOption(request.databaseOptions, word, words[i + 1]);
            ++i;
        }
    }
    if (!endOfOptions && request.current.size() >= 1 && request.current[0] == '-' &&
        !LooksLikeNegativeNumber(request.current)) {
        request.kind = CompletionKind::Option;
        return request;
    }
    request.kind = PositionalKind(positional, commandGiven, positional.size());
    if (request.kind == CompletionKind::Choice) {
        request.choices = positional[0] == "db" ? std::vector<std::string>{"build", "dump"}
                                                : std::vector<std::string>{"show", "update"};
    }
    if (endOfOptions && request.kind == CompletionKind::CommandOrValue) request.kind = CompletionKind::Nothing;
    // TO follows FROM: the word before it in VALUE FROM TO, factor and batch.
    if (request.kind == CompletionKind::UnitName && positional.size() == 2 && !(commandGiven && positional[0] == "find"))
        request.from = positional[1];
    return request;
}

std::vector<std::string> OptionCandidates(const std::string& prefix) {
    std::vector<std::string> found = StartingWith(valueOptions, prefix);
    const std::vector<std::string> switches = StartingWith(switchOptions, prefix);
    found.insert(found.end(), switches.begin(), switches.end());
    std::sort(found.begin(), found.end());
    return found;
}

std::vector<std::string> CommandCandidates(const std::string& prefix) { return StartingWith(commandWords, prefix); }

std::vector<std::string> UnitNameCandidates(const CategorySheet& sheet, const std::string& prefix,
                                            const std::string& from) {
    std::vector<const CategoryPage*> categories;
    // A named value may also be matched within a system or group of its
    // category, which TO then names.
    std::vector<const CategoryPage*> groupsOf;
    if (!from.empty()) {
        for (const auto& category : sheet.pages) {
            const Unit* unit = category->FindUnit(from, true);
            if (unit == nullptr) continue;
            categories.push_back(category.get());
            if (unit->numeric == 0) groupsOf.push_back(category.get());
        }
    }
    if (categories.empty()) {
        for (const auto& category : sheet.pages) categories.push_back(category.get());
    }
    const std::string upperPrefix = UpperCase(prefix);
    std::vector<std::string> found;
    // Upper-casing keeps the length of every character it changes, so the
    // piece's first bytes stand for the prefix.
    const auto consider = [&](std::string_view piece) {
        if (piece.size() < upperPrefix.size() || UpperCase(piece.substr(0, prefix.size())) != upperPrefix) return;
        found.emplace_back(piece);
    };
    for (const CategoryPage* category : categories) {
        for (const auto& unit : category->units) {
            std::string_view names = unit->names;
            std::string_view abbreviations = unit->abbreviations;
            for (;;) {
                const std::size_t bar = names.find('|');
                consider(names.substr(0, bar));
                if (bar == std::string_view::npos) break;
                names.remove_prefix(bar + 1);
            }
            // An abbreviation is typed without the blank that joins it to
            // the number; a piece marked "@" is shown, never typed.
            while (!abbreviations.empty()) {
                const std::size_t bar = abbreviations.find('|');
                std::string_view piece = abbreviations.substr(0, bar);
                while (!piece.empty() && (piece.front() == ' ' || piece.front() == '\t')) piece.remove_prefix(1);
                if (!piece.empty() && piece.front() != '@') consider(piece);
                if (bar == std::string_view::npos) break;
                abbreviations.remove_prefix(bar + 1);
            }
        }
    }
    for (const CategoryPage* category : groupsOf) {
        for (const auto& unit : category->units) {
            for (const std::string& group : SplitPieces(unit->systems)) consider(group);
        }
    }
    std::sort(found.begin(), found.end());
    found.erase(std::unique(found.begin(), found.end()), found.end());
    return found;
}

std::vector<std::string> CategoryNameCandidates(const CategorySheet& sheet, const std::string& prefix) {
    const std::string upperPrefix = UpperCase(prefix);
    std::vector<std::string> found;
    for (const auto& category : sheet.pages) {
        const std::string& name = category->name;
        if (name.size() >= prefix.size() && UpperCase(std::string_view(name).substr(0, prefix.size())) == upperPrefix)
            found.push_back(name);
    }
    std::sort(found.begin(), found.end());
    found.erase(std::unique(found.begin(), found.end()), found.end());
    return found;
}

int RunComplete(const std::vector<std::string>& words) {
    const CompletionRequest request = AnalyseCompletionWords(words);
    std::vector<std::string> candidates;
    switch (request.kind) {
        case CompletionKind::Nothing: break;
        case CompletionKind::FileName: return exitFailure;
        case CompletionKind::Option: candidates = OptionCandidates(request.current); break;
        case CompletionKind::CommandOrValue: candidates = CommandCandidates(request.current); break;
        case CompletionKind::Choice:
            for (const std::string& choice : request.choices) {
                if (choice.compare(0, request.current.size(), request.current) == 0) candidates.push_back(choice);
            }
            break;
        case CompletionKind::UnitName:
        case CompletionKind::CategoryName: {
            CliSession session(request.databaseOptions);
            // A database that cannot be read offers nothing; its message
            // would only disturb the line being typed.
            session.messages.quiet = true;
            if (!session.LoadDatabase()) return exitSuccess;
            candidates = request.kind == CompletionKind::UnitName
                             ? UnitNameCandidates(session.Sheet(), request.current, request.from)
                             : CategoryNameCandidates(session.Sheet(), request.current);
            break;
        }
    }
    std::string out;
    for (const std::string& candidate : candidates) {
        // A candidate is one line: a name with a line break could not be typed.
        if (candidate.find('\n') != std::string::npos) continue;
        out += candidate;
        out += '\n';
    }
    std::fwrite(out.data(), 1, out.size(), stdout);
    return exitSuccess;
}

}  // namespace kestu
