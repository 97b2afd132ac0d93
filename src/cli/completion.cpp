// The hidden `complete` subcommand: what may follow the words typed so far.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/completion.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <deque>
#include <string_view>

#include "cli/cli_session.h"
#include "database/category_page.h"
#include "database/archive.h"
#include "database/category_sheet.h"
#include "database/database_skim.h"
#include "database/database_stamp.h"
#include "database/windows1252.h"

namespace kestu {

namespace {

// Every option, kept in step with ParseCommandLine and UsageText; a test
// compares them. An option of one command is offered only once that
// command is typed; the others anywhere but where `notFor` starts the command.
struct OptionWord {
    const char* word;
    bool takesValue;
    const char* onlyFor = nullptr;
    const char* notFor = nullptr;
    const char* excludes = nullptr;  // an option it cannot stand beside
};
constexpr OptionWord optionWords[] = {
    {"--database", true},
    {"--user", true},
    {"--settings", true},
    {"--digits", true},
    {"--category", true},
    {"--rates", true},
    {"--fraction", true},
    {"--region", true},
    {"--input", true, "eval"},
    {"--source", true, "rates update"},
    {"--start", true, "table"},
    {"--end", true, "table"},
    {"--step", true, "table"},
    {"--count", true, "table"},
    {"--csv", false},
    {"--tsv", false, "units", nullptr, "--json"},
    {"--json", false, nullptr, "db", "--tsv"},
    {"--no-abbreviations", false},
    {"--no-alternatives", false},
    {"--no-grouping", false},
    {"--help", false},
    {"--version", false},
};
constexpr const char* commandWords[] = {"eval", "factor", "list", "find", "units", "batch", "table", "chart", "db", "rates"};

bool IsValueOption(std::string_view word) {
    return std::any_of(std::begin(optionWords), std::end(optionWords),
                       [&](const OptionWord& option) { return option.takesValue && word == option.word; });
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

// What the value of `option` (a value option) stands for.
void SetValueKind(CompletionRequest& request, std::string_view option) {
    request.kind = IsFileOption(option) ? CompletionKind::FileName : CompletionKind::Nothing;
    if (option == "--rates") {
        request.kind = CompletionKind::Choice;
        request.choices = {"none"};
    }
    if (option == "--region") {
        request.kind = CompletionKind::Choice;
        request.choices = {"metric", "uk", "us"};
    }
    if (option == "--category") request.kind = CompletionKind::CategoryName;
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
            request.optionsGiven.push_back(word.substr(0, equals));
            TakeDatabaseOption(request.databaseOptions, std::string_view(word).substr(0, equals),
                               word.substr(equals + 1));
            continue;
        }
        request.optionsGiven.push_back(word);
        if (IsValueOption(word)) {
            if (i + 2 == words.size()) {
                // The word being completed is this option's value.
                SetValueKind(request, word);
                return request;
            }
            TakeDatabaseOption(request.databaseOptions, word, words[i + 1]);
            ++i;
        }
    }
    if (commandGiven) {
        request.command = positional[0];
        if ((request.command == "db" || request.command == "rates") && positional.size() > 1)
            request.command += " " + positional[1];
    }
    if (!endOfOptions && request.current.size() >= 1 && request.current[0] == '-' &&
        !LooksLikeNegativeNumber(request.current)) {
        // "--category=Le": the value of the option, given in the same word.
        if (const std::size_t equals = request.current.find('='); equals != std::string::npos &&
                                                                 IsValueOption(request.current.substr(0, equals))) {
            request.shownPrefix = request.current.substr(0, equals + 1);
            request.current.erase(0, equals + 1);
            SetValueKind(request, request.shownPrefix.substr(0, equals));
            return request;
        }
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
    std::vector<std::string> found;
    for (const OptionWord& option : optionWords) {
        if (std::string_view(option.word).substr(0, prefix.size()) == prefix) found.emplace_back(option.word);
    }
    std::sort(found.begin(), found.end());
    return found;
}

std::vector<std::string> OptionCandidates(const CompletionRequest& request) {
    const auto given = [&](std::string_view word) {
        return std::find(request.optionsGiven.begin(), request.optionsGiven.end(), word) != request.optionsGiven.end();
    };
    const auto commandStarts = [&](std::string_view command) {
        return request.command.size() >= command.size() && request.command.compare(0, command.size(), command) == 0 &&
               (request.command.size() == command.size() || request.command[command.size()] == ' ');
    };
    std::vector<std::string> found;
    for (const std::string& candidate : OptionCandidates(request.current)) {
        const OptionWord& option = *std::find_if(std::begin(optionWords), std::end(optionWords),
                                                 [&](const OptionWord& o) { return candidate == o.word; });
        if (given(option.word)) continue;
        if (option.onlyFor != nullptr && request.command != option.onlyFor) continue;
        if (option.notFor != nullptr && commandStarts(option.notFor)) continue;
        if (option.excludes != nullptr && given(option.excludes)) continue;
        found.push_back(candidate);
    }
    return found;
}

std::vector<std::string> CommandCandidates(const std::string& prefix) { return StartingWith(commandWords, prefix); }

namespace {

// Sorts by bytes. Every name of the database at once is thousands of
// pieces: they are sorted by their first eight bytes as one number, and only
// pieces that share those by their whole texts.
void SortPieces(std::vector<std::string_view>& pieces) {
    struct Keyed {
        std::uint64_t key;
        std::string_view piece;
    };
    std::vector<Keyed> keyed;
    keyed.reserve(pieces.size());
    for (std::string_view piece : pieces) {
        std::uint64_t key = 0;
        for (std::size_t i = 0; i < 8; ++i)
            key = key << 8 | (i < piece.size() ? static_cast<unsigned char>(piece[i]) : 0U);
        keyed.push_back({key, piece});
    }
    std::sort(keyed.begin(), keyed.end(), [](const Keyed& left, const Keyed& right) {
        return left.key != right.key ? left.key < right.key : left.piece < right.piece;
    });
    for (std::size_t i = 0; i < keyed.size(); ++i) pieces[i] = keyed[i].piece;
}

// Whether a piece starts with a prefix, ignoring case.
class PrefixMatch {
public:
    explicit PrefixMatch(const std::string& prefix) : prefix_(prefix), upperPrefix_(UpperCase(prefix)) {}
    bool operator()(std::string_view piece) const {
        // Upper-casing keeps the length of every character it changes, so
        // the piece's first bytes stand for the prefix.
        if (piece.size() < upperPrefix_.size()) return false;
        if (prefix_.empty()) return true;
        // Upper-casing keeps ASCII ASCII and every other character beyond
        // it, so the first byte alone rules out most pieces of a long list.
        const auto first = static_cast<unsigned char>(piece.front());
        const auto wanted = static_cast<unsigned char>(upperPrefix_.front());
        if (first < 0x80 ? (first >= 'a' && first <= 'z' ? first - 'a' + 'A' : first) != wanted : wanted < 0x80)
            return false;
        return UpperCase(piece.substr(0, prefix_.size())) == upperPrefix_;
    }

private:
    const std::string& prefix_;
    const std::string upperPrefix_;
};

// Gathers the pieces of names and abbreviations that start with a prefix,
// ignoring case, as views into texts that outlive it (or into its own
// copies), and gives them sorted and each once. What it gives for every
// name of a database is what db build stores in the completion names file:
// a change to it raises that file's version.
class PieceCollector {
public:
    explicit PieceCollector(const std::string& prefix) : starts_(prefix) {}

