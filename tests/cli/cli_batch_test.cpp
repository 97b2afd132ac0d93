// The batch command of the real tovix-cli: one bare answer per input line.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <utility>

#include <gtest/gtest.h>

#include "sample_cli_fixture.h"

namespace kestu::test {
namespace {

class CliBatchTest : public SampleCliTest {
protected:
    CliResult Batch(std::vector<std::string> arguments, const std::string& input) const {
        arguments.insert(arguments.begin(), "batch");
        return Run(std::move(arguments), input);
    }
};

TEST_F(CliBatchTest, ConvertsEachLineToABareUngroupedNumber) {
    const CliResult result = Batch({},
                                   "12 inch foot\n"
                                   "1 mile inch\n"
                                   "1,000 mile m\n"
                                   "100 celsius fahrenheit\n"
                                   "-40\tdegree Celsius\tdegree Fahrenheit\n"
                                   "2 \"degree Celsius\" kelvin\r\n"
                                   "x \"UK 8\" US\n"
                                   "3.5 ft ft");
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.err, "");
    EXPECT_EQ(result.out, "1\n63360\n1609344\n212\n-40\n275.15\nsize 10 [US]\n3.5\n");
}

TEST_F(CliBatchTest, WithFromAndToEachLineIsAValue) {
    const CliResult result = Batch({"mile", "inch"}, "1\n 2.5 \n1 000\n1d1\n");
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.err, "");
    EXPECT_EQ(result.out, "63360\n158400\n63360000\n633600\n");

    const CliResult digits = sandbox.Run({"--database", database, "--user", "none", "--digits", "3",
                                          "batch", "inch", "foot"},
                                         "1\n");
    EXPECT_EQ(digits.out, "0.0833\n");
}

TEST_F(CliBatchTest, BadLinesAreReportedByNumberAndTheRunGoesOn) {
    const CliResult result = Batch({},
                                   "1 inch foot\n"
                                   "abc inch foot\n"
                                   "1 furlong metre\n"
                                   "\n"
                                   "1 broken metre\n"
                                   "1 hand metre\n"
                                   "1 inch\n"
                                   "1e999 inch foot\n"
                                   "1 broken metre\n"
                                   "1 furlong metre\n"
                                   "2 inch foot\n");
    EXPECT_EQ(result.status, 1);
    // Failed and blank lines keep their place with an empty answer.
    EXPECT_EQ(result.out, "0.08333333333\n\n\n\n\n\n\n\n\n\n0.1666666667\n");
    // A pair that was looked up once is reported again on every line using
    // it, with that line's number.
    EXPECT_EQ(result.err,
              "tovix-cli: line 2: The input value is invalid.\n"
              "tovix-cli: line 3: unknown unit 'furlong'\n"
              "tovix-cli: line 5: broken Factor(line 1): ) expected\n"
              "tovix-cli: line 6: 'hand' and 'metre' are not in the same category\n"
              "tovix-cli: line 7: expected \"VALUE FROM TO\"\n"
              "tovix-cli: line 8: The input value is too large or too small.\n"
              "tovix-cli: line 9: broken Factor(line 1): ) expected\n"
              "tovix-cli: line 10: unknown unit 'furlong'\n");
}

TEST_F(CliBatchTest, AnUnknownFixedPairEndsTheRunAtOnce) {
    const CliResult result = Batch({"furlong", "metre"}, "1\n");
    EXPECT_EQ(result.status, 2);
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err, "tovix-cli: unknown unit 'furlong'\n");
}

TEST_F(CliBatchTest, LinesCutByTheReadBlocksAreJoined) {
    // 20,000 short lines cross many 64 KiB read blocks, and one line longer
    // than a block spans several; each answer must still belong to its line.
    std::string input;
    std::string expected;
    for (int i = 0; i < 20000; ++i) {
        input += std::to_string(i % 10) + "0 inch inch\n";
        expected += std::to_string(i % 10 * 10) + "\n";
    }
    input += std::string(200000, ' ') + "7 inch inch\n";
    expected += "7\n";
    const CliResult result = Batch({}, input);
    EXPECT_EQ(result.status, 0) << result.err.substr(0, 200);
    EXPECT_EQ(result.out, expected);
}

}  // namespace
}  // namespace kestu::test
