// VALUE FROM TO and factor answer alike with the whole database loaded or only what they need.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli_runner.h"
#include "database/database_file.h"
#include "sample_database.h"

namespace kestu::test {
namespace {

// Names in several categories, found by name in one and by abbreviation in
// another; category names whose upper-cased order differs from the file
// order ("zeta" comes after "Alpha", the repeated "Twin" keeps file order,
// "évent" comes after both); names differing only in case; qualified and
// non-ASCII names, one of them without a Windows-1252 byte.
constexpr const char* trickySource = R"([category]
name = zeta
description = Found last of the plain names.

[unit]
names = span|spans
abbreviations = " sp"
factor = 1
base = 1

[unit]
names = cubit
factor = 2

[category]
name = Alpha
description = Found first.

[unit]
names = hand
abbreviations = " span| cb"
factor = 1
base = 1

[unit]
names = cubit
abbreviations = " cu"
factor = 4

[category]
name = Twin
description = The first of two.

[unit]
names = Grain
factor = 1
base = 1

[unit]
names = gallon [US]|gal
abbreviations = " gal"
factor = 3.785

[category]
name = Twin
description = The second of two.

[unit]
names = grain
abbreviations = " Grain"
factor = 1
base = 1

[unit]
names = gallon [US]
factor = 5

[category]
name = évent
description = Non-ASCII.

[unit]
names = ångström
abbreviations = " Å"
factor = 1
base = 1

[unit]
names = ohm Ω|span
factor = 7

[unit]
names = Hand
factor = 9
)";

// The user additions file of no categories: it makes the program load and
// merge the whole database, and merges nothing.
const std::string emptyAdditions("\0\0", 2);

class CliFastPathTest : public ::testing::Test {
protected:
    // Runs `arguments` on `database` without user additions and with the
    // empty additions file, and requires the same exit status and output.
    void ExpectSameBothWays(const std::string& database, const std::vector<std::string>& arguments) {
        std::vector<std::string> fast = {"--database", database, "--user", "none"};
        std::vector<std::string> full = {"--database", database, "--user", additions};
        fast.insert(fast.end(), arguments.begin(), arguments.end());
        full.insert(full.end(), arguments.begin(), arguments.end());
        const CliResult quick = sandbox.Run(fast);
        const CliResult whole = sandbox.Run(full);
        std::string shown;
        for (const std::string& argument : arguments) shown += "'" + argument + "' ";
        EXPECT_EQ(quick.status, whole.status) << shown;
        EXPECT_EQ(quick.out, whole.out) << shown;
        EXPECT_EQ(quick.err, whole.err) << shown;
        ++compared;
        if (quick.status == 0) ++answered;
    }

    // Every name against a few others, converting and asking for the factor.
    void ComparePairs(const std::string& database, const std::vector<std::string>& names) {
        for (std::size_t a = 0; a < names.size(); ++a) {
            for (std::size_t step : {std::size_t{1}, std::size_t{5}}) {
                const std::string& to = names[(a + step) % names.size()];
                ExpectSameBothWays(database, {"3.5", names[a], to});
                ExpectSameBothWays(database, {"factor", names[a], to});
            }
        }
    }

    void SetUp() override {
        additions = sandbox.File("empty.tvd");
        WriteWholeFile(additions, emptyAdditions);
    }

    CliSandbox sandbox;
    std::string additions;
    int compared = 0;
    int answered = 0;
};

TEST_F(CliFastPathTest, TrickyNamesAnswerAlike) {
    const std::string database = sandbox.BuildDatabase(trickySource, "tricky");
    ComparePairs(database, {"span", " span ", "cubit", "cb", "cu", "hand", "Hand", "Grain", "grain",
                            "gallon [US]", "gal", "ångström", "Å", "ohm Ω", "sp", "nothing"});
    // The answer depends on the category chosen: "span" is first found by
    // abbreviation in "Alpha", where a cubit is 4 of it.
    const CliResult answer =
        sandbox.Run({"--database", database, "--user", "none", "2", "span", "cubit"});
    EXPECT_EQ(answer.status, 0) << answer.err;
    EXPECT_EQ(answer.out, "0.5 cu\n");
    EXPECT_GT(answered, compared / 4);
}

TEST_F(CliFastPathTest, SampleDatabaseAnswersAlike) {
    const std::string database = sandbox.BuildDatabase(sampleSource, "sample");
    ComparePairs(database, {"foot", "m", "inch", "yd", "broken", "loop", "K", "°C", "fahrenheit",
                            "size 8 [UK]", "US 9", "UK", "US", "EU 42", "hand", "hh", "x"});
    EXPECT_GT(answered, 0);
}

#ifdef KESTU_SHIPPED_DATABASE
TEST_F(CliFastPathTest, ShippedDatabaseAnswersAlike) {
    CategoryList shipped;
    ASSERT_TRUE(ReadDatabaseFile(KESTU_SHIPPED_DATABASE, shipped));
    std::vector<std::string> names;
    std::size_t index = 0;
    for (const auto& page : shipped)
        for (const auto& unit : page->units)
            if (index++ % 97 == 0) names.push_back(unit->GetName(0, false));
    ASSERT_GT(names.size(), 10U);
    ComparePairs(KESTU_SHIPPED_DATABASE, names);
    ExpectSameBothWays(KESTU_SHIPPED_DATABASE, {"12", "inch", "ft"});
    ExpectSameBothWays(KESTU_SHIPPED_DATABASE, {"25", "°C", "°F"});
    ExpectSameBothWays(KESTU_SHIPPED_DATABASE, {"2", "yard", "metre"});
    EXPECT_GT(answered, 0);
}
#endif

// A damaged main data file is reported as the full load reports it.
TEST_F(CliFastPathTest, DamagedDatabaseIsReported) {
    const std::string database = sandbox.BuildDatabase(trickySource, "tricky");
    const std::string bytes = ReadWholeFile(database);
    const std::string cut = sandbox.File("cut.tvd");
    WriteWholeFile(cut, bytes.substr(0, bytes.size() - 3));
    ExpectSameBothWays(cut, {"2", "span", "cubit"});
    const CliResult result = sandbox.Run({"--database", cut, "--user", "none", "2", "span", "cubit"});
    EXPECT_EQ(result.status, 3);
    EXPECT_NE(result.err.find("cut.tvd"), std::string::npos) << result.err;
    EXPECT_TRUE(result.out.empty());
}

// User additions that exist are merged before the lookup.
TEST_F(CliFastPathTest, UserAdditionsAreStillMerged) {
    const std::string database = sandbox.BuildDatabase(trickySource, "tricky");
    const std::string user = sandbox.BuildDatabase(R"([category]
name = Alpha
description = Found first.

[unit]
names = cubit
abbreviations = " cu"
factor = 10
)", "user");
    const CliResult result = sandbox.Run({"--database", database, "--user", user, "2", "span", "cubit"});
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.out, "0.2 cu\n");
}

}  // namespace
}  // namespace kestu::test