    // `stable`: the texts stay in place until Take; otherwise they are copied.
    void AddUnit(std::string_view names, std::string_view abbreviations, bool stable) {
        for (;;) {
            const std::size_t bar = names.find('|');
            Consider(names.substr(0, bar), stable);
            if (bar == std::string_view::npos) break;
            names.remove_prefix(bar + 1);
        }
        // An abbreviation is typed without the blank that joins it to the
        // number; a piece marked "@" is shown, never typed.
        while (!abbreviations.empty()) {
            const std::size_t bar = abbreviations.find('|');
            std::string_view piece = abbreviations.substr(0, bar);
            while (!piece.empty() && (piece.front() == ' ' || piece.front() == '\t')) piece.remove_prefix(1);
            if (!piece.empty() && piece.front() != '@') Consider(piece, stable);
            if (bar == std::string_view::npos) break;
            abbreviations.remove_prefix(bar + 1);
        }
    }
    void Consider(std::string_view piece, bool stable) {
        if (!starts_(piece)) return;
        if (!stable) piece = copies_.emplace_back(piece);
        found_.push_back(piece);
    }
    // The pieces sorted by their bytes and each once, as views valid while
    // the collector lives.
    std::vector<std::string_view> Take() {
        SortPieces(found_);
        found_.erase(std::unique(found_.begin(), found_.end()), found_.end());
        return std::move(found_);
    }

private:
    const PrefixMatch starts_;
    std::vector<std::string_view> found_;
    std::deque<std::string> copies_;
};

// The candidates of these categories, as UnitNameCandidates gives them.
std::vector<std::string> CandidatesOf(const std::vector<const CategoryPage*>& all, const std::string& prefix,
                                      const std::string& from) {
    std::vector<const CategoryPage*> categories;
    // A named value may also be matched within a system or group of its
    // category, which TO then names.
    std::vector<const CategoryPage*> groupsOf;
    if (!from.empty()) {
        for (const CategoryPage* category : all) {
            const Unit* unit = category->FindUnit(from, true);
            if (unit == nullptr) continue;
            categories.push_back(category);
            if (unit->numeric == 0) groupsOf.push_back(category);
        }
    }
    if (categories.empty()) categories = all;
    PieceCollector collector(prefix);
    for (const CategoryPage* category : categories)
        for (const auto& unit : category->units) collector.AddUnit(unit->names, unit->abbreviations, true);
    for (const CategoryPage* category : groupsOf) {
        for (const auto& unit : category->units) {
            for (const std::string& group : SplitPieces(unit->systems)) collector.Consider(group, false);
        }
    }
    const std::vector<std::string_view> pieces = collector.Take();
    return {pieces.begin(), pieces.end()};
}

}  // namespace

std::vector<std::string> UnitNameCandidates(const CategoryList& pages, const std::string& prefix,
                                            const std::string& from) {
    std::vector<const CategoryPage*> all;
    all.reserve(pages.size());
    for (const auto& category : pages) all.push_back(category.get());
    return CandidatesOf(all, prefix, from);
}

namespace {

// What the categories of an image that hold FROM offer.
struct HoldingFrom {
    bool read = true;   // false: the image does not read
    bool held = false;  // false: FROM is empty or no category holds it
    std::vector<std::string> candidates;
};

HoldingFrom CandidatesHoldingFrom(std::span<const std::uint8_t> bytes, const std::string& prefix,
                                  const std::string& from) {
    // The categories that hold FROM are few: they are built and answer as
    // a loaded sheet would.
    if (from.empty()) return {};
    const std::optional<std::vector<SkimmedCategory>> holding = SkimDatabase(bytes, from, {});
    if (!holding) return {false, false, {}};
    if (holding->empty()) return {};
    CategoryList pages;
    try {
        for (const SkimmedCategory& skimmed : *holding) pages.push_back(ReadSkimmedCategory(bytes, skimmed));
    } catch (const ArchiveError&) {
        return {false, false, {}};
    }
    return {true, true, UnitNameCandidates(pages, prefix, from)};
}

// The candidates of every category of the image.
std::optional<std::vector<std::string>> EveryCandidateInImage(std::span<const std::uint8_t> bytes,
                                                              const std::string& prefix) {
    PieceCollector collector(prefix);
    const bool read = ForEachUnitNames(bytes, [&](std::string_view names, std::string_view abbreviations) {
        // A text in place in the image stays there; a decoded one is reused.
        const auto* first = reinterpret_cast<const char*>(bytes.data());
        const bool inImage = names.data() >= first && names.data() + names.size() <= first + bytes.size() &&
                             abbreviations.data() >= first &&
                             abbreviations.data() + abbreviations.size() <= first + bytes.size();
        collector.AddUnit(names, abbreviations, inImage);
    });
    if (!read) return std::nullopt;
    const std::vector<std::string_view> pieces = collector.Take();
    return std::vector<std::string>(pieces.begin(), pieces.end());
}

}  // namespace

std::optional<std::vector<std::string>> UnitNameCandidatesInImage(std::span<const std::uint8_t> bytes,
                                                                  const std::string& prefix,
                                                                  const std::string& from) {
    HoldingFrom holding = CandidatesHoldingFrom(bytes, prefix, from);
    if (!holding.read) return std::nullopt;
    if (holding.held) return std::move(holding.candidates);
    return EveryCandidateInImage(bytes, prefix);
}

std::vector<std::string_view> StoredNameCandidates(const CompletionNamesFile& stored, const std::string& prefix) {
    const PrefixMatch starts(prefix);
    std::vector<std::string_view> found;
    for (std::string_view rest = stored.Lines(); !rest.empty();) {
        const std::size_t end = rest.find('\n');
        const std::string_view name = rest.substr(0, end);
        if (starts(name)) found.push_back(name);
        rest.remove_prefix(end + 1);
    }
    return found;
}

bool UnitNameCandidatesBesideImage(std::span<const std::uint8_t> bytes, const std::string& path,
                                   const std::string& prefix, const std::string& from, UnitNameAnswer& answer) {
    HoldingFrom holding = CandidatesHoldingFrom(bytes, prefix, from);
    if (!holding.read) return false;
    if (holding.held) {
        answer.candidates = std::move(holding.candidates);
        return true;
    }
    // Every category answers: the list db build stored beside the image,
    // when it belongs to these bytes, is that answer already sorted.
    answer.stored = CompletionNamesFile::Open(path, bytes);
    if (answer.stored) return true;
    std::optional<std::vector<std::string>> every = EveryCandidateInImage(bytes, prefix);
    if (!every) return false;
    answer.candidates = std::move(*every);
    return true;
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
    UnitNameAnswer answer;
    std::vector<std::string>& candidates = answer.candidates;
    switch (request.kind) {
        case CompletionKind::Nothing: break;
        case CompletionKind::FileName: return exitFailure;
        case CompletionKind::Option: candidates = OptionCandidates(request); break;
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
            if (request.kind == CompletionKind::UnitName &&
                session.ReadMainFileImage([&](std::span<const std::uint8_t> bytes, const std::string& path) {
                    return UnitNameCandidatesBesideImage(bytes, path, request.current, request.from, answer);
                }))
                break;
            if (!session.LoadDatabase()) return exitSuccess;
            candidates = request.kind == CompletionKind::UnitName
                             ? UnitNameCandidates(session.Sheet().pages, request.current, request.from)
                             : CategoryNameCandidates(session.Sheet(), request.current);
            break;
        }
    }
    std::string out;
    auto print = [&](std::string_view candidate) {
        // A candidate is one line: a name with a line break could not be typed.
        if (candidate.find('\n') != std::string_view::npos) return;
        out += request.shownPrefix;
        out += candidate;
        out += '\n';
    };
    if (answer.stored && request.current.empty() && request.shownPrefix.empty()) {
        // Every stored name starts with the empty word: the file's lines
        // are the answer as it is printed.
        const std::string_view lines = answer.stored->Lines();
        std::fwrite(lines.data(), 1, lines.size(), stdout);
        return exitSuccess;
    }
    if (answer.stored)
        for (std::string_view candidate : StoredNameCandidates(*answer.stored, request.current)) print(candidate);
    for (const std::string& candidate : candidates) print(candidate);
    std::fwrite(out.data(), 1, out.size(), stdout);
    return exitSuccess;
}

}  // namespace kestu
