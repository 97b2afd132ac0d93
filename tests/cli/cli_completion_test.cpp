// tovix-cli complete: what the shells are offered for each word of a half-typed command line.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "cli/cli_options.h"
#include "cli/completion.h"
#include "sample_cli_fixture.h"

namespace kestu::test {
namespace {

using Lines = std::vector<std::string>;

Lines SplitLines(const std::string& text) {
    Lines lines;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t newline = text.find('\n', start);
        lines.push_back(text.substr(start, newline - start));
        if (newline == std::string::npos) break;
        start = newline + 1;
    }
    return lines;
}

TEST(CompletionWordsTest, EachPositionHasItsKind) {
    struct Case {
        Lines words;
        CompletionKind kind;
        std::string from;
    };
    const Case cases[] = {
        {{}, CompletionKind::CommandOrValue, ""},
        {{"fa"}, CompletionKind::CommandOrValue, ""},
        {{"--no-g"}, CompletionKind::Option, ""},
        {{"12", "in"}, CompletionKind::UnitName, ""},
        {{"12", "inch", "f"}, CompletionKind::UnitName, "inch"},
        {{"-40", "celsius", ""}, CompletionKind::UnitName, "celsius"},
        {{"--", "-40", "celsius", ""}, CompletionKind::UnitName, "celsius"},
        {{"--digits", "5", "12", "inch", ""}, CompletionKind::UnitName, "inch"},
        {{"12", "inch", "foot", ""}, CompletionKind::Nothing, ""},
        {{"factor", "ya"}, CompletionKind::UnitName, ""},
        {{"factor", "yard", ""}, CompletionKind::UnitName, "yard"},
        {{"batch", "mile", "k"}, CompletionKind::UnitName, "mile"},
        {{"find", "gal"}, CompletionKind::UnitName, ""},
        {{"eval", "2*"}, CompletionKind::Nothing, ""},
        {{"list", ""}, CompletionKind::Nothing, ""},
        {{"db", "d"}, CompletionKind::Choice, ""},
        {{"rates", ""}, CompletionKind::Choice, ""},
        {{"--rates", ""}, CompletionKind::Choice, ""},
        {{"rates", "update", "--source", ""}, CompletionKind::FileName, ""},
        {{"db", "dump", "Tov"}, CompletionKind::FileName, ""},
        {{"--database", "Tov"}, CompletionKind::FileName, ""},
        {{"--user", ""}, CompletionKind::FileName, ""},
        {{"--digits", ""}, CompletionKind::Nothing, ""},
        {{"--category", "Le"}, CompletionKind::CategoryName, ""},
        // After "--" a word is a value or a unit, even one spelled like a command.
        {{"--", "factor", ""}, CompletionKind::UnitName, ""},
        {{"--", "-"}, CompletionKind::Nothing, ""},
        {{"--json=", "1", ""}, CompletionKind::UnitName, ""},
    };
    for (const Case& c : cases) {
        const CompletionRequest request = AnalyseCompletionWords(c.words);
        std::string shown;
        for (const std::string& word : c.words) shown += "[" + word + "]";
        EXPECT_EQ(request.kind, c.kind) << shown;
        EXPECT_EQ(request.from, c.from) << shown;
    }
    const CompletionRequest database = AnalyseCompletionWords({"--database", "a.tvd", "--user=none", "1", ""});
    EXPECT_EQ(database.databaseOptions.databasePath.value_or(""), "a.tvd");
    EXPECT_EQ(database.databaseOptions.userPath.value_or("unset"), "");
}

TEST(CompletionWordsTest, TheOptionsOfferedAreTheOptionsTheProgramTakes) {
    // Every option offered parses (in the command it belongs to) ...
    for (const std::string& option : OptionCandidates("--")) {
        Lines arguments{option};
        if (option == "--database" || option == "--user" || option == "--settings" || option == "--category")
            arguments.push_back("x");
        if (option == "--digits") arguments.push_back("5");
        arguments.insert(arguments.end(), {"1", "m", "ft"});
        if (option == "--tsv") arguments = {"units", "--tsv"};
        if (option == "--input") arguments = {"eval", "--input", "1", "1"};
        if (option == "--rates") arguments = {"--rates", "none", "list"};
        if (option == "--source") arguments = {"rates", "update", "--source", "x"};
        if (option == "--start" || option == "--end" || option == "--step" || option == "--count" || option == "--csv")
            arguments = {"table", "m", "ft", "--start", "0", "--end", "1", option == "--count" ? "--count" : "--step", "1"};
        if (option == "--start" || option == "--end") arguments.insert(arguments.end(), {option, "1"});
        if (option == "--csv") arguments.push_back("--csv");
        CliOptions options;
        std::string error;
        EXPECT_TRUE(ParseCommandLine(arguments, options, error)) << option << ": " << error;
    }
    // ... and every option --help names is offered.
    const std::string usage = UsageText();
    const Lines offered = OptionCandidates("--");
    for (std::size_t at = usage.find("--"); at != std::string::npos; at = usage.find("--", at + 2)) {
        const std::size_t end = usage.find_first_not_of("abcdefghijklmnopqrstuvwxyz-", at + 2);
        const std::string option = usage.substr(at, end - at);
        if (option == "--") continue;
        EXPECT_NE(std::find(offered.begin(), offered.end(), option), offered.end()) << option;
    }
    EXPECT_EQ(CommandCandidates("f"), Lines({"factor", "find"}));
    EXPECT_EQ(OptionCandidates("--no-a"), Lines({"--no-abbreviations", "--no-alternatives"}));
}

TEST(CompletionWordsTest, TheManPageNamesEveryOptionAndCommand) {
    const std::string page = ReadWholeFile(KESTU_CLI_MAN_PAGE);
    ASSERT_FALSE(page.empty());
    for (const std::string& option : OptionCandidates("--")) {
        std::string escaped;
        for (const char c : option) escaped += c == '-' ? std::string("\\-") : std::string(1, c);
        EXPECT_NE(page.find(escaped), std::string::npos) << option;
    }
    // A command is set in bold, alone or with its first argument.
    for (const std::string& command : CommandCandidates("")) {
        const bool named = page.find("\\fB" + command + "\\fR") != std::string::npos ||
                           page.find("\\fB" + command + " ") != std::string::npos ||
                           page.find(".B tovix-cli " + command) != std::string::npos;
        EXPECT_TRUE(named) << command;
    }
}

class CliCompletionTest : public SampleCliTest {
protected:
    CliResult Complete(Lines words) {
        words.insert(words.begin(), "complete");
        return sandbox.Run(words);
    }
    Lines Candidates(Lines words) {
        words.insert(words.begin(), {"--database", database, "--user", "none"});
        const CliResult result = Complete(words);
        EXPECT_EQ(result.status, 0) << result.err;
        EXPECT_TRUE(result.err.empty()) << result.err;
        return SplitLines(result.out);
    }
};

TEST_F(CliCompletionTest, PartialUnitNamesGiveTheNamesAndAbbreviationsThatStartSo) {
    EXPECT_EQ(Candidates({"1", "deg"}), Lines({"degree Celsius", "degree Fahrenheit"}));
    // Case does not matter; the candidates keep the database's spelling.
    EXPECT_EQ(Candidates({"1", "DEGREE c"}), Lines({"degree Celsius"}));
    // Blanks and brackets belong to the name.
    EXPECT_EQ(Candidates({"x", "size 8 ["}), Lines({"size 8 [UK]"}));
    EXPECT_EQ(Candidates({"x", "size 8 [UK]", "size 1"}), Lines({"size 10 [US]"}));
    // A named value's TO may be a system of its category.
    EXPECT_EQ(Candidates({"x", "size 8 [UK]", "U"}), Lines({"UK", "UK 8", "US", "US 10", "US 9"}));
    EXPECT_EQ(Candidates({"1", "inch", "Imp"}), Lines{});
    // Abbreviations without the blank that joins them to the number.
    EXPECT_EQ(Candidates({"1", "f"}), Lines({"fahrenheit", "feet", "foot", "ft"}));
    EXPECT_EQ(Candidates({"1", "zz"}), Lines{});
}

TEST_F(CliCompletionTest, ToIsOfferedFromTheCategoriesThatHoldFrom) {
    const Lines fromInch = Candidates({"1", "inch", ""});
    EXPECT_NE(std::find(fromInch.begin(), fromInch.end(), "metre"), fromInch.end());
    EXPECT_EQ(std::find(fromInch.begin(), fromInch.end(), "kelvin"), fromInch.end());
    EXPECT_EQ(std::find(fromInch.begin(), fromInch.end(), "hand"), fromInch.end());
    // "foot" is in two categories: both give candidates.
    EXPECT_EQ(Candidates({"factor", "foot", "h"}), Lines({"hand", "hh"}));
    // An unknown FROM limits nothing.
    EXPECT_EQ(Candidates({"1", "parsec", "k"}), Lines({"K", "kelvin"}));
}

TEST_F(CliCompletionTest, CommandsOptionsAndFiles) {
    EXPECT_EQ(Candidates({"b"}), Lines({"batch"}));
    EXPECT_EQ(Candidates({"db", ""}), Lines({"build", "dump"}));
    EXPECT_EQ(Candidates({"rates", ""}), Lines({"show", "update"}));
    EXPECT_EQ(Candidates({"--rates", "n"}), Lines({"none"}));
    EXPECT_EQ(Candidates({"--category", "t"}), Lines({"Temperature"}));
    EXPECT_EQ(Candidates({"--category", ""}), Lines({"Aaa Hands", "Length", "Shoe size", "Temperature"}));
    EXPECT_EQ(Candidates({"--ver"}), Lines({"--version"}));
    EXPECT_EQ(Candidates({"eval", ""}), Lines{});
    // A file name is left to the shell: status 1 and nothing printed.
    const CliResult file = Complete({"--database", "Tov"});
    EXPECT_EQ(file.status, 1);
    EXPECT_TRUE(file.out.empty());
    // A database that cannot be read offers nothing and says nothing.
    const CliResult unreadable = Complete({"--database", sandbox.File("none.tvd"), "1", "m"});
    EXPECT_EQ(unreadable.status, 0);
    EXPECT_TRUE(unreadable.out.empty());
    EXPECT_TRUE(unreadable.err.empty());
}

}  // namespace
}  // namespace kestu::test
