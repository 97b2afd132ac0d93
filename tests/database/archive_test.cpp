// Tests of the archive's fields and counted strings, byte for byte.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "database/archive.h"

#include <gtest/gtest.h>

namespace kestu {
namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes Written(const std::string& text) {
    ArchiveWriter writer;
    writer.WriteString(text);
    return writer.TakeBytes();
}

std::string ReadBack(const Bytes& bytes) {
    ArchiveReader reader(bytes);
    std::string text = reader.ReadString();
    EXPECT_EQ(reader.Remaining(), 0u);
    return text;
}

TEST(ArchiveString, LengthFormsAtTheirBorders) {
    struct Case {
        std::size_t length;
        Bytes header;
    };
    const Case cases[] = {
        {0, {0x00}},
        {254, {0xFE}},
        {255, {0xFF, 0xFF, 0x00}},
        {65533, {0xFF, 0xFD, 0xFF}},
        {65534, {0xFF, 0xFF, 0xFF, 0xFE, 0xFF, 0x00, 0x00}},
        {70000, {0xFF, 0xFF, 0xFF, 0x70, 0x11, 0x01, 0x00}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.length);
        std::string text(c.length, 'x');
        Bytes bytes = Written(text);
        ASSERT_EQ(bytes.size(), c.header.size() + c.length);
        EXPECT_EQ(Bytes(bytes.begin(), bytes.begin() + static_cast<long>(c.header.size())), c.header);
        EXPECT_EQ(ReadBack(bytes), text);
    }
}

TEST(ArchiveString, Windows1252TextsAreWrittenAsOneBytePerCharacter) {
    EXPECT_EQ(Written("€5 µm"), (Bytes{5, 0x80, '5', ' ', 0xB5, 'm'}));
    // 255 characters of two UTF-8 bytes each still take the 16-bit length 255.
    std::string accented;
    for (int i = 0; i < 255; ++i) accented += "é";
    Bytes bytes = Written(accented);
    EXPECT_EQ(Bytes(bytes.begin(), bytes.begin() + 3), (Bytes{0xFF, 0xFF, 0x00}));
    EXPECT_EQ(bytes.size(), 3u + 255u);
    EXPECT_EQ(ReadBack(bytes), accented);
}

TEST(ArchiveString, OtherTextsTakeTheWideForm) {
    EXPECT_EQ(Written("μ😀"), (Bytes{0xFF, 0xFE, 0xFF, 3, 0xBC, 0x03, 0x3D, 0xD8, 0x00, 0xDE}));
    std::string greek;
    for (int i = 0; i < 300; ++i) greek += "Ω";
    Bytes bytes = Written(greek);
    EXPECT_EQ(Bytes(bytes.begin(), bytes.begin() + 6), (Bytes{0xFF, 0xFE, 0xFF, 0xFF, 0x2C, 0x01}));
    EXPECT_EQ(bytes.size(), 6u + 600u);
    EXPECT_EQ(ReadBack(bytes), greek);
}

TEST(ArchiveString, ReadsEveryWideLengthForm) {
    EXPECT_EQ(ReadBack({0xFF, 0xFE, 0xFF, 2, 'h', 0, 'i', 0}), "hi");
    EXPECT_EQ(ReadBack({0xFF, 0xFE, 0xFF, 0xFF, 1, 0, 0xAC, 0x20}), "€");
    EXPECT_EQ(ReadBack({0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 1, 0, 0, 0, 'z', 0}), "z");
    EXPECT_EQ(ReadBack({0xFF, 0xFE, 0xFF, 0}), "");
    // Inside the wide form a 16-bit 0xFFFE is the length 65534 itself.
    Bytes long_ = {0xFF, 0xFE, 0xFF, 0xFF, 0xFE, 0xFF};
    for (int i = 0; i < 65534; ++i) long_.insert(long_.end(), {'a', 0});
    EXPECT_EQ(ReadBack(long_), std::string(65534, 'a'));
}

TEST(ArchiveReader, WidensFieldsWithoutSignLittleEndian) {
    Bytes bytes = {0xFE, 0x34, 0xF2, 0x78, 0x56, 0x34, 0xF2};
    ArchiveReader reader(bytes);
    EXPECT_EQ(reader.ReadByte(), 0xFEu);
    EXPECT_EQ(reader.ReadWord(), 0xF234u);
    EXPECT_EQ(reader.ReadDword(), 0xF2345678u);
    EXPECT_THROW(reader.ReadByte(), ArchiveError);
}

TEST(ArchiveReader, RefusesLengthsBeyondTheData) {
    const Bytes cases[] = {
        {},
        {3, 'a', 'b'},
        {0xFF},
        {0xFF, 0x10},
        {0xFF, 0x00, 0x01, 'a'},
        {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF},
        {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F, 'a'},
        {0xFF, 0xFE},
        {0xFF, 0xFE, 0xFF, 2, 'a', 0, 'b'},
        {0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F},
    };
    for (const Bytes& bytes : cases) {
        ArchiveReader reader(bytes);
        EXPECT_THROW(reader.ReadString(), ArchiveError) << bytes.size() << " bytes";
    }
}

}  // namespace
}  // namespace kestu
