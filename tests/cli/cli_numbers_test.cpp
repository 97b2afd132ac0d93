// Numbers as people write them on the real tovix-cli and the shipped database: answers in fractions, arithmetic, reciprocals.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "cli_runner.h"

namespace kestu::test {
namespace {

#ifdef KESTU_SHIPPED_DATABASE
struct NumbersCase {
    std::vector<std::string> arguments;
    int status;
    std::string out;  // standard output, or the start of standard error for a failure
};

class CliNumbersTest : public ::testing::Test {
protected:
    void Expect(const std::vector<NumbersCase>& cases) const {
        for (const NumbersCase& c : cases) {
            std::vector<std::string> arguments = {"--database", KESTU_SHIPPED_DATABASE, "--user", "none",
                                                  "--rates", "none"};
            arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
            const CliResult result = sandbox.Run(arguments);
            SCOPED_TRACE(::testing::PrintToString(c.arguments));
            EXPECT_EQ(result.status, c.status);
            if (c.status == 0) {
                EXPECT_EQ(result.out, c.out);
                EXPECT_EQ(result.err, "");
            } else {
                EXPECT_EQ(result.out, "");
                EXPECT_EQ(result.err.substr(0, c.out.size()), c.out) << result.err;
            }
        }
    }

    CliSandbox sandbox;
};

// Each rounding checked by hand against a tape measure's or a cup's marks:
// 59 cm is 23.228 in, 23 1/4 in is 0.55 mm more; 160 cm is 62.992 in; 1 kg
// is 2.204 6 lb, 2 3/16 lb is 7.8 g less; 80 mL is 0.32 of a 250 mL cup.
TEST_F(CliNumbersTest, FractionsOutRoundToTheNearestMarkAndSayByHowMuch) {
    Expect({
        {{"--fraction", "16", "59", "cm", "in"}, 0, "23 1/4 in (≈, +0.55 mm)\n"},
        {{"--fraction", "16", "--", "-59", "cm", "in"}, 0, "-23 1/4 in (≈, -0.55 mm)\n"},
        {{"--fraction", "16", "160", "cm", "ft;in"}, 0, "5 ft 3 in (≈, +0.2 mm)\n"},
        {{"--fraction", "16", "160 cm to ft;in"}, 0, "5 ft 3 in (≈, +0.2 mm)\n"},
        // 182.87 cm is 5 ft 11.996 in: the carry makes a whole foot.
        {{"--fraction", "16", "182.87", "cm", "ft;in"}, 0, "6 ft 0 in (≈, +0.1 mm)\n"},
        // Exact answers have no error part, whatever the last bits of the
        // arithmetic (12.7 mm is 0.499 999 999 999 999 94 in).
        {{"--fraction", "16", "1", "ft", "in"}, 0, "12 in\n"},
        {{"--fraction", "16", "12.7", "mm", "in"}, 0, "1/2 in\n"},
        {{"--fraction", "16", "22.225", "mm", "in"}, 0, "7/8 in\n"},
        {{"--fraction", "16", "0.5", "mm", "in"}, 0, "0 in (≈, -0.5 mm)\n"},
        {{"--fraction", "16", "1", "kg", "lb"}, 0, "2 3/16 lb (≈, -7.8 g)\n"},
        {{"--fraction", "8", "1/3 cup in tbsp"}, 0, "5 1/2 tbsp (≈, -0.83 mL)\n"},
        {{"--fraction", "cook", "80", "mL", "cup"}, 0, "1/3 cup (≈, +3.3 mL)\n"},
        // Other dimensions give the error in the answer's unit.
        {{"--fraction", "2", "21 °C to °F"}, 0, "70 °F (≈, +0.2 °F)\n"},
        {{"--fraction", "3", "1", "m", "in"}, 2, "tovix-cli: --fraction takes 2, 4, 8, 16, 32, 64, 128 or cook"},
    });
}

TEST_F(CliNumbersTest, FractionsOutInJsonAreNumbers) {
    const std::vector<std::string> shipped = {"--database", KESTU_SHIPPED_DATABASE, "--user", "none", "--json"};
    auto run = [&](std::vector<std::string> arguments) {
        arguments.insert(arguments.begin(), shipped.begin(), shipped.end());
        return sandbox.Run(arguments).out;
    };
    EXPECT_NE(run({"--fraction", "16", "59", "cm", "in"})
                  .find(R"j("answer":["23 1/4 in (≈, +0.55 mm)"],"fraction":{"whole":23,"numerator":1,)j"
                        R"j("denominator":4,"error":0.55,"errorUnit":"mm"}})j"),
              std::string::npos);
    // Whole and numerator carry the sign; the parts are the rounded ones.
    EXPECT_NE(run({"--fraction", "4", "--", "-2.75", "in", "in"})
                  .find(R"j("fraction":{"whole":-2,"numerator":-3,"denominator":4,"error":0,"errorUnit":"mm"})j"),
              std::string::npos);
    EXPECT_NE(run({"--fraction", "16", "182.87", "cm", "ft;in"})
                  .find(R"j("parts":[{"unit":"foot","value":6,"text":"6 ft"},{"unit":"inch","value":0,"text":"0 in"}])j"),
              std::string::npos);
}
#endif

}  // namespace
}  // namespace kestu::test
