// The forms of the real tovix-cli that read typed quantities: QUANTITY TO, questions, mixed answers, batch.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "cli_cases.h"
#include "sample_cli_fixture.h"
#include "support/text_lines.h"

namespace kestu::test {
namespace {

using QuantityCase = CliCase;

class CliQuantityTest : public SampleCliTest {
protected:
    void Expect(const std::vector<QuantityCase>& cases, const std::string& databasePath) const {
        ExpectCliCases(sandbox, {"--database", databasePath, "--user", "none"}, cases);
    }
};

TEST_F(CliQuantityTest, SumsOfTermsAnswerInTheToUnit) {
    Expect(
        {
            {{"5 ft 3 in", "inch"}, 0, "63 in\n"},
            {{"5 ft + 3 in", "m"}, 0, "1.600 2 m\n"},
            {{"5ft+3in", "m"}, 0, "1.600 2 m\n"},
            {{"-5 ft 3 in", "inch"}, 0, "-63 in\n"},
            {{"--no-alternatives", "1 mi 10 yd", "ft"}, 0, "5,310 ft\n"},
            {{"1,000 ft 2 in", "inch"}, 0, "12,002 in\n"},
            // One term converts as VALUE FROM TO does, expressions and the
            // first category holding both (here the horses' foot) alike.
            {{"100 celsius", "fahrenheit"}, 0, "212 °F\n"},
            {{"-40 degree Celsius", "fahrenheit"}, 0, "-40 °F\n"},
            {{"1 foot", "hand"}, 0, "3 hh\n"},
            {{"12 inch", "foot"}, 0, "1 ft\n1 feet\n"},
        },
        database);
}

TEST_F(CliQuantityTest, QuestionsSplitAtTheWordBetweenQuantityAndUnit) {
    Expect(
        {
            {{"5 ft 3 in to inch"}, 0, "63 in\n"},
            {{"5 ft 3 in -> m"}, 0, "1.600 2 m\n"},
            {{"5 ft 3 in in m"}, 0, "1.600 2 m\n"},
            {{"3 in in in"}, 0, "3 in\n"},
            {{"-40 celsius to fahrenheit"}, 0, "-40 °F\n"},
            {{"1.6002 m to foot;inch"}, 0, "5 ft 3 in\n"},
            {{"--", "-5 ft 3 in to inch"}, 0, "-63 in\n"},
        },
        database);
    // Every form of the same conversion gives the same answer.
    const CliResult three = Run({"1.6002", "metre", "foot"});
    EXPECT_EQ(three.status, 0);
    EXPECT_EQ(Run({"1.6002 metre", "foot"}).out, three.out);
    EXPECT_EQ(Run({"1.6002 metre to foot"}).out, three.out);
    EXPECT_EQ(Run({"1.6002 metre in foot"}).out, three.out);
}

TEST_F(CliQuantityTest, ListsOfUnitsGiveMixedAnswers) {
    Expect(
        {
            {{"1.6002", "metre", "foot;inch"}, 0, "5 ft 3 in\n"},
            {{"1", "mile", "yard;foot;inch"}, 0, "1,760 yd 0 ft 0 in\n"},
            {{"2 ft 6 in", "foot;inch"}, 0, "2 ft 6 in\n"},
            {{"1", "metre", " foot ; inch "}, 0, "3 ft 3.370 078 74 in\n"},
            {{"--digits", "4", "1", "metre", "foot;inch"}, 0, "3 ft 3.37 in\n"},
            {{"-1.6002", "metre", "foot;inch"}, 0, "-5 ft 3 in\n"},
            {{"100", "celsius", "kelvin;kelvin"}, 0, "373 K 0.15 K\n"},
        },
        database);
    // A mixed answer, grouped as it is shown, reads back as the quantity.
    const CliResult shown = Run({"1", "mile", "foot;inch"});
    ASSERT_EQ(shown.out, "5,280 ft 0 in\n");
    const CliResult metre = Run({"--digits", "15", "1", "metre", "foot;inch"});
    ASSERT_EQ(metre.out, "3 ft 3.370 078 740 157 48 in\n");
    EXPECT_EQ(Run({"--digits", "15", metre.out.substr(0, metre.out.size() - 1), "metre"}).out, "1 m\n");
}

TEST_F(CliQuantityTest, FailuresKeepTheirMessagesAndStatuses) {
    Expect(
        {
            // A number the grouping rule refuses is an invalid value.
            {{"1,5 ft", "inch"}, 1, "tovix-cli: The input value is invalid.\n"},
            {{"1,5 ft to inch"}, 1, "tovix-cli: The input value is invalid.\n"},
            {{"1 5 ft", "inch"}, 1, "tovix-cli: The input value is invalid.\n"},
            {{"1e999 ft 3 in", "inch"}, 1, "tovix-cli: The input value is too large or too small.\n"},
            {{"1e308 mile 1e308 mile", "inch"}, 1, "tovix-cli: The input value is too large or too small.\n"},
            {{"abc", "metre", "foot;inch"}, 1, "tovix-cli: The input value is invalid.\n"},
            {{"1", "broken", "foot;inch"}, 1, "tovix-cli: broken Factor(line 1): ) expected\n"},
            {{"5 ft 3 furlong", "inch"}, 2, "tovix-cli: unknown unit 'furlong'"},
            {{"5 ft 3 in to furlong"}, 2, "tovix-cli: unknown unit 'furlong'"},
            {{"1", "metre", "foot;;inch"}, 2, "tovix-cli: a unit is missing in 'foot;;inch'\n"},
            {{"5", "inch"}, 2, "tovix-cli: '5' is not a quantity"},
            {{"foot", "inch"}, 2, "tovix-cli: 'foot' is not a quantity"},
            {{"5 ft 3 in"}, 2, "tovix-cli: '5 ft 3 in' is not a question"},
            {{"5 ft 3 in", "kelvin"}, 2, "tovix-cli: "},
            {{"1 foot 1 inch", "hand"}, 2, "tovix-cli: 'inch' is a length (Length), 'hand' an aaa hands (Aaa Hands); they do not convert\n"},
            {{"1", "metre", "foot;kelvin"}, 2, "tovix-cli: 'metre' is a length (Length), 'kelvin' a temperature (Temperature); they do not convert\n"},
            {{"5 celsius 3 kelvin", "kelvin"}, 2,
             "tovix-cli: 'celsius' is converted by expressions and cannot be added to other units\n"},
            {{"1", "kelvin", "kelvin;celsius"}, 2,
             "tovix-cli: 'celsius' is converted by expressions and cannot be part of a mixed answer\n"},
            {{"1 UK 8", "US 10"}, 2, "tovix-cli: "},
        },
        database);
}

TEST_F(CliQuantityTest, FractionsAreNumbersInEveryForm) {
    Expect(
        {
            {{"--no-alternatives", "1/2", "foot", "inch"}, 0, "6 in\n"},
            {{"--no-alternatives", "1-1/2", "foot", "inch"}, 0, "18 in\n"},
            {{"--no-alternatives", "-\xc2\xbd", "foot", "inch"}, 0, "-6 in\n"},
            {{"--no-alternatives", "3/4 ft to inch"}, 0, "9 in\n"},
            {{"--no-alternatives", "1 1/2 ft", "inch"}, 0, "18 in\n"},
            {{"--no-alternatives", "5 ft 3 1/4 in", "inch"}, 0, "63.25 in\n"},
            {{"1 1/2", "metre", "foot;inch"}, 0, "4 ft 11.055 118 11 in\n"},
            {{"1/0", "foot", "inch"}, 1, "tovix-cli: A fraction cannot have 0 as its denominator.\n"},
            {{"1/0 ft to inch"}, 1, "tovix-cli: A fraction cannot have 0 as its denominator.\n"},
            {{"5 ft 1/0 in", "inch"}, 1, "tovix-cli: A fraction cannot have 0 as its denominator.\n"},
        },
        database);
    const CliResult batch = Run({"batch", "foot", "inch"}, "1/2\n2 1/4\n1/0\n\xc2\xbe\n");
    EXPECT_EQ(batch.status, 1);
    EXPECT_EQ(batch.out, "6\n27\n\n9\n");
    EXPECT_EQ(batch.err, "tovix-cli: line 3: A fraction cannot have 0 as its denominator.\n");
}

TEST_F(CliQuantityTest, BatchAnswersQuantitiesQuestionsAndMixedLines) {
    const CliResult quantities = Run({"batch", "inch"}, "5 ft 3 in\n1 mi\n\n1,5 ft\nabc\n2 ft 6 in\n");
    EXPECT_EQ(quantities.status, 1);
    EXPECT_EQ(quantities.out, "63\n63360\n\n\n\n30\n");
    EXPECT_EQ(quantities.err,
              "tovix-cli: line 4: The input value is invalid.\n"
              "tovix-cli: line 5: 'abc' is not a quantity: give numbers with units, as in \"5 ft 3 in\"\n");

    const CliResult mixed = Run({"batch", "foot;inch"}, "1.6002 metre\n1,234 inch\n");
    EXPECT_EQ(mixed.status, 0);
    EXPECT_EQ(mixed.out, "5 ft 3 in\n102 ft 10 in\n");

    // Lines that do not read as VALUE FROM TO are asked as questions.
    const CliResult lines = Run({"batch"},
                                "1.6002 metre foot;inch\n"
                                "5 ft 3 in to inch\n"
                                "5ft to inch\n"
                                "12 inch foot\n"
                                "1 inch\n"
                                "5 ft to furlong\n");
    EXPECT_EQ(lines.status, 1);
    EXPECT_EQ(lines.out, "5 ft 3 in\n63\n60\n1\n\n\n");
    const std::string reported = "tovix-cli: line 5: expected \"VALUE FROM TO\"\ntovix-cli: line 6: unknown unit 'furlong'";
    EXPECT_EQ(lines.err.substr(0, reported.size()), reported);

    // Questions of the same units, with other numbers, a sign and another TO
    // between them: each line's own numbers (1 ft = 12 in exactly).
    const CliResult questions = Run({"batch"},
                                    "5 ft 3 in to inch\n"
                                    "-2 ft 6 in to inch\n"
                                    "2 ft 6 in to foot\n"
                                    "1 ft 6 in to inch\n"
                                    "1 ft 1/0 in to inch\n"
                                    "0 ft 9 in -> foot\n");
    EXPECT_EQ(questions.status, 1);
    EXPECT_EQ(questions.out, "63\n-30\n2.5\n18\n\n0.75\n");
    EXPECT_EQ(questions.err, "tovix-cli: line 5: A fraction cannot have 0 as its denominator.\n");
}

#ifdef KESTU_SHIPPED_DATABASE
TEST_F(CliQuantityTest, ShippedUnitsAsPeopleWriteThem) {
    Expect(
        {
            {{"175", "cm", "ft;in"}, 0, "5 ft 8.897 637 795 in\n"},
            {{"--no-alternatives", "5'3\"", "cm"}, 0, "160.02 cm\n"},
            {{"--no-alternatives", "5′ 3″ to cm"}, 0, "160.02 cm\n"},
            {{"--no-alternatives", "1 h 30 min", "min"}, 0, "90 min\n"},
            {{"--no-alternatives", "2 lb 3 oz", "oz"}, 0, "35 oz\n"},
            {{"--no-alternatives", "1 st 4 lb", "lb"}, 0, "18 lb\n"},
            {{"--no-alternatives", "5 kW h", "MJ"}, 0, "18 MJ\n"},
            {{"--no-alternatives", "100 °C to °F"}, 0, "212 °F\n"},
        },
        KESTU_SHIPPED_DATABASE);
    // "to [Japanese]" is a unit, so the question splits at the second "to".
    const std::vector<std::string> shipped = {"--database", KESTU_SHIPPED_DATABASE, "--user", "none"};
    auto run = [&](std::vector<std::string> arguments) {
        arguments.insert(arguments.begin(), shipped.begin(), shipped.end());
        return sandbox.Run(arguments);
    };
    const CliResult three = run({"1", "to [Japanese]", "L"});
    ASSERT_EQ(three.status, 0) << three.err;
    EXPECT_EQ(run({"1 to [Japanese] to L"}).out, three.out);
    EXPECT_EQ(run({"5 ft 3 in in cm"}).out, run({"5 ft 3 in", "cm"}).out);
    // A batch line is its own question, whatever the line before resolved
    // to: "3 cups flour" is weighed as flour, "3 cups" alone is no mass.
    std::vector<std::string> batch = shipped;
    batch.push_back("batch");
    const CliResult flour = sandbox.Run(batch, "3 cups flour in g\n3 cups in g\n3 cups flour in g\n");
    EXPECT_EQ(flour.status, 1);
    const std::vector<std::string> answers = SplitLines(flour.out);
    ASSERT_EQ(answers.size(), 3u) << flour.out;
    EXPECT_EQ(answers[0], answers[2]);
    EXPECT_FALSE(answers[0].empty());
    EXPECT_EQ(answers[1], "");
    EXPECT_NE(flour.err.find("line 2: 'cups' is a cooking measures"), std::string::npos) << flour.err;
}
#endif

}  // namespace
}  // namespace kestu::test
