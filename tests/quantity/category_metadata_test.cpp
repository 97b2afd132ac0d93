// The category metadata table and its file.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "database/database_stamp.h"
#include "quantity/category_metadata.h"

namespace kestu {
namespace {

TEST(CategoryMetadataTest, TextReadsBackAsWritten) {
    CategoryMetadataTable table;
    ASSERT_TRUE(table.Add({"Speed", ParseDimension("L T^-1"), "1", "kilometre per hour"}));
    ASSERT_TRUE(table.Add({"Cooking measures", ParseDimension("L^3"), "1e-6", ""}));
    ASSERT_TRUE(table.Add({"Sizes", std::nullopt, "", "EU 42"}));
    ASSERT_TRUE(table.Add({"Butter", std::nullopt, "", "", true}));
    EXPECT_FALSE(table.Add({"Speed", std::nullopt, "", ""}));
    table.stamp = {517645, 0x0123456789abcdefu};
    const std::string text = WriteCategoryMetadata(table);
    EXPECT_EQ(text,
              "KestuConvert category metadata 2\n"
              "database-stamp 517645 0123456789abcdef\n"
              "Speed\tL T^-1\t1\tkilometre per hour\t\n"
              "Cooking measures\tL^3\t1e-6\t\t\n"
              "Sizes\t\t\tEU 42\t\n"
              "Butter\t\t\t\t1\n");
    const std::optional<CategoryMetadataTable> read = ReadCategoryMetadata(text);
    ASSERT_TRUE(read);
    EXPECT_EQ(WriteCategoryMetadata(*read), text);
    EXPECT_EQ(read->stamp, table.stamp);
    ASSERT_NE(read->Find("Cooking measures"), nullptr);
    EXPECT_EQ(read->Find("Cooking measures")->siSize, "1e-6");
    EXPECT_EQ(read->Find("cooking measures"), nullptr);
    EXPECT_TRUE(IsNamedOnly(&*read, "Butter"));
    EXPECT_FALSE(IsNamedOnly(&*read, "Speed"));
    EXPECT_FALSE(IsNamedOnly(nullptr, "Butter"));
}

TEST(CategoryMetadataTest, FractionUnitsAreASixthFieldOnlyWhenGiven) {
    const std::string text = "KestuConvert category metadata 2\n"
                             "database-stamp 517645 0123456789abcdef\n"
                             "Length\tL\t1\t\t\tinch|foot;inch|mile\n"
                             "Butter\t\t\t\t1\tcup [US]\n"
                             "Speed\tL T^-1\t1\t\t\n";
    const std::optional<CategoryMetadataTable> read = ReadCategoryMetadata(text);
    ASSERT_TRUE(read);
    EXPECT_EQ(WriteCategoryMetadata(*read), text);
    const CategoryMetadata* length = read->Find("Length");
    EXPECT_EQ(FractionUnitsFor(length, "inch"), std::vector<std::string>({"inch"}));
    EXPECT_EQ(FractionUnitsFor(length, "foot"), std::vector<std::string>({"foot", "inch"}));
    EXPECT_EQ(FractionUnitsFor(length, "mile"), std::vector<std::string>({"mile"}));
    EXPECT_TRUE(FractionUnitsFor(length, "metre").empty());
    EXPECT_TRUE(FractionUnitsFor(length, "foo").empty());
    EXPECT_TRUE(FractionUnitsFor(read->Find("Speed"), "inch").empty());
    EXPECT_TRUE(FractionUnitsFor(nullptr, "inch").empty());
    EXPECT_TRUE(IsNamedOnly(&*read, "Butter"));
    EXPECT_FALSE(ReadCategoryMetadata("KestuConvert category metadata 1\nLength\tL\t1\t\t\tinch\tmile\n"));
}

TEST(CategoryMetadataTest, DamagedTextsAreRefusedWhole) {
    const std::string head = "KestuConvert category metadata 2\ndatabase-stamp 10 00000000000000ff\n";
    const std::string damaged[] = {
        "",
        "KestuConvert category metadata 2\n",
        "KestuConvert category metadata 2",
        // The form before the stamp, and damaged stamp lines.
        "KestuConvert category metadata 1\n",
        "KestuConvert category metadata 1\nSpeed\tL T^-1\t1\t\t\n",
        "KestuConvert category metadata 2\ndatabase-stamp 10 00000000000000ff",
        "KestuConvert category metadata 2\ndatabase-stamp 10 00000000000000FF\n",
        "KestuConvert category metadata 2\ndatabase-stamp 10 0000000000000ff\n",
        "KestuConvert category metadata 2\ndatabase-stamp  00000000000000ff\n",
        "KestuConvert category metadata 2\ndatabase-stamp 010 00000000000000ff\n",
        "KestuConvert category metadata 2\ndatabase-stamp -1 00000000000000ff\n",
        "KestuConvert category metadata 2\ndatabase-stamp 99999999999999999999 00000000000000ff\n",
        "KestuConvert category metadata 2\nSpeed\tL T^-1\t1\t\t\n",
        head + "Speed\tL T^-1\t1\t\n",
        head + "Speed\tL T^-1\t1\t\t\t\n",
        head + "Speed\tL T^-1\t1\t\t",
        head + "Speed\tspeed\t1\t\t\n",
        head + "Speed\tL T^-1\t\t\t\n",
        head + "\tL\t1\t\t\n",
        head + "Speed\tL\t1\t\t\nSpeed\tL\t1\t\t\n",
        head + "Butter\t\t\t\tyes\n",
    };
    for (const std::string& text : damaged) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(ReadCategoryMetadata(text));
    }
    const std::optional<CategoryMetadataTable> empty = ReadCategoryMetadata(head);
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty->stamp, (DatabaseStamp{10, 0xff}));
}

