// tovix-cli complete: what the shells are offered for each word of a half-typed command line.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "cli/cli_options.h"
#include "cli/completion.h"
#include "cli/completion_names_file.h"
#include "database/category_page.h"
#include "database/database_file.h"
#include "database/database_stamp.h"
#include "database/mapped_file.h"
#include "sample_cli_fixture.h"
#include "support/category_list.h"
#include "support/text_lines.h"

namespace kestu::test {
namespace {

using Lines = std::vector<std::string>;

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
        // A value in the option's own word.
        {{"--category=Le"}, CompletionKind::CategoryName, ""},
        {{"1", "--database=Tov"}, CompletionKind::FileName, ""},
        {{"--rates="}, CompletionKind::Choice, ""},
        {{"--digits=4"}, CompletionKind::Nothing, ""},
        {{"--no-grouping=x"}, CompletionKind::Option, ""},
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
        if (option == "--fraction") arguments.push_back("16");
        if (option == "--region") arguments.push_back("us");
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

TEST(CompletionWordsTest, OnlyTheOptionsValidWhereTheWordStandsAreOffered) {
    struct Case {
        Lines words;
        Lines offered;
        Lines notOffered;
    };
    const Case cases[] = {
        // An option of one command only after that command.
        {{"--"}, {"--category", "--json", "--digits"}, {"--input", "--source", "--tsv"}},
        {{"1", "m", "ft", "--"}, {"--digits"}, {"--input", "--source", "--tsv"}},
        {{"eval", "--i"}, {"--input"}, {}},
        {{"units", "--"}, {"--tsv", "--json"}, {"--input", "--source"}},
        {{"rates", "update", "--s"}, {"--source", "--settings"}, {}},
        {{"rates", "show", "--s"}, {"--settings"}, {"--source"}},
        {{"rates", "--s"}, {"--settings"}, {"--source"}},
        // Options already given, and options that exclude each other.
        {{"--digits", "4", "--json", "1", "m", "--"}, {"--category"}, {"--digits", "--json"}},
        {{"--category=Length", "1", "m", "--c"}, {}, {"--category"}},
        {{"units", "--json", "--"}, {"--database"}, {"--tsv", "--json"}},
        {{"units", "--tsv", "--"}, {"--database"}, {"--tsv", "--json"}},
        {{"db", "dump", "--"}, {"--database"}, {"--json"}},
    };
    for (const Case& c : cases) {
        const Lines offered = OptionCandidates(AnalyseCompletionWords(c.words));
        std::string shown;
        for (const std::string& word : c.words) shown += "[" + word + "]";
        for (const std::string& option : c.offered)
            EXPECT_NE(std::find(offered.begin(), offered.end(), option), offered.end()) << shown << " " << option;
        for (const std::string& option : c.notOffered)
            EXPECT_EQ(std::find(offered.begin(), offered.end(), option), offered.end()) << shown << " " << option;
    }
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
    // A value in the option's own word comes back in that word.
    EXPECT_EQ(Candidates({"--category=t"}), Lines({"--category=Temperature"}));
    EXPECT_EQ(Candidates({"1", "m", "--rates="}), Lines({"--rates=none"}));
    EXPECT_EQ(Complete({"--settings=tov"}).status, 1);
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

// The candidates read straight from a database image answer as those of the
// loaded categories, on a fixture with 8-bit texts beyond ASCII, a wide
// text, "@" pieces, named values with their groups, and a name in two
// categories.
TEST(CompletionImageTest, TheImageGivesTheCandidatesOfTheLoadedCategories) {
    CategoryList pages;
    auto add = [&](const std::string& category, const std::string& names, const std::string& abbreviations,
                   const std::string& systems = "", int numeric = 1) {
        Unit& unit = AppendUnit(pages, category, names, abbreviations);
        unit.systems = systems;
        unit.numeric = numeric;
    };
    add("Length", "metre|meter", " m");
    add("Length", "foot|feet", " ft|@ foot");
    add("Length", "\xC3\xA5ngstr\xC3\xB6m", " \xC3\x85");                 // 8-bit beyond ASCII
    add("Resistance", "ohm", " \xCE\xA9");                                   // a wide text
    add("Temperature", "degree Celsius", " \xC2\xB0" "C");
    add("Shoe size", "size 8 [UK]|UK 8", "", "UK", 0);
    add("Shoe size", "size 9 [US]|US 9", "", "US", 0);
    add("Hands", "hand|foot", " hh");
    const std::vector<std::uint8_t> image = WriteDatabaseBytes(pages, false);
    const struct {
        std::string prefix;
        std::string from;
        Lines expected;
    } cases[] = {
        {"", "", {"UK 8", "US 9", "degree Celsius", "feet", "foot", "ft", "hand", "hh", "m", "meter", "metre",
                  "ohm", "size 8 [UK]", "size 9 [US]", "\xC2\xB0" "C", "\xC3\x85", "\xC3\xA5ngstr\xC3\xB6m",
                  "\xCE\xA9"}},
        {"F", "", {"feet", "foot", "ft"}},
        {"\xCE\xA9", "", {"\xCE\xA9"}},
        {"\xC3\xA5", "", {"\xC3\x85", "\xC3\xA5ngstr\xC3\xB6m"}},  // case aside, beyond ASCII too
        {"", "foot", {"\xC3\x85", "\xC3\xA5ngstr\xC3\xB6m", "feet", "foot", "ft", "hand", "hh", "m", "meter",
                      "metre"}},
        {"h", "metre", {}},
        {"U", "size 8 [UK]", {"UK", "UK 8", "US", "US 9"}},
        {"o", "parsec", {"ohm"}},
        {"", "\xCE\xA9", {"ohm", "\xCE\xA9"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("'" + c.prefix + "' after '" + c.from + "'");
        const Lines loaded = UnitNameCandidates(pages, c.prefix, c.from);
        Lines sortedExpected = c.expected;
        std::sort(sortedExpected.begin(), sortedExpected.end());
        EXPECT_EQ(loaded, sortedExpected);
        EXPECT_EQ(UnitNameCandidatesInImage(image, c.prefix, c.from), loaded);
    }
    // An image that does not read gives nothing, for the full load to judge.
    const std::vector<std::uint8_t> cut(image.begin(), image.end() - 3);
    EXPECT_FALSE(UnitNameCandidatesInImage(cut, "", ""));
}

// The list of every name that db build stores beside a database gives, for
// any prefix, the candidates worked out from the image, on a fixture with
// 8-bit and wide texts, "@" pieces, named values, a name in two categories,
// an empty piece and a name with a line feed (which is never offered).
class CompletionNamesFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto add = [&](const std::string& category, const std::string& names, const std::string& abbreviations) {
            AppendUnit(pages, category, names, abbreviations);
        };
        add("Length", "metre|meter", " m");
        add("Length", "foot|feet", " ft|@ foot");
        add("Length", "\xC3\xA5ngstr\xC3\xB6m", " \xC3\x85");
        add("Resistance", "ohm", " \xCE\xA9");
        add("Shoe size", "size 8 [UK]|UK 8", "");
        add("Hands", "hand|foot||line\nfeed", " hh");
        image = WriteDatabaseBytes(pages, false);
        stamp = StampOf(image);
        text = WriteCompletionNames(*UnitNameCandidatesInImage(image, "", ""), stamp);
    }
    // What tovix-cli prints for these candidates: a name with a line feed is left out.
    static Lines Printed(const std::vector<std::string>& candidates) {
        Lines printed;
        for (const std::string& candidate : candidates)
            if (candidate.find('\n') == std::string::npos) printed.push_back(candidate);
        return printed;
    }
    static Lines Printed(const std::vector<std::string_view>& candidates) {
        return Printed(std::vector<std::string>(candidates.begin(), candidates.end()));
    }

    CategoryList pages;
    std::vector<std::uint8_t> image;
    DatabaseStamp stamp;
    std::string text;
};

TEST_F(CompletionNamesFileTest, TheStoredListGivesTheCandidatesOfTheImage) {
    const std::unique_ptr<const CompletionNamesFile> stored = CompletionNamesFile::Read(text, stamp);
    ASSERT_NE(stored, nullptr);
    for (const std::string prefix : {"", "f", "FO", "\xC3\xA5", "\xC3\x85", "\xCE\xA9", "size 8 [", "L", "zz"}) {
        SCOPED_TRACE("'" + prefix + "'");
        const std::optional<Lines> computed = UnitNameCandidatesInImage(image, prefix, "");
        ASSERT_TRUE(computed);
        EXPECT_EQ(Printed(StoredNameCandidates(*stored, prefix)), Printed(*computed));
    }
    EXPECT_EQ(Printed(StoredNameCandidates(*stored, "fo")), Lines({"foot"}));
    EXPECT_EQ(StoredNameCandidates(*stored, "").front(), "");
}

// A list that is not this database's, or not whole, is never read.
TEST_F(CompletionNamesFileTest, AListOfAnotherDatabaseOrDamagedIsIgnored) {
    EXPECT_EQ(CompletionNamesFile::Read(text, {stamp.size + 1, stamp.hash}), nullptr);
    EXPECT_EQ(CompletionNamesFile::Read(text, {stamp.size, stamp.hash ^ 1}), nullptr);
    // Cut anywhere, or one byte changed anywhere.
    for (std::size_t length = 0; length < text.size(); ++length)
        EXPECT_EQ(CompletionNamesFile::Read(text.substr(0, length), stamp), nullptr) << length;
    for (std::size_t at = 0; at < text.size(); ++at) {
        std::string flipped = text;
        flipped[at] = static_cast<char>(flipped[at] ^ 0x20);
        EXPECT_EQ(CompletionNamesFile::Read(flipped, stamp), nullptr) << at;
    }
    // Whole and stamped, but another version, out of order, a name twice,
    // or a last name without its line feed.
    std::string otherVersion = text;
    otherVersion.replace(otherVersion.find(" 1\n"), 3, " 2\n");
    EXPECT_EQ(CompletionNamesFile::Read(otherVersion, stamp), nullptr);
    const std::string forms = "KestuConvert completion names 1";
    for (const std::string body : {"metre\nfoot\n", "foot\nfoot\n", "foot\nmetre"}) {
        SCOPED_TRACE(body);
        EXPECT_EQ(CompletionNamesFile::Read(StampedFile(forms, stamp, body), stamp), nullptr);
    }
    const std::unique_ptr<const CompletionNamesFile> planted =
        CompletionNamesFile::Read(StampedFile(forms, stamp, "\nfoot\nmetre\n"), stamp);
    ASSERT_NE(planted, nullptr);
    EXPECT_EQ(planted->Lines(), "\nfoot\nmetre\n");
}

#ifdef KESTU_SHIPPED_DATABASE
// tovix-cli prints the same bytes for every request with the list beside
// the shipped database as without it, or with one that is cut, damaged or
// another database's; a list that belongs to the database is what it prints,
// unless user additions are to be merged.
TEST(CompletionNamesCliTest, TheStoredListChangesNoCandidateOfTheShippedDatabase) {
    CliSandbox sandbox;
    const std::string copy = sandbox.File("Tovix.tvd");
    const std::string list = sandbox.File("Tovix.tvc");
    std::filesystem::copy_file(KESTU_SHIPPED_DATABASE, copy);
    const std::vector<Lines> requests = {
        {"1", ""},          {"1", "in"},         {"1", "DEG"},       {"find", "gallon [U"}, {"factor", "\xC3\x85"},
        {"1", "inch", ""},  {"1", "foot", "m"},  {"1", "no such unit", ""}, {"1", "no such unit", "k"},
    };
    auto outputs = [&](const std::string& user = "none") {
        std::string all;
        for (Lines request : requests) {
            request.insert(request.begin(), {"complete", "--database", copy, "--user", user});
            const CliResult result = sandbox.Run(request);
            all += std::to_string(result.status) + "|" + result.err + "|" + result.out + "\n";
        }
        return all;
    };
    const std::string computed = outputs();
    EXPECT_GT(std::count(computed.begin(), computed.end(), '\n'), 6000) << computed.substr(0, 200);
    const std::string shipped = std::string(KESTU_SHIPPED_DATABASE);
    std::filesystem::copy_file(shipped.substr(0, shipped.size() - 4) + ".tvc", list);
    EXPECT_EQ(outputs(), computed);
    const std::string whole = ReadWholeFile(list);
    WriteWholeFile(list, whole.substr(0, whole.size() - 20));
    EXPECT_EQ(outputs(), computed);
    std::string damaged = whole;
    damaged[damaged.size() / 2] = static_cast<char>(damaged[damaged.size() / 2] ^ 1);
    WriteWholeFile(list, damaged);
    EXPECT_EQ(outputs(), computed);
    sandbox.BuildDatabase("[category]\nname = Length\n[unit]\nnames = inch\nfactor = 1\nbase = 1\n", "other");
    std::filesystem::copy_file(sandbox.File("other.tvc"), list, std::filesystem::copy_options::overwrite_existing);
    EXPECT_EQ(outputs(), computed);

    // A list of this database is read: a planted one shows.
    const std::optional<DatabaseStamp> stamp = StampOfFile(copy);
    ASSERT_TRUE(stamp);
    WriteWholeFile(list, WriteCompletionNames(Lines{"inch planted", "yard planted"}, *stamp));
    EXPECT_EQ(sandbox.Run({"complete", "--database", copy, "--user", "none", "1", ""}).out,
              "inch planted\nyard planted\n");
    EXPECT_EQ(sandbox.Run({"complete", "--database", copy, "--user", "none", "1", "IN"}).out, "inch planted\n");
    // The user's additions are merged, so the list does not answer.
    const std::string user = sandbox.BuildDatabase(
        "[category]\nname = Length\n[unit]\nnames = zzq rod\nfactor = 5\nbase = 1\n", "user");
    const CliResult merged = sandbox.Run({"complete", "--database", copy, "--user", user, "1", "zzq"});
    EXPECT_EQ(merged.out, "zzq rod\n") << merged.err;
}
#endif

#ifdef KESTU_SHIPPED_DATABASE
TEST(CompletionImageTest, TheShippedDatabaseGivesTheSameCandidatesEitherWay) {
    CategoryList pages;
    ASSERT_TRUE(ReadDatabaseFile(KESTU_SHIPPED_DATABASE, pages));
    const MappedFile file(KESTU_SHIPPED_DATABASE);
    ASSERT_TRUE(file.Mapped());
    for (const auto& [prefix, from] : std::vector<std::pair<std::string, std::string>>{
             {"", ""}, {"cu", ""}, {"", "inch"}, {"gallon [U", ""}, {"m", "foot"}, {"", "no such unit"}}) {
        SCOPED_TRACE("'" + prefix + "' after '" + from + "'");
        const Lines loaded = UnitNameCandidates(pages, prefix, from);
        EXPECT_FALSE(loaded.empty());
        EXPECT_EQ(UnitNameCandidatesInImage(file.Bytes(), prefix, from), loaded);
    }
}
#endif

}  // namespace
}  // namespace kestu::test
