// Tests of SplitQuestion: where a one-line question is split.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "quantity/question_reader.h"

namespace kestu::test {
namespace {

// The quantities and units the tests can answer, standing in for the
// resolver: a side resolves when it is one of these texts.
const std::set<std::string, std::less<>> quantities = {
    "5 ft 3 in", "5 ft 3", "1 to [Japanese]", "1", "60 mph", "3 in", "100 °C", "1 ha", "1 ha a", "15 Zoll",
};
const std::set<std::string, std::less<>> units = {
    "cm", "in", "L", "km/h", "to [Japanese]", "°F", "in cm", "a", "m²",
};

bool Answers(std::string_view quantity, std::string_view to) {
    return quantities.contains(quantity) && units.contains(to);
}

struct QuestionCase {
    const char* text;
    const char* quantity;  // nullptr: no split
    const char* to;
};

TEST(SplitQuestion, SplitsAtTheRightmostWordWhoseSidesResolve) {
    const std::vector<QuestionCase> cases = {
        {"5 ft 3 in to cm", "5 ft 3 in", "cm"},
        {"5 ft 3 in -> cm", "5 ft 3 in", "cm"},
        {"5 ft 3 in->cm", "5 ft 3 in", "cm"},
        {"  60 mph   to   km/h  ", "60 mph", "km/h"},
        // "in" only when no "to" or "->" answers; then the rightmost.
        {"5 ft 3 in in cm", "5 ft 3 in", "cm"},
        {"3 in to in", "3 in", "in"},
        // A unit holding the word: the rightmost split that resolves.
        {"1 to [Japanese] to L", "1 to [Japanese]", "L"},
        {"1 to to [Japanese]", "1", "to [Japanese]"},
        {"100 °C to °F", "100 °C", "°F"},
        // "to" wins over a later "in": "5 ft 3 to in cm" is not asked as
        // "5 ft 3 to in" in cm.
        {"5 ft 3 to in cm", "5 ft 3", "in cm"},
        {"5 ft 3 in", nullptr, nullptr},
        {"5 ft 3 in to", nullptr, nullptr},
        {"to cm", nullptr, nullptr},
        {"5 ft 3 into cm", nullptr, nullptr},
        {"5 ft 3 in to parsec", nullptr, nullptr},
        {"", nullptr, nullptr},
        // The German, French and Spanish words rank with "in": the rightmost
        // of them whose sides resolve, after any "to" or "->".
        {"15 Zoll nach cm", "15 Zoll", "cm"},
        {"5 ft 3 in en cm", "5 ft 3 in", "cm"},
        {"3 in a cm", "3 in", "cm"},
        {"1 ha a a", "1 ha", "a"},
        {"1 ha in a", "1 ha", "a"},
        {"1 ha a to m²", "1 ha a", "m²"},
        {"5 ft 3 nachcm", nullptr, nullptr},
        {"15 Zoll nach", nullptr, nullptr},
    };
    for (const QuestionCase& c : cases) {
        SCOPED_TRACE(std::string("asked '") + c.text + "'");
        const std::optional<Question> question = SplitQuestion(c.text, Answers);
        if (c.quantity == nullptr) {
            EXPECT_FALSE(question.has_value());
            continue;
        }
        ASSERT_TRUE(question.has_value());
        EXPECT_EQ(question->quantity, c.quantity);
        EXPECT_EQ(question->to, c.to);
    }
}

// The words of one rank are asked by place, whichever word stands there:
// the rightmost accepted split wins, and no place left of it is asked.
TEST(SplitQuestion, AsksPlacesFromTheRightUntilOneIsAccepted) {
    struct AskCase {
        const char* text;
        const char* accepted;  // the only quantity accepted; nullptr: every one
        std::vector<std::string> asked;  // "quantity|to", in the order asked
    };
    const std::vector<AskCase> cases = {
        {"5 ft 3 in to cm -> in", nullptr, {"5 ft 3 in to cm|in"}},
        {"5 ft 3 in -> cm to in", nullptr, {"5 ft 3 in -> cm|in"}},
        {"5 ft 3 in to cm -> in", "5 ft 3 in", {"5 ft 3 in to cm|in", "5 ft 3 in|cm -> in"}},
        {"5 ft 3 in -> cm to in", "5 ft 3 in", {"5 ft 3 in -> cm|in", "5 ft 3 in|cm to in"}},
        // The second rank only when no word of the first is accepted.
        {"3 in in cm to in", "3 in in cm", {"3 in in cm|in"}},
        {"3 in in cm to in", "3 in", {"3 in in cm|in", "3 in|cm to in"}},
    };
    for (const AskCase& c : cases) {
        SCOPED_TRACE(std::string("asked '") + c.text + "'");
        std::vector<std::string> asked;
        const std::optional<Question> question = SplitQuestion(c.text, [&](std::string_view quantity, std::string_view to) {
            asked.push_back(std::string(quantity) + "|" + std::string(to));
            return c.accepted == nullptr || quantity == c.accepted;
        });
        ASSERT_TRUE(question.has_value());
        EXPECT_EQ(question->quantity + "|" + question->to, asked.back());
        EXPECT_EQ(asked, c.asked);
    }
}

TEST(HoldsQuestionWord, FindsEveryWordWhereASplitCouldBe) {
    for (const char* text : {"5 ft to cm", "5 ft->cm", "5 ft in cm", "15 Zoll nach cm", "6 pieds en m", "3 pulgadas a cm"})
        EXPECT_TRUE(HoldsQuestionWord(text)) << text;
    for (const char* text : {"5 ft", "into", "nachher", "a", "15 cm en", "ha"}) EXPECT_FALSE(HoldsQuestionWord(text)) << text;
}

}  // namespace
}  // namespace kestu::test
