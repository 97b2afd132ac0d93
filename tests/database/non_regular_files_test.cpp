// Tests of names that are not regular files: devices, FIFOs and directories are never read or written.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <sys/stat.h>

#include <filesystem>

#include <gtest/gtest.h>

#include "database/category_sheet.h"
#include "database/file_operations.h"
#include "database/profile_store.h"
#include "sheet_fixture.h"

namespace kestu {
namespace {

using test::MakeCategory;
using SheetTest = test::SheetFixture;

// A FIFO would block the reader until a writer came; /dev/zero never ends.
TEST(NonRegularFiles, AreRefusedBeforeAnythingIsRead) {
    test::TempDirectory directory;
    const std::string fifo = directory.File("fifo");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    std::filesystem::create_directory(directory.File("folder"));
    LocalFileOperations files;
    for (const std::string& path : {fifo, directory.File("folder"), std::string("/dev/zero")}) {
        std::vector<std::uint8_t> bytes;
        EXPECT_EQ(files.ReadFile(path, bytes), ReadResult::NotRegularFile) << path;
        EXPECT_TRUE(bytes.empty()) << path;
    }
    std::vector<std::uint8_t> bytes;
    EXPECT_EQ(files.ReadFile(directory.File("missing"), bytes), ReadResult::OpenFailed);
}

TEST_F(SheetTest, AMainDataFileThatIsNotARegularFileCannotBeRead) {
    std::filesystem::create_directory(MainPath());
    auto sheet = MakeSheet();
    EXPECT_FALSE(sheet->LoadDatabase());
    EXPECT_EQ(messages.Take(), std::vector<std::string>{"Could not read file '" + MainPath() +
                                                        "'.  Try reinstalling this file."});
}

TEST_F(SheetTest, AUserAdditionsNameThatIsNotARegularFileIsSkippedAndNeverSavedOver) {
    CategoryList main;
    main.push_back(MakeCategory("Length", {"metre", "foot"}));
    Write(MainPath(), main, false);
    std::filesystem::create_directory(UserPath());
    auto sheet = MakeSheet();
    ASSERT_TRUE(sheet->LoadDatabase());
    EXPECT_EQ(messages.Take(), std::vector<std::string>{
                                   "'" + UserPath() +
                                   "' is not a regular file, so it was not read and will not be written."});
    EXPECT_EQ(sheet->GetCategoryCount(), 1);

    sheet->dataChanged = 1;
    messages.answers.push_back(MessageAnswer::Yes);
    EXPECT_FALSE(sheet->SaveDatabase(0));
    const std::vector<std::string> shown = messages.Take();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[1].rfind("Could not open file '" + UserPath() + "' for writing.", 0), 0u) << shown[1];
    EXPECT_TRUE(std::filesystem::is_directory(UserPath()));
    EXPECT_TRUE(std::filesystem::is_empty(UserPath()));
}

TEST(NonRegularFiles, ASettingsNameThatIsNotARegularFileIsNeverWritten) {
    test::TempDirectory directory;
    const std::string folder = directory.File("tovix.ini");
    std::filesystem::create_directory(folder);
    {
        ProfileStore profile(folder);
        EXPECT_TRUE(profile.SkippedNotRegular());
        profile.WriteInt("Format", "Significant Digits", 7);
        EXPECT_TRUE(profile.Flush());
    }
    EXPECT_TRUE(std::filesystem::is_directory(folder));
    EXPECT_TRUE(std::filesystem::is_empty(folder));
    EXPECT_FALSE(ProfileStore(directory.File("missing.ini")).SkippedNotRegular());
}

}  // namespace
}  // namespace kestu
