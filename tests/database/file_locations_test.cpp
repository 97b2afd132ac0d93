// Tests of where the settings and the database files are looked for.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "database/file_locations.h"

#include <gtest/gtest.h>

#include "database_test_support.h"

namespace kestu {
namespace {

TEST(FileLocations, XdgDirectoriesWithTheirFallbacks) {
    FileEnvironment environment;
    environment.home = "/home/ada";
    EXPECT_EQ(SettingsFilePath(environment), "/home/ada/.config/kestuconvert/tovix.ini");
    EXPECT_EQ(UserDataDirectory(environment), "/home/ada/.local/share/kestuconvert");
    environment.configHome = "relative/ignored";
    environment.dataHome = "/data";
    EXPECT_EQ(ConfigDirectory(environment), "/home/ada/.config/kestuconvert");
    EXPECT_EQ(UserDataDirectory(environment), "/data/kestuconvert");
    environment.configHome = "/cfg";
    EXPECT_EQ(SettingsFilePath(environment), "/cfg/kestuconvert/tovix.ini");
}

TEST(FileLocations, MainDataFileIsLookedForInOrder) {
    test::TempDirectory directory;
    std::filesystem::create_directories(directory.path / "cwd");
    std::filesystem::create_directories(directory.path / "bin");
    std::filesystem::create_directories(directory.path / "share");
    FileEnvironment environment;
    environment.currentDirectory = directory.File("cwd");
    environment.executableDirectory = directory.File("bin");
    environment.installedDataDirectory = directory.File("share");
    LocalFileOperations files;
    EXPECT_EQ(FindMainDataFile(environment, files), directory.File("cwd/Tovix.tvd"));
    test::WriteText(directory.File("share/Tovix.tvd"), "");
    EXPECT_EQ(FindMainDataFile(environment, files), directory.File("share/Tovix.tvd"));
    test::WriteText(directory.File("bin/Tovix.tvd"), "");
    EXPECT_EQ(FindMainDataFile(environment, files), directory.File("bin/Tovix.tvd"));
    test::WriteText(directory.File("cwd/Tovix.tvd"), "");
    EXPECT_EQ(FindMainDataFile(environment, files), directory.File("cwd/Tovix.tvd"));
    // Without a current directory the bare name stays relative.
    environment.currentDirectory.clear();
    environment.executableDirectory.clear();
    environment.installedDataDirectory.clear();
    EXPECT_EQ(FindMainDataFile(environment, files), "Tovix.tvd");
}

TEST(FileLocations, UserAdditionsFileAndBackups) {
    FileEnvironment environment;
    environment.home = "/home/ada";
    environment.currentDirectory = "/work";
    LocalFileOperations files;
    DatabaseLocations relative = LocateDatabase(environment, files, "user.tvd");
    EXPECT_EQ(relative.mainDataFile, "/work/Tovix.tvd");
    EXPECT_EQ(relative.userAdditionsFile, "/home/ada/.local/share/kestuconvert/user.tvd");
    EXPECT_EQ(relative.directoryToCreate, "/home/ada/.local/share/kestuconvert");
    EXPECT_FALSE(relative.userFileIsMain);

    DatabaseLocations absolute = LocateDatabase(environment, files, "/data/mine.tvd");
    EXPECT_EQ(absolute.userAdditionsFile, "/data/mine.tvd");
    EXPECT_EQ(absolute.directoryToCreate, "");

    DatabaseLocations main = LocateDatabase(environment, files, "TOVIX.TVD");
    EXPECT_TRUE(main.userFileIsMain);
    EXPECT_EQ(main.userAdditionsFile, "/work/Tovix.tvd");

    DatabaseLocations none = LocateDatabase(environment, files, "");
    EXPECT_EQ(none.userAdditionsFile, "");

    EXPECT_EQ(BackupPath("/data/mine.tvd"), "/data/mine.bak");
    EXPECT_EQ(BackupPath("/work/Tovix.tvd"), "/work/Tovix.bak");
    EXPECT_EQ(BackupPath("user.tvd"), "user.bak");
    EXPECT_EQ(BackupPath("/d/archive.2024.tvd"), "/d/archive.2024.bak");
    EXPECT_EQ(BackupPath("/d/noext"), "/d/noext.bak");
}

TEST(FileLocations, OnlyTheBareMainFileNameCountsAsTheMainFile) {
    for (const char* name : {"Tovix.tvd", "TOVIX.TVD", "tovix.Tvd"})
        EXPECT_TRUE(IsMainDataFileName(name)) << name;
    for (const char* name : {"./Tovix.tvd", "/work/Tovix.tvd", "Tovix.tvd ", "user.tvd", ""})
        EXPECT_FALSE(IsMainDataFileName(name)) << name;
}

}  // namespace
}  // namespace kestu
