// Numbers as people write them on the real tovix-cli and the shipped database: answers in fractions, arithmetic, reciprocals.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "cli_cases.h"
#include "cli_runner.h"

namespace kestu::test {
namespace {

#ifdef KESTU_SHIPPED_DATABASE
using NumbersCase = CliCase;

class CliNumbersTest : public ::testing::Test {
protected:
    void Expect(const std::vector<NumbersCase>& cases) const {
        ExpectCliCases(sandbox, {"--database", KESTU_SHIPPED_DATABASE, "--user", "none", "--rates", "none"}, cases);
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

// Each answer compared with GNU units 3.22 on the same expression (with
// "hr" for the hour and "(3+5|8) in" for a mixed number, which it reads
// otherwise): 64.583463 ft^2, 0.3 kWh, 320.04 cm, 538.64094 g, 241.4016 km,
// 63.5 mm, 9.80665 N, 47.625 mm.
TEST_F(CliNumbersTest, ArithmeticOnQuantitiesAnswersInTheToUnit) {
    Expect({
        {{"--no-alternatives", "2 m * 3 m to ft^2"}, 0, "64.583 462 5 ft²\n"},
        {{"--no-alternatives", "2 m * 3 m", "ft^2"}, 0, "64.583 462 5 ft²\n"},
        {{"--no-alternatives", "100 W * 3 h to kWh"}, 0, "0.3 kWh\n"},
        {{"--no-alternatives", "10 km / 45 min to km/h"}, 0, "13.333 333 33 km/h\n"},
        {{"--no-alternatives", "(5 ft 3 in) * 2 to cm"}, 0, "320.04 cm\n"},
        {{"--no-alternatives", "1 lb + 3 oz to g"}, 0, "538.640 939 4 g\n"},
        {{"--no-alternatives", "60 mph * 2.5 h to km"}, 0, "241.401 6 km\n"},
        {{"--no-alternatives", "(3 m)^2 to m^2"}, 0, "9 m²\n"},
        {{"--no-alternatives", "1 N * 1 m to J"}, 0, "1 J\n"},
        {{"--no-alternatives", "1 kg * 9.80665 m/s^2 to N"}, 0, "9.806 65 N\n"},
        {{"--no-alternatives", "3 in - 1/2 in to mm"}, 0, "63.5 mm\n"},
        // A subtraction is never read as the sum of two terms.
        {{"--no-alternatives", "3 in - 1 in to mm"}, 0, "50.8 mm\n"},
        {{"--no-alternatives", "(2 m * 3 m) * 2 to ft;in"}, 2, "tovix-cli: '(2 m * 3 m) * 2' is length^2"},
        {{"--no-alternatives", "(5 ft 3 in) * 2 to ft;in"}, 0, "10 ft 6 in\n"},
        // The primes are feet and inches, as the pair of a length takes them
        // (their closest reading alone is the arcminute): 2 * 63.25 in.
        {{"--no-alternatives", "5'3-1/4\" * 2 to cm"}, 0, "321.31 cm\n"},
        {{"--no-alternatives", "1 ly / c to year"}, 0, "1.000 020 534 yr\n"},
        {{"--no-alternatives", "8 L/100 km to km/L"}, 0, "12.5 km/L\n"},
        // Temperatures: a scale plus a difference, the difference of two.
        {{"--no-alternatives", "20 °C + 5 K to °C"}, 0, "25 °C\n"},
        {{"--no-alternatives", "-40 °C + 40 K to °F"}, 0, "32 °F\n"},
        {{"--no-alternatives", "30 °C - 20 °C to K"}, 0, "10 K\n"},
        {{"--no-alternatives", "30 °C - 20 °C to °F"}, 0, "18 °F\n"},
        {{"20 °C + 5 °C to °C"}, 2, "tovix-cli: '20 °C + 5 °C' adds two temperatures"},
        {{"2 * 20 °C to K"}, 2, "tovix-cli: '2 * 20 °C' multiplies a temperature on a scale"},
        {{"(30 °C - 20 °C) * 2 to gas mark"}, 2, "tovix-cli: '(30 °C - 20 °C) * 2' is a temperature difference"},
        // Dimensions must agree.
        {{"1 m + 1 s to m"}, 2, "tovix-cli: '1 m' is length and '1 s' is time; they cannot be added\n"},
        {{"2 m * 3 m to ft"}, 2, "tovix-cli: '2 m * 3 m' is length^2 and 'ft' is length; they do not convert\n"},
        {{"3 - 1/2 to in"}, 2, "tovix-cli: '3 - 1/2' is a plain number and 'in' is length"},
        {{"1 N·m J"}, 2, "tovix-cli: '1 N·m J' is not a question"},
        {{"1 m / 0 s to m/s"}, 1, "tovix-cli: '1 m / 0 s' divides by 0\n"},
        {{"(1 m to ft"}, 2, "tovix-cli: "},
        {{"--fraction", "16", "(5 ft 3 in) / 3 to in"}, 0, "21 in\n"},
    });
    const CliResult batch = sandbox.Run({"--database", KESTU_SHIPPED_DATABASE, "--user", "none", "batch", "kWh"},
                                        "100 W * 3 h\n2 kW * 30 min\n1 m + 1 s\n");
    EXPECT_EQ(batch.status, 1);
    EXPECT_EQ(batch.out, "0.3\n1\n\n");
    EXPECT_EQ(batch.err, "tovix-cli: line 3: '1 m' is length and '1 s' is time; they cannot be added\n");
}

TEST_F(CliNumbersTest, FractionsInWithTheShippedUnits) {
    Expect({
        {{"--no-alternatives", "1/2", "in", "mm"}, 0, "12.7 mm\n"},
        {{"--no-alternatives", "3/4 in to mm"}, 0, "19.05 mm\n"},
        {{"--no-alternatives", "\xc2\xbd in", "mm"}, 0, "12.7 mm\n"},
        {{"--no-alternatives", "1 1/2 hours to min"}, 0, "90 min\n"},
        {{"--no-alternatives", "5'3-1/4\"", "cm"}, 0, "160.655 cm\n"},
        {{"--no-alternatives", "4'2 1/4\"", "cm"}, 0, "127.635 cm\n"},
        {{"--no-alternatives", "5 ft 3 1/4 in", "cm"}, 0, "160.655 cm\n"},
        {{"--no-alternatives", "10 1/s", "Hz"}, 0, "10 Hz\n"},
    });
    const CliResult batch = sandbox.Run({"--database", KESTU_SHIPPED_DATABASE, "--user", "none", "batch"},
                                        "3 5/8 in mm\n1/2 in mm\n");
    EXPECT_EQ(batch.status, 0) << batch.err;
    EXPECT_EQ(batch.out, "92.075\n12.7\n");
}

// 1/(2 s) = 0.5 Hz; 1/(100 Ω) = 0.01 S; 1/(4 ms) = 250 Hz.
TEST_F(CliNumbersTest, InverseDimensionsGiveTheReciprocalAndSaySo) {
    Expect({
        {{"--no-alternatives", "2", "s", "Hz"}, 0, "0.5 Hz (reciprocal)\n"},
        {{"--no-alternatives", "2 s to Hz"}, 0, "0.5 Hz (reciprocal)\n"},
        {{"--no-alternatives", "100", "ohm", "S"}, 0, "0.01 S (reciprocal)\n"},
        {{"--no-alternatives", "4 ms", "Hz"}, 0, "250 Hz (reciprocal)\n"},
        {{"2", "s", "Hz"}, 0, "0.5 Hz (reciprocal)\n0.5 cps (reciprocal)\n"},
        // Units of one category convert within it, as pace and speed do.
        {{"--no-alternatives", "5 min/km", "km/h"}, 0, "12 km/h\n"},
        // Dimensions that are not inverse keep their message.
        {{"1", "km", "Hz"}, 2, "tovix-cli: 'km' is a length (Length), 'Hz' a frequency (Frequency); they do not convert\n"},
        {{"0", "s", "Hz"}, 2, "tovix-cli: 's' is a time (Time), 'Hz' a frequency (Frequency); they do not convert\n"},
        {{"--fraction", "4", "4", "s", "Hz"}, 0, "1/4 Hz (reciprocal)\n"},
    });
    const CliResult json =
        sandbox.Run({"--database", KESTU_SHIPPED_DATABASE, "--user", "none", "--json", "--no-alternatives", "2", "s", "Hz"});
    EXPECT_NE(json.out.find(R"j("value":0.5,"answer":["0.5 Hz (reciprocal)"],"reciprocal":true})j"), std::string::npos)
        << json.out;
    const CliResult fraction = sandbox.Run(
        {"--database", KESTU_SHIPPED_DATABASE, "--user", "none", "--json", "--fraction", "4", "(2 m) * 3 m to ft^2"});
    EXPECT_NE(fraction.out.find(R"j("fraction":{"whole":64,"numerator":1,"denominator":2,)j"), std::string::npos)
        << fraction.out;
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
