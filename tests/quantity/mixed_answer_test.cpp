// Tests of FormatMixedAnswer: one quantity in several units at once.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "quantity/mixed_answer.h"

namespace kestu::test {
namespace {

// Sizes in metres and seconds: NIST SP 811, Appendix B.8 (foot, inch, mile).
const AnswerUnit mile{1609.344, " mi"};
const AnswerUnit foot{0.3048, " ft"};
const AnswerUnit inch{0.0254, " in"};
const AnswerUnit hour{3600, " h"};
const AnswerUnit minute{60, " min"};
const AnswerUnit second{1, " s"};

struct MixedCase {
    double base;
    std::vector<AnswerUnit> units;
    std::string text;
};

TEST(FormatMixedAnswer, WholeNumbersAndTheRestInTheLastUnit) {
    FormatOptions options;
    const std::vector<MixedCase> cases = {
        {1.75, {foot, inch}, "5 ft 8.897 637 795 in"},
        {1.6002, {foot, inch}, "5 ft 3 in"},
        {-1.6002, {foot, inch}, "-5 ft 3 in"},
        {0.1, {foot, inch}, "0 ft 3.937 007 874 in"},
        {0.0, {foot, inch}, "0 ft 0 in"},
        // Exactly six feet: the division leaves 5.999... feet and twelve
        // inches, which are carried.
        {6 * 0.3048, {foot, inch}, "6 ft 0 in"},
        {1e6, {mile, foot}, "621 mi 1,959.895 013 ft"},
        {1e4, {foot, inch}, "32,808 ft 4.787 401 575 in"},
        {5400, {hour, minute, second}, "1 h 30 min 0 s"},
        // A last part that shows as 60 s carries into the minutes, and 60
        // minutes into the hours.
        {3599.9999999999, {hour, minute, second}, "1 h 0 min 0 s"},
        {3599.5, {hour, minute, second}, "0 h 59 min 59.5 s"},
        {1.75, {inch}, "68.897 637 8 in"},
        {0.0254 * 3, {AnswerUnit{0.3048, "@′"}, AnswerUnit{0.0254, "@″"}}, "0′ 3″"},
        {std::numeric_limits<double>::infinity(), {foot, inch}, "inf in"},
    };
    for (const MixedCase& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(FormatMixedAnswer(c.base, c.units, options), c.text);
    }
}

TEST(FormatMixedAnswer, FollowsTheDigitsAndGroupingOptions) {
    FormatOptions options;
    options.significantDigits = 4;
    EXPECT_EQ(FormatMixedAnswer(1.75, std::vector{foot, inch}, options), "5 ft 8.898 in");
    // At four digits 11.9996 in shows as 12 in: a whole foot.
    EXPECT_EQ(FormatMixedAnswer(12 * 0.3048 - 0.00001, std::vector{foot, inch}, options), "12 ft 0 in");
    options.significantDigits = 10;
    options.useThousandsSeparators = 0;
    options.useDecimalSeparators = 0;
    EXPECT_EQ(FormatMixedAnswer(1e4, std::vector{foot, inch}, options), "32808 ft 4.787401575 in");
    options.decimalPoint = ",";
    options.thousandsSeparator = ".";
    options.useThousandsSeparators = 1;
    EXPECT_EQ(FormatMixedAnswer(1e4, std::vector{foot, inch}, options), "32.808 ft 4,787401575 in");
}

}  // namespace
}  // namespace kestu::test
