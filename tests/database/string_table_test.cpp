// The string table: looked up by number, and translated as a whole by the
// desktop program while the engine keeps asking by number.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <string>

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

}  // namespace
}  // namespace kestu::test
