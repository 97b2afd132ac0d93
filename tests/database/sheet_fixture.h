// A fixture for category sheet tests: a temporary folder with settings and database files.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "database/category_sheet.h"
#include "database_test_support.h"
#include "support/recording_messages.h"

namespace kestu::test {

class SheetFixture : public ::testing::Test {
protected:
    SheetFixture() {
        locations.mainDataFile = directory.File("Tovix.tvd");
        locations.userAdditionsFile = directory.File("user.tvd");
    }

    std::string MainPath() const { return locations.mainDataFile; }
    std::string UserPath() const { return locations.userAdditionsFile; }

    // The settings as a fresh run would read them (earlier stores flushed).
    ProfileStore& Profile() {
        if (!profile) profile = std::make_unique<ProfileStore>(directory.File("tovix.ini"));
        return *profile;
    }
    void RestartProfile() { profile.reset(); }

    std::unique_ptr<CategorySheet> MakeSheet(FileOperations* files = nullptr) {
        auto sheet = std::make_unique<CategorySheet>(messages, Profile(), locations, files);
        sheet->showProgressText = [this](const std::string& text) { progress.push_back(text); };
        return sheet;
    }

    // A sheet that has loaded the files; fails the test when loading fails.
    std::unique_ptr<CategorySheet> LoadedSheet(FileOperations* files = nullptr) {
        auto sheet = MakeSheet(files);
        EXPECT_TRUE(sheet->LoadDatabase());
        return sheet;
    }

    static void Write(const std::string& path, const CategoryList& pages, bool userOnly) {
        ASSERT_TRUE(WriteDatabaseFile(path, pages, userOnly));
    }

    TempDirectory directory;
    RecordingMessages messages;
    DatabaseLocations locations;
    std::vector<std::string> progress;
    std::unique_ptr<ProfileStore> profile;
};

}  // namespace kestu::test
