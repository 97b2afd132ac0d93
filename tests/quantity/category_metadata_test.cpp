// The category metadata table and its file.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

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
    const std::string text = WriteCategoryMetadata(table);
    EXPECT_EQ(text,
              "KestuConvert category metadata 1\n"
              "Speed\tL T^-1\t1\tkilometre per hour\t\n"
              "Cooking measures\tL^3\t1e-6\t\t\n"
              "Sizes\t\t\tEU 42\t\n"
              "Butter\t\t\t\t1\n");
    const std::optional<CategoryMetadataTable> read = ReadCategoryMetadata(text);
    ASSERT_TRUE(read);
    EXPECT_EQ(WriteCategoryMetadata(*read), text);
    ASSERT_NE(read->Find("Cooking measures"), nullptr);
    EXPECT_EQ(read->Find("Cooking measures")->siSize, "1e-6");
    EXPECT_EQ(read->Find("cooking measures"), nullptr);
    EXPECT_TRUE(IsNamedOnly(&*read, "Butter"));
    EXPECT_FALSE(IsNamedOnly(&*read, "Speed"));
    EXPECT_FALSE(IsNamedOnly(nullptr, "Butter"));
}

TEST(CategoryMetadataTest, DamagedTextsAreRefusedWhole) {
    const char* damaged[] = {
        "",
        "KestuConvert category metadata 2\n",
        "KestuConvert category metadata 1",
        "KestuConvert category metadata 1\nSpeed\tL T^-1\t1\t\n",
        "KestuConvert category metadata 1\nSpeed\tL T^-1\t1\t\t\t\n",
        "KestuConvert category metadata 1\nSpeed\tL T^-1\t1\t\t",
        "KestuConvert category metadata 1\nSpeed\tspeed\t1\t\t\n",
        "KestuConvert category metadata 1\nSpeed\tL T^-1\t\t\t\n",
        "KestuConvert category metadata 1\n\tL\t1\t\t\n",
        "KestuConvert category metadata 1\nSpeed\tL\t1\t\t\nSpeed\tL\t1\t\t\n",
        "KestuConvert category metadata 1\nButter\t\t\t\tyes\n",
    };
    for (const char* text : damaged) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(ReadCategoryMetadata(text));
    }
    EXPECT_TRUE(ReadCategoryMetadata("KestuConvert category metadata 1\n"));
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
