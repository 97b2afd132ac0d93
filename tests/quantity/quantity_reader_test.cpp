// Tests of SplitQuantity: typed quantities split into numbers and unit texts.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "conversion/input_number.h"
#include "quantity/quantity_reader.h"

namespace kestu::test {
namespace {

// The unit texts the tests know, standing in for the units database.
const std::set<std::string, std::less<>> knownUnits = {
    "ft", "in", "h", "min", "lb", "oz", "st", "kW h", "′", "″", "inch of mercury at 32 °F",
    "second per 100 metres", "L/100 km", "1/s", "m", "cm", "UK Z+1 [ring]",
};

bool IsKnownUnit(std::string_view text) { return knownUnits.contains(text); }

struct SplitCase {
    const char* text;
    bool negative;
    std::vector<std::pair<double, std::string>> terms;  // empty: not a quantity
};

void ExpectSplits(const std::vector<SplitCase>& cases, const FormatOptions& numbers) {
    for (const SplitCase& c : cases) {
        SCOPED_TRACE(std::string("typed '") + c.text + "'");
        const std::optional<TypedQuantity> quantity = SplitQuantity(c.text, numbers, IsKnownUnit);
        if (c.terms.empty()) {
            EXPECT_FALSE(quantity.has_value());
            continue;
        }
        ASSERT_TRUE(quantity.has_value());
        EXPECT_EQ(quantity->negative, c.negative);
        std::vector<std::pair<double, std::string>> terms;
        for (const QuantityTerm& term : quantity->terms) {
            terms.emplace_back(term.number, term.unit);
            // The typed text of the number reads back as the number.
            EXPECT_EQ(ReadInputNumber(term.numberText, numbers).value, term.number) << term.numberText;
            EXPECT_TRUE(ReadInputNumber(term.numberText, numbers).complete) << term.numberText;
        }
        EXPECT_EQ(terms, c.terms);
    }
}

TEST(SplitQuantity, ReadsSumsOfTerms) {
    ExpectSplits(
        {
            {"5 ft 3 in", false, {{5, "ft"}, {3, "in"}}},
            {"5 ft + 3 in", false, {{5, "ft"}, {3, "in"}}},
            {"5ft+3in", false, {{5, "ft"}, {3, "in"}}},
            {"5'3\"", false, {{5, "′"}, {3, "″"}}},
            {"5′ 3″", false, {{5, "′"}, {3, "″"}}},
            {"1 h 30 min", false, {{1, "h"}, {30, "min"}}},
            {"2 lb 3 oz", false, {{2, "lb"}, {3, "oz"}}},
            {"1 st 4 lb", false, {{1, "st"}, {4, "lb"}}},
            {"-5 ft 3 in", true, {{5, "ft"}, {3, "in"}}},
            {"+5 ft", false, {{5, "ft"}}},
            {"  5  ft   3   in  ", false, {{5, "ft"}, {3, "in"}}},
            {"1.5e3 m", false, {{1500, "m"}}},
            {".5 in", false, {{0.5, "in"}}},
            // Units without a number between them are one unit text.
            {"5 kW h", false, {{5, "kW h"}}},
            // Numbers keep their grouping: "1 000" is a thousand.
            {"1 000 ft 2 in", false, {{1000, "ft"}, {2, "in"}}},
            {"1,234.5 m", false, {{1234.5, "m"}}},
            // A unit text whose name holds a number stays whole when the
            // longer text is a unit; otherwise the number starts a term.
            {"2 inch of mercury at 32 °F", false, {{2, "inch of mercury at 32 °F"}}},
            {"10 second per 100 metres", false, {{10, "second per 100 metres"}}},
            {"5 mystery 3 in", false, {{5, "mystery"}, {3, "in"}}},
            {"8 L/100 km", false, {{8, "L/100 km"}}},
            {"5 1/s", false, {{5, "1/s"}}},
            {"1 UK Z+1 [ring]", false, {{1, "UK Z+1 [ring]"}}},
        },
        FormatOptions{});
}

TEST(SplitQuantity, RefusesWhatIsNotAQuantity) {
    ExpectSplits(
        {
            {"", false, {}},
            {"   ", false, {}},
            {"5", false, {}},
            {"ft", false, {}},
            {"5 ft 3", false, {}},
            {"- 5 ft", false, {}},
            {"--5 ft", false, {}},
            // What cannot start a term stays in the unit text, whose lookup
            // then fails: nothing typed is dropped.
            {"5 ft +", false, {{5, "ft +"}}},
            {"5 ft -3 in", false, {{5, "ft -3 in"}}},
            {"5 ft + -3 in", false, {{5, "ft + -3 in"}}},
            {"1,5 ft", false, {{1, ",5 ft"}}},
        },
        FormatOptions{});
}

TEST(SplitQuantity, ReadsNumbersWithTheGivenDecimalPoint) {
    FormatOptions german;
    german.decimalPoint = ",";
    german.thousandsSeparator = ".";
    ExpectSplits(
        {
            {"5,5 ft 3 in", false, {{5.5, "ft"}, {3, "in"}}},
            {"1.500 m", false, {{1500, "m"}}},
            {"1.5 m", false, {{1, ".5 m"}}},
        },
        german);
}

}  // namespace
}  // namespace kestu::test
