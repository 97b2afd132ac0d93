// Tests of whole database images: the layout, the round trip and damaged files.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "database/database_file.h"

#include <gtest/gtest.h>

#include "database/archive.h"
#include "database_test_support.h"

namespace kestu {
namespace {

using Bytes = std::vector<std::uint8_t>;
using test::ExpectSameCategories;
using test::MakeCategory;

void Append(Bytes& bytes, std::initializer_list<std::uint8_t> more) {
    bytes.insert(bytes.end(), more);
}

void AppendString(Bytes& bytes, const std::string& cp1252) {
    bytes.push_back(static_cast<std::uint8_t>(cp1252.size()));
    bytes.insert(bytes.end(), cp1252.begin(), cp1252.end());
}

// One category "Länge" with two units, built field by field from the
// layout; the second unit's names are in the wide form.
Bytes HandBuiltFile() {
    Bytes b;
    Append(b, {0x01, 0x00});  // category count
    AppendString(b, "L\xE4nge");
    AppendString(b, "Distances");
    AppendString(b, "icons.ico");
    Append(b, {0x34, 0x92});  // icon index
    Append(b, {0x00});        // systems related
    Append(b, {0x02, 0x00});  // unit count
    AppendString(b, "metre|meter");
    AppendString(b, "SI base unit");
    AppendString(b, "SI|Metric");
    AppendString(b, "m");
    AppendString(b, "millimetre");
    AppendString(b, "kilometre");
    AppendString(b, "1");
    Append(b, {0x01, 0x00});  // base, use expressions
    AppendString(b, "");
    AppendString(b, "");
    Append(b, {0x01, 0x00});  // numeric, infrequent prefix
    Append(b, {0xFF, 0xFE, 0xFF, 0x02, 0xBC, 0x03, 'm', 0x00});  // names "μm"
    AppendString(b, "");
    AppendString(b, "SI");
    AppendString(b, "\xB5m");
    AppendString(b, "");
    AppendString(b, "");
    AppendString(b, "metre/1000000");
    Append(b, {0x00, 0xFE});
    AppendString(b, "base*2");
    AppendString(b, "input/2");
    Append(b, {0x00, 0x81});
    Append(b, {0xDE, 0xAD});  // trailing bytes are ignored
    return b;
}

TEST(DatabaseFile, ReadsAHandBuiltFile) {
    CategoryList pages = ReadDatabaseBytes(HandBuiltFile());
    ASSERT_EQ(pages.size(), 1u);
    const CategoryPage& length = *pages[0];
    EXPECT_EQ(length.name, "Länge");
    EXPECT_EQ(length.description, "Distances");
    EXPECT_EQ(length.iconFile, "icons.ico");
    EXPECT_EQ(length.iconIndex, 0x9234);
    EXPECT_EQ(length.systemsRelated, 0);
    ASSERT_EQ(length.units.size(), 2u);
    const Unit& metre = *length.units[0];
    EXPECT_EQ(metre.names, "metre|meter");
    EXPECT_EQ(metre.description, "SI base unit");
    EXPECT_EQ(metre.systems, "SI|Metric");
    EXPECT_EQ(metre.abbreviations, "m");
    EXPECT_EQ(metre.subunits, "millimetre");
    EXPECT_EQ(metre.superunits, "kilometre");
    EXPECT_EQ(metre.factor, "1");
    EXPECT_EQ(metre.isBase, 1);
    EXPECT_EQ(metre.useExpressions, 0);
    EXPECT_EQ(metre.numeric, 1);
    EXPECT_EQ(metre.infrequentPrefix, 0);
    EXPECT_EQ(metre.editState, MainFile);
    EXPECT_EQ(metre.category, &length);
    const Unit& micro = *length.units[1];
    EXPECT_EQ(micro.names, "μm");
    EXPECT_EQ(micro.abbreviations, "µm");
    EXPECT_EQ(micro.factor, "metre/1000000");
    EXPECT_EQ(micro.useExpressions, 0xFE);
    EXPECT_EQ(micro.toExpression, "base*2");
    EXPECT_EQ(micro.fromExpression, "input/2");
    EXPECT_EQ(micro.numeric, 0);
    EXPECT_EQ(micro.infrequentPrefix, 0x81);
}

TEST(DatabaseFile, WritesWhatItReadsByteForByte) {
    Bytes original = HandBuiltFile();
    original.resize(original.size() - 2);  // without the ignored trailer
    EXPECT_EQ(WriteDatabaseBytes(ReadDatabaseBytes(original), false), original);
}

TEST(DatabaseFile, RoundTripKeepsEveryField) {
    CategoryList pages;
    pages.push_back(MakeCategory("Temperature", {"kelvin|K", "degree Celsius [°C]|celsius"}));
    pages.push_back(MakeCategory("Empty", {}));
    pages.push_back(MakeCategory("Ωmega 水", {"😀 unit"}));
    Unit& celsius = *pages[0]->units[1];
    celsius.description = std::string(300, 'd');
    celsius.abbreviations = "°C|@ deg C";
    celsius.subunits = "millikelvin";
    celsius.superunits = "kilokelvin";
    celsius.useExpressions = 1;
    celsius.toExpression = "base-273.15";
    celsius.fromExpression = "input+273.15";
    celsius.numeric = 0;
    celsius.infrequentPrefix = 1;
    pages[1]->iconIndex = 65535;
    pages[1]->systemsRelated = 0;
    pages[2]->iconFile = "/usr/share/icons/x.svg";

    Bytes bytes = WriteDatabaseBytes(pages, false);
    CategoryList back = ReadDatabaseBytes(bytes);
    ExpectSameCategories(pages, back);
    EXPECT_EQ(WriteDatabaseBytes(back, false), bytes);
}

TEST(DatabaseFile, FieldsKeepTheirLowBitsOnly) {
    CategoryList pages;
    pages.push_back(MakeCategory("A", {"a"}));
    pages[0]->iconIndex = 0x12345;
    pages[0]->systemsRelated = 0x102;
    pages[0]->units[0]->isBase = -1;
    CategoryList back = ReadDatabaseBytes(WriteDatabaseBytes(pages, false));
    EXPECT_EQ(back[0]->iconIndex, 0x2345);
    EXPECT_EQ(back[0]->systemsRelated, 2);
    EXPECT_EQ(back[0]->units[0]->isBase, 0xFF);
}

TEST(DatabaseFile, UserOnlyWritesEveryCategoryButOnlyTheUsersUnits) {
    CategoryList pages;
    pages.push_back(MakeCategory("A", {"a1", "a2", "a3"}));
    pages.push_back(MakeCategory("B", {"b1"}));
    pages[0]->units[1]->editState = Overwrite;
    pages[0]->units[2]->editState = UserAdded;
    CategoryList back = ReadDatabaseBytes(WriteDatabaseBytes(pages, true));
    ASSERT_EQ(back.size(), 2u);
    ASSERT_EQ(back[0]->units.size(), 2u);
    EXPECT_EQ(back[0]->units[0]->names, "a2");
    EXPECT_EQ(back[0]->units[1]->names, "a3");
    EXPECT_EQ(back[1]->name, "B");
    EXPECT_EQ(back[1]->description, "B description");
    EXPECT_TRUE(back[1]->units.empty());
}

TEST(DatabaseFile, EveryTruncationIsAReadError) {
    Bytes whole = HandBuiltFile();
    whole.resize(whole.size() - 2);
    for (std::size_t size = 0; size < whole.size(); ++size) {
        Bytes part(whole.begin(), whole.begin() + static_cast<long>(size));
        EXPECT_THROW(ReadDatabaseBytes(part), ArchiveError) << size << " bytes";
    }
}

TEST(DatabaseFile, HostileCountsFailWithoutHugeAllocations) {
    // Counts claiming 65535 categories or units with nothing behind them.
    EXPECT_THROW(ReadDatabaseBytes(Bytes{0xFF, 0xFF}), ArchiveError);
    EXPECT_THROW(ReadDatabaseBytes(Bytes{0x01, 0x00, 0, 0, 0, 0, 0, 0, 0xFF, 0xFF}),
                 ArchiveError);
    // A 32-bit string length of 4 GiB.
    EXPECT_THROW(ReadDatabaseBytes(Bytes{0x01, 0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}),
                 ArchiveError);
}

TEST(DatabaseFile, TooManyUnitsForTheCountIsAWriteError) {
    CategoryList pages;
    pages.push_back(std::make_unique<CategoryPage>());
    for (int i = 0; i < 65536; ++i) pages[0]->AddUnit();
    EXPECT_THROW(WriteDatabaseBytes(pages, false), ArchiveError);
    pages[0]->units.pop_back();
    EXPECT_EQ(ReadDatabaseBytes(WriteDatabaseBytes(pages, false))[0]->units.size(), 65535u);
}

TEST(DatabaseFile, FilesOnDisk) {
    test::TempDirectory directory;
    CategoryList pages;
    pages.push_back(MakeCategory("A", {"a"}));
    const std::string path = directory.File("Tovix.tvd");
    WriteResult written = WriteResult::OpenFailed;
    ASSERT_TRUE(WriteDatabaseFile(path, pages, false, &written));
    EXPECT_EQ(written, WriteResult::Ok);
    EXPECT_EQ(directory.Names(), std::vector<std::string>{"Tovix.tvd"});

    CategoryList back;
    ReadResult read = ReadResult::ReadFailed;
    ASSERT_TRUE(ReadDatabaseFile(path, back, &read));
    EXPECT_EQ(read, ReadResult::Ok);
    ExpectSameCategories(pages, back);

    EXPECT_FALSE(ReadDatabaseFile(directory.File("missing.tvd"), back, &read));
    EXPECT_EQ(read, ReadResult::OpenFailed);
    test::WriteBytes(path, {0x05, 0x00, 0x01});
    EXPECT_FALSE(ReadDatabaseFile(path, back, &read));
    EXPECT_EQ(read, ReadResult::ReadFailed);
    EXPECT_FALSE(WriteDatabaseFile(directory.File("no/such/dir/x.tvd"), pages, false, &written));
    EXPECT_EQ(written, WriteResult::OpenFailed);
}

}  // namespace
}  // namespace kestu
