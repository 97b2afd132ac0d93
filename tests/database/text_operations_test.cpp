// Tests of the small text operations.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "database/text_operations.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kestu {
namespace {

TEST(NextWord, WalksThroughTheWordsBetweenDelimiters) {
    const std::string text = "||ab|c d||e";
    std::size_t position = 0;
    std::size_t start = 99;
    std::string word;
    ASSERT_TRUE(NextWord(text, "|", word, position, &start));
    EXPECT_EQ(word, "ab");
    EXPECT_EQ(start, 2u);
    EXPECT_EQ(position, 4u);
    ASSERT_TRUE(NextWord(text, "|", word, position, &start));
    EXPECT_EQ(word, "c d");
    EXPECT_EQ(start, 5u);
    ASSERT_TRUE(NextWord(text, "|", word, position));
    EXPECT_EQ(word, "e");
    EXPECT_EQ(position, text.size());
    EXPECT_FALSE(NextWord(text, "|", word, position));
}

TEST(NextWord, FailsOnEmptyOrAllDelimiterTextAndBeyondTheEnd) {
    std::string word = "unchanged";
    std::size_t position = 0;
    EXPECT_FALSE(NextWord("", "|", word, position));
    position = 0;
    EXPECT_FALSE(NextWord("| |", "| ", word, position));
    position = 50;
    EXPECT_FALSE(NextWord("abc", "|", word, position));
}

TEST(TrimText, RemovesWhiteSpaceOfEveryKind) {
    struct Case {
        std::string text;
        std::optional<std::string> expected;
    };
    const Case cases[] = {
        {"  inch ", "inch"},
        {"\t\n\v\f\r a b \r\n", "a b"},
        {"x", "x"},
        {"", std::nullopt},
        {" \t\r\n\v\f", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(TrimText(c.text), c.expected) << "'" << c.text << "'";
}

TEST(SkipSpaces, KeepsTrailingWhiteSpace) {
    EXPECT_EQ(SkipSpaces(" \t ft "), "ft ");
    EXPECT_EQ(SkipSpaces("   "), "");
    EXPECT_EQ(SkipSpaces("in"), "in");
}

TEST(DeleteText, RefusesAStretchPastTheEnd) {
    std::string text = "abcdef";
    EXPECT_TRUE(DeleteText(text, 1, 2));
    EXPECT_EQ(text, "adef");
    EXPECT_TRUE(DeleteText(text, 4, 0));
    EXPECT_FALSE(DeleteText(text, 2, 3));
    EXPECT_FALSE(DeleteText(text, 5, 0));
    EXPECT_FALSE(DeleteText(text, 1, std::string::npos));
    EXPECT_EQ(text, "adef");
}

TEST(ReplaceText, ReplacesOrChangesNothing) {
    std::string text = "5 ft";
    EXPECT_TRUE(ReplaceText(text, 2, 2, "feet"));
    EXPECT_EQ(text, "5 feet");
    EXPECT_TRUE(ReplaceText(text, 0, 0, "+"));
    EXPECT_EQ(text, "+5 feet");
    EXPECT_FALSE(ReplaceText(text, 6, 5, "x"));
    EXPECT_EQ(text, "+5 feet");
}

TEST(ListPiece, CountsPiecesFromZeroAndStopsAtTheLast) {
    struct Case {
        std::string list;
        std::size_t index;
        std::string expected;
    };
    const Case cases[] = {
        {"a|b|c", 0, "a"}, {"a|b|c", 2, "c"}, {"a|b", 5, "b"}, {"a||b", 1, ""},
        {"", 0, ""},       {"a|", 1, ""},     {"|a", 0, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ListPiece(c.list, c.index), c.expected) << c.list << " #" << c.index;
}

TEST(SplitList, KeepsEmptyPiecesButNoneAfterAFinalBar) {
    struct Case {
        std::string list;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"", {}},
        {"a", {"a"}},
        {"a|b|c", {"a", "b", "c"}},
        {"a|", {"a"}},
        {"a||b", {"a", "", "b"}},
        {"|a", {"", "a"}},
        {"|", {""}},
        {" a | b", {" a ", " b"}},
    };
    for (const Case& c : cases) EXPECT_EQ(SplitList(c.list), c.expected) << c.list;
}

}  // namespace
}  // namespace kestu
