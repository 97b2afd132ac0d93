// The list, find and units commands of the real tovix-cli.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "kestu_version.h"
#include "sample_cli_fixture.h"
#include "support/text_lines.h"

namespace kestu::test {
namespace {

class CliListingTest : public SampleCliTest {};

TEST_F(CliListingTest, ListPrintsTheLinesOfConvertText) {
    const CliResult result = Run({"list"});
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.err, "");
    const std::string rule(56, '-');
    const std::string expected = std::string("KestuConvert Available Conversions\n") + version::legalCopyright +
                                 "\n\n"
                                 "Horse heights.\n" + rule + "\n"
                                 "hand[ hh], 4\n"
                                 "foot, 12\n"
                                 "\n"
                                 "Distance, in metres.\n" + rule + "\n"
                                 "metre[ m], 1\n"
                                 "meter[ m], 1\n"
                                 "foot[ ft|@ feet], 0.3048\n"
                                 "feet[ ft|@ feet], 0.3048\n"
                                 "inch[ in], 0.0254\n"
                                 "yard[ yd], 3 * foot\n"
                                 "mile[ mi], 1609.344\n"
                                 "broken, 2 * (3\n"
                                 "loop, 2 * loop\n"
                                 "\n"
                                 "Shoe sizes, matched by foot length.\n" + rule + "\n"
                                 "size 8 [UK](UK)\n"
                                 "UK 8(UK)\n"
                                 "size 9 [US](US)\n"
                                 "US 9(US)\n"
                                 "size 10 [US](US)\n"
                                 "US 10(US)\n"
                                 "size 42 [EU](EU)\n"
                                 "EU 42(EU)\n"
                                 "\n"
                                 "How hot, in kelvins.\n" + rule + "\n"
                                 "kelvin[ K], 1\n"
                                 "degree Celsius[ °C], 0.0\n"
                                 "celsius[ °C], 0.0\n"
                                 "degree Fahrenheit[ °F], 0.0\n"
                                 "fahrenheit[ °F], 0.0\n"
                                 "\n";
    EXPECT_EQ(result.out, expected);
}

TEST_F(CliListingTest, FindMatchesNamesAndAbbreviationsIgnoringCase) {
    struct Case {
        std::string text;
        std::string out;
    };
    const Case cases[] = {
        {"FOOT", "Aaa Hands\tfoot\t\nLength\tfoot|feet\t ft|@ feet\n"},
        {"Fee", "Length\tfoot|feet\t ft|@ feet\n"},
        {" in", "Length\tinch\t in\n"},
        {"°c", "Temperature\tdegree Celsius|celsius\t °C\n"},
        {"[us]", "Shoe size\tsize 9 [US]|US 9\t\nShoe size\tsize 10 [US]|US 10\t\n"},
        // A piece is searched on its own: no match across a "|".
        {"t|f", ""},
        {"parsec", ""},
    };
    for (const Case& c : cases) {
        const CliResult result = Run({"find", c.text});
        SCOPED_TRACE(c.text);
        EXPECT_EQ(result.status, 0);
        EXPECT_EQ(result.out, c.out);
        EXPECT_EQ(result.err, "");
    }
}

TEST_F(CliListingTest, UnitsTsvHasEveryFieldAndReportsFactorsThatFail) {
    const CliResult result = Run({"units", "--tsv"});
    // Two factors cannot be evaluated: their lines lack the value, the
    // errors name them, and the status says so.
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.err,
              "tovix-cli: Length, broken: broken Factor(line 1): ) expected\n"
              "tovix-cli: Length, loop: Factor recursively defined!\n");
    const std::vector<std::string> lines = SplitLines(result.out);
    ASSERT_EQ(lines.size(), 17u);  // the header and 16 units
    EXPECT_EQ(lines[0],
              "category\tfirst name\tnames\tabbreviations\tsystems\tnumeric\tbase\tinfrequent prefix\t"
              "use expressions\tfactor text\tfactor value\tto expression\tfrom expression");
    const std::vector<std::string> wanted = {
        "Aaa Hands\thand\thand\t hh\tOld\t1\t1\t0\t0\t4\t4\t\t",
        "Length\tfoot\tfoot|feet\t ft|@ feet\tImperial\t1\t0\t0\t0\t0.3048\t0.30480000000000002\t\t",
        "Length\tyard\tyard\t yd\tImperial\t1\t0\t0\t0\t3 * foot\t0.9144000000000001\t\t",
        "Length\tbroken\tbroken\t\tFaulty\t1\t0\t0\t0\t2 * (3\t\t\t",
        // A named value has no factor value: its factor is a key.
        "Shoe size\tsize 8 [UK]\tsize 8 [UK]|UK 8\t\tUK\t0\t0\t0\t0\tm8\t\t\t",
        "Temperature\tdegree Celsius\tdegree Celsius|celsius\t °C\tSI\t1\t0\t0\t1\t0.0\t1\t"
        "base - 273.15\tinput + 273.15",
    };
    for (const std::string& line : wanted)
        EXPECT_NE(std::find(lines.begin(), lines.end(), line), lines.end()) << line;
}

TEST_F(CliListingTest, UnitsTsvKeepsEveryRecordOnOneLine) {
    const std::string source =
        "[category]\nname = Odd\n\n[unit]\nnames = \"tab\\there\"\nsystems = \"a\\\\b\"\n"
        "to-expression = \"base\\n* 2\"\nfactor = 1\n";
    const std::string odd = sandbox.BuildDatabase(source, "odd");
    const CliResult result = sandbox.Run({"--database", odd, "--user", "none", "units", "--tsv"});
    EXPECT_EQ(result.status, 0) << result.err;
    const std::size_t header = result.out.find('\n');
    EXPECT_EQ(result.out.substr(header + 1),
              "Odd\ttab\\there\ttab\\there\t\ta\\\\b\t1\t0\t0\t0\t1\t1\tbase\\n* 2\t\n");
}

}  // namespace
}  // namespace kestu::test