TEST(DatabaseStampTest, EveryByteAndTheLengthCount) {
    std::vector<std::uint8_t> bytes(1031);
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<std::uint8_t>(i * 7);
    const DatabaseStamp stamp = StampOf(bytes);
    EXPECT_EQ(stamp.size, 1031u);
    EXPECT_EQ(StampOf(bytes), stamp);
    // One changed bit anywhere (in the whole words and in the last, short
    // one), a byte more or less, or a zero appended, gives another hash.
    for (std::size_t at : {std::size_t{0}, std::size_t{517}, std::size_t{1023}, std::size_t{1030}}) {
        std::vector<std::uint8_t> changed = bytes;
        changed[at] ^= 0x10;
        EXPECT_NE(StampOf(changed).hash, stamp.hash) << at;
    }
    std::vector<std::uint8_t> longer = bytes;
    longer.push_back(0);
    EXPECT_NE(StampOf(longer).hash, stamp.hash);
    std::vector<std::uint8_t> shorter(bytes.begin(), bytes.end() - 1);
    EXPECT_NE(StampOf(shorter).hash, stamp.hash);
    EXPECT_NE(StampOf({}).hash, StampOf(std::vector<std::uint8_t>(8, 0)).hash);

    // The hash as data/README.md describes it, worked out by hand apart
    // from this code (none, a short group, whole words and a short group).
    const std::vector<std::uint8_t> eleven = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    const std::string name = "Tovix.tvd";
    EXPECT_EQ(StampOf({}).hash, 0xf08c33b8806e46adu);
    EXPECT_EQ(StampOf(eleven).hash, 0x1b47e027810b1209u);
    EXPECT_EQ(StampOf({reinterpret_cast<const std::uint8_t*>(name.data()), name.size()}).hash, 0x987b6f5109e21fe4u);

    EXPECT_EQ(ReadStampLine(StampLine(stamp)), stamp);
    EXPECT_EQ(StampLine({0, 0}), "database-stamp 0 0000000000000000");
    EXPECT_EQ(ReadStampLine(StampLine({UINT64_MAX, UINT64_MAX})), (DatabaseStamp{UINT64_MAX, UINT64_MAX}));
    EXPECT_FALSE(StampOfFile("/nonexistent/Tovix.tvd"));
}

TEST(CategoryMetadataTest, FileSitsBesideTheDatabase) {
    EXPECT_EQ(MetadataPathFor("/usr/share/kestuconvert/Tovix.tvd"), "/usr/share/kestuconvert/Tovix.tvm");
    EXPECT_EQ(MetadataPathFor("Tovix.tvd"), "Tovix.tvm");
    EXPECT_EQ(MetadataPathFor("dir.d/Tovix"), "dir.d/Tovix.tvm");
    EXPECT_EQ(MetadataPathFor("dir/.hidden"), "dir/.hidden.tvm");
    EXPECT_FALSE(LoadCategoryMetadata("/nonexistent/Tovix.tvd"));
}

}  // namespace
}  // namespace kestu
