// The commands that list units: list, find and units --tsv.
#include <cstdio>
#include <string>
#include <vector>

#include "cli/cli_output.h"
#include "cli/cli_session.h"
#include "cli/commands.h"
#include "conversion/show_all_listing.h"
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

}  // namespace

int RunList(const CliOptions& options) {
    CliSession session(options);
    if (!session.LoadDatabase()) return exitDatabase;
    std::vector<CategoryPage*> tabs;
    for (const auto& category : session.Sheet().pages) tabs.push_back(category.get());
    // Written line by line: the listing of a unit with many names can be far
    // larger than the database it comes from.
    ForEachShowAllLine(tabs, version::legalCopyright, [](const ShowAllLine& line) {
        Write(line.text);
        std::fputc('\n', stdout);
    });
    return exitSuccess;
}

int RunFind(const CliOptions& options) {
    CliSession session(options);
    if (!session.LoadDatabase()) return exitDatabase;
    const std::string text = UpperCase(options.arguments[0]);
    for (const auto& category : session.Sheet().pages) {
        for (const auto& unit : category->units) {
            if (!AnyPieceContains(unit->names, text) && !AnyPieceContains(unit->abbreviations, text))
                continue;
            Write(TsvField(category->name) + '\t' + TsvField(unit->names) + '\t' +
                  TsvField(unit->abbreviations) + '\n');
        }
    }
    return exitSuccess;
}

int RunUnits(const CliOptions& options) {
    CliSession session(options);
    if (!session.LoadDatabase()) return exitDatabase;
    Write(
        "category\tfirst name\tnames\tabbreviations\tsystems\tnumeric\tbase\tinfrequent prefix\t"
        "use expressions\tfactor text\tfactor value\tto expression\tfrom expression\n");
    bool failed = false;
    for (const auto& category : session.Sheet().pages) {
        for (const auto& unit : category->units) {
            const std::string firstName = unit->GetName(0, false);
            // A named value has no number: its factor is a matching key, not
            // an expression, so it is not evaluated.
            std::string factorValue;
            if (unit->numeric != 0) {
                session.messages.prefix = category->name + ", " + firstName + ": ";
                const int shown = session.messages.count;
                const double value = session.converter.GetFactorValue(*unit);
                if (session.messages.count == shown) {
                    factorValue = ExactNumber(value);
                } else {
                    failed = true;
                }
            }
            Write(TsvField(category->name) + '\t' + TsvField(firstName) + '\t' + TsvField(unit->names) +
                   '\t' + TsvField(unit->abbreviations) + '\t' + TsvField(unit->systems) + '\t' +
                   std::to_string(unit->numeric) + '\t' + std::to_string(unit->isBase) + '\t' +
                   std::to_string(unit->infrequentPrefix) + '\t' + std::to_string(unit->useExpressions) +
                   '\t' + TsvField(unit->factor) + '\t' + factorValue + '\t' +
                   TsvField(unit->toExpression) + '\t' + TsvField(unit->fromExpression) + '\n');
        }
    }
    return failed ? exitFailure : exitSuccess;
}

}  // namespace kestu
