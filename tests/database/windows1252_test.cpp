// Tests of the Windows-1252, UTF-8 and UTF-16 conversions and of the upper-casing.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "database/windows1252.h"

#include <gtest/gtest.h>

namespace kestu {
namespace {

TEST(Windows1252, EveryByteRoundTrips) {
    std::string all;
    for (int b = 0; b < 256; ++b) all.push_back(static_cast<char>(b));
    std::string utf8 = Windows1252ToUtf8(all);
    EXPECT_EQ(CharacterCount(utf8), 256u);
    EXPECT_EQ(Utf8ToWindows1252(utf8), all);
}

TEST(Windows1252, MapsTheHighCharacters) {
    struct Case {
        std::string byte;
        std::string utf8;
    };
    const Case cases[] = {
        {"\x80", "€"},     {"\x8A", "Š"},     {"\x9F", "Ÿ"},       {"\x96", "–"},
        {"\xB5", "µ"},     {"\xC5", "Å"},     {"\xFF", "ÿ"},       {"\x81", "\xC2\x81"},
        {"\x8D", "\xC2\x8D"}, {"\x8F", "\xC2\x8F"}, {"\x90", "\xC2\x90"}, {"\x9D", "\xC2\x9D"},
        {"\xA0", "\xC2\xA0"}, {"A", "A"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Windows1252ToUtf8(c.byte), c.utf8);
        EXPECT_EQ(Utf8ToWindows1252(c.utf8), c.byte);
    }
}

TEST(Windows1252, MixesRunsOfAsciiAndHighBytes) {
    struct Case {
        std::string bytes;
        std::string utf8;
    };
    const Case cases[] = {
        {"", ""},
        {"\xB0" "C", "°C"},
        {"m\xB2", "m²"},
        {"a\x80" "b\x80\x80" "cd", "a€b€€cd"},
        {"\xE9t\xE9 \x96 long text of plain ASCII after", "été – long text of plain ASCII after"},
        {std::string("nul\0byte", 8), std::string("nul\0byte", 8)},
        // High bytes on either side of the eight-byte steps of the scan.
        {"abcdefg\xB0", "abcdefg°"},
        {"abcdefgh\xB0", "abcdefgh°"},
        {"abcdefghijklmno\xB0", "abcdefghijklmno°"},
        {"abcdefghijklmnop\xB0q", "abcdefghijklmnop°q"},
        {"\xFF" "bcdefghijklmnopqrstuvwxyz", "ÿbcdefghijklmnopqrstuvwxyz"},
        {"abcdefghijklmnopqrstuvwxyz", "abcdefghijklmnopqrstuvwxyz"},
    };
    for (const Case& c : cases) EXPECT_EQ(Windows1252ToUtf8(c.bytes), c.utf8) << c.utf8;
}

TEST(Windows1252, RefusesCharactersWithoutAByte) {
    // U+0080 is a control character whose byte 0x80 means the euro sign;
    // Greek mu, CJK and emoji have no byte at all; broken UTF-8 is refused.
    for (std::string text : {"\xC2\x80", "μ", "a水", "😀", "\xC3", "\xFF", "\xE0\x80\x80"})
        EXPECT_EQ(Utf8ToWindows1252(text), std::nullopt) << text;
}

TEST(Utf16, ConvertsSurrogatePairsAndReplacesBrokenInput) {
    EXPECT_EQ(Utf8ToUtf16("a😀€"), (std::u16string{u'a', 0xD83D, 0xDE00, 0x20AC}));
    EXPECT_EQ(Utf16ToUtf8(std::u16string{u'a', 0xD83D, 0xDE00, 0x20AC}), "a😀€");
    EXPECT_EQ(Utf16ToUtf8(std::u16string{0xD83D, u'x'}), "\xEF\xBF\xBDx");
    EXPECT_EQ(Utf16ToUtf8(std::u16string{0xDE00}), "\xEF\xBF\xBD");
    EXPECT_EQ(Utf8ToUtf16("\xFFz"), (std::u16string{0xFFFD, u'z'}));
}

TEST(CharacterCount, CountsCharactersNotBytes) {
    EXPECT_EQ(CharacterCount(""), 0u);
    EXPECT_EQ(CharacterCount("Ångström"), 8u);
    EXPECT_EQ(CharacterCount("😀€"), 2u);
}

TEST(UpperCase, CoversTheLettersOfWindows1252) {
    struct Case {
        std::string text;
        std::string expected;
    };
    const Case cases[] = {
        {"length", "LENGTH"},   {"àéîõü", "ÀÉÎÕÜ"},   {"þ÷ß", "Þ÷ß"}, {"šœžÿ", "ŠŒŽŸ"},
        {"µ 1-2_z", "µ 1-2_Z"}, {"Ω水", "Ω水"},        {"\xFFq", "\xFFQ"},
        {"", ""},               {"az@[`{AZ", "AZ@[`{AZ"}, {"long ascii text, then é", "LONG ASCII TEXT, THEN É"},
    };
    for (const Case& c : cases) EXPECT_EQ(UpperCase(c.text), c.expected) << c.text;
}

}  // namespace
}  // namespace kestu
