// The string table: looked up by number, and translated as a whole by the
// desktop program while the engine keeps asking by number.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "platform/string_table.h"

namespace kestu::test {
namespace {

TEST(StringTableTest, ATranslationReplacesTheTextsUntilTheTableIsReset) {
    const std::string english = StringText(305);
    ASSERT_EQ(english, "No conversion available.");
    TranslateStringTable([](const std::string& text) -> std::string {
        if (text == "No conversion available.") return "Keine Umrechnung möglich.";
        if (text.rfind("Could not read file", 0) == 0) return "Die Datei „%1“ konnte nicht gelesen werden.";
        return {};  // no translation: the English stays
    });
    EXPECT_EQ(StringText(305), "Keine Umrechnung möglich.");
    EXPECT_EQ(FillArgument(StringText(351), "/tmp/a.tvd"), "Die Datei „/tmp/a.tvd“ konnte nicht gelesen werden.");
    EXPECT_EQ(StringText(300), "The input value is invalid.");
    EXPECT_EQ(StringText(123456), "");

    // A second translation starts from the English texts, not from the first.
    TranslateStringTable([](const std::string& text) -> std::string {
        return text == "The input value is invalid." ? "Ungültig." : "";
    });
    EXPECT_EQ(StringText(305), english);
    EXPECT_EQ(StringText(300), "Ungültig.");

    ResetStringTable();
    EXPECT_EQ(StringText(305), english);
    EXPECT_EQ(StringText(300), "The input value is invalid.");
}

// A text with a count has an English form for one and one for every other
// number; a translation is asked for the form of each count, and where it
// has none the English forms stay.
TEST(StringTableTest, ATextWithACountTakesTheFormOfItsNumber) {
    constexpr int ratesRead = 453;
    EXPECT_EQ(StringText(ratesRead), "%n currency rates of %1 were read from %2.");
    const struct {
        int count;
        const char* english;
    } cases[] = {{1, "1 currency rate of %1 was read from %2."},
                 {0, "0 currency rates of %1 were read from %2."},
                 {2, "2 currency rates of %1 were read from %2."},
                 {-1, "-1 currency rates of %1 were read from %2."},
                 {31, "31 currency rates of %1 were read from %2."}};
    for (const auto& c : cases) EXPECT_EQ(CountedText(ratesRead, c.count), c.english) << c.count;
    // A text without a count has no forms: "%n" is only replaced.
    EXPECT_EQ(CountedText(305, 1), "No conversion available.");
    EXPECT_EQ(CountedText(123456, 1), "");

    std::vector<std::pair<std::string, int>> asked;
    TranslateStringTable([](const std::string&) { return std::string(); },
                         [&asked](const std::string& english, int count) -> std::string {
                             asked.emplace_back(english, count);
                             if (count == 7) return {};  // no form: the English stays
                             return count == 1 ? "ein Kurs (%n) aus %2" : "%n Kurse aus %2";
                         });
    EXPECT_EQ(CountedText(ratesRead, 1), "ein Kurs (1) aus %2");
    EXPECT_EQ(CountedText(ratesRead, 3), "3 Kurse aus %2");
    EXPECT_EQ(CountedText(ratesRead, 7), "7 currency rates of %1 were read from %2.");
    EXPECT_EQ(CountedText(305, 3), "No conversion available.");  // never asked: no count
    EXPECT_EQ(asked, (std::vector<std::pair<std::string, int>>{{StringText(ratesRead), 1},
                                                                 {StringText(ratesRead), 3},
                                                                 {StringText(ratesRead), 7}}));
    ResetStringTable();
    EXPECT_EQ(CountedText(ratesRead, 1), "1 currency rate of %1 was read from %2.");
    EXPECT_EQ(asked.size(), 3u);
}

}  // namespace
}  // namespace kestu::test
