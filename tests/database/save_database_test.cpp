// Tests of SaveDatabase: the question, the files written, and a failure at every step.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include <gtest/gtest.h>

#include "database/category_sheet.h"
#include "platform/string_table.h"
#include "sheet_fixture.h"

namespace kestu {
namespace {

using test::MakeCategory;

// The local file system, except that the one operation chosen fails.
class FailingFiles : public LocalFileOperations {
public:
    enum class Step {
        None, OpenNew, WriteNew, ReadPrevious, CopyBackup, RenameBackup, RenameNew, NoSpace, Refused
    };

    Step failing = Step::None;
    bool armed = false;  // failures happen only while saving, not while loading
    std::string database;  // the file being saved

    WriteResult WriteNewFile(const std::string& path, std::span<const std::uint8_t> bytes,
                             int mode) override {
        if (!armed) return LocalFileOperations::WriteNewFile(path, bytes, mode);
        if (path.starts_with(database + ".tmp-")) {
            if (failing == Step::OpenNew) return WriteResult::OpenFailed;
            if (failing == Step::WriteNew) {
                // A short write: half the data reaches the file, then it fails.
                LocalFileOperations::WriteNewFile(path, bytes.first(bytes.size() / 2), mode);
                return WriteResult::WriteFailed;
            }
            if (failing == Step::NoSpace) return WriteResult::DiskFull;
            if (failing == Step::Refused) return WriteResult::PermissionDenied;
        } else if (failing == Step::CopyBackup) {
            LocalFileOperations::WriteNewFile(path, bytes.first(bytes.size() / 2), mode);
            return WriteResult::WriteFailed;
        }
        return LocalFileOperations::WriteNewFile(path, bytes, mode);
    }
    ReadResult ReadFile(const std::string& path, std::vector<std::uint8_t>& bytes) override {
        if (armed && failing == Step::ReadPrevious && path == database) return ReadResult::ReadFailed;
        return LocalFileOperations::ReadFile(path, bytes);
    }
    bool Rename(const std::string& from, const std::string& to) override {
        if (!armed) return LocalFileOperations::Rename(from, to);
        if (failing == Step::RenameBackup && to != database) return false;
        if (failing == Step::RenameNew && to == database) return false;
        return LocalFileOperations::Rename(from, to);
    }
};

class SaveTest : public test::SheetFixture {
protected:
    SaveTest() {
        CategoryList main;
        main.push_back(MakeCategory("Length", {"metre", "foot"}));
        main.push_back(MakeCategory("Mass", {"gram"}));
        Write(MainPath(), main, false);
        CategoryList user;
        user.push_back(MakeCategory("Length", {"foot"}));
        user[0]->units[0]->factor = "previous";
        Write(UserPath(), user, false);
        test::WriteText(directory.File("user.bak"), "old backup");
        previousUser = test::ReadBytes(UserPath());
        previousMain = test::ReadBytes(MainPath());
        files.database = UserPath();
    }

    // Loads, changes the user's foot and saves, answering `answer`.
    bool ChangeAndSave(MessageAnswer answer = MessageAnswer::Yes) {
        auto sheet = LoadedSheet(&files);
        Unit& foot = *sheet->FindCategory("Length")->units[1];
        foot.factor = "0.3048";
        foot.editState = Overwrite;
        sheet->dataChanged = 1;
        messages.answers.push_back(answer);
        files.armed = true;
        bool saved = sheet->SaveDatabase(1);
        files.armed = false;
        return saved;
    }

    std::string UserFootFactor() {
        CategoryList back;
        EXPECT_TRUE(ReadDatabaseFile(UserPath(), back));
        return back.at(0)->units.at(0)->factor;
    }

    FailingFiles files;
    std::vector<std::uint8_t> previousUser;
    std::vector<std::uint8_t> previousMain;
};

TEST_F(SaveTest, UnchangedDataWritesOnlyTheLastCategory) {
    {
        auto sheet = LoadedSheet(&files);
        EXPECT_TRUE(sheet->SaveDatabase(1));
    }
    EXPECT_TRUE(messages.messages.empty());
    EXPECT_EQ(test::ReadBytes(UserPath()), previousUser);
    EXPECT_EQ(test::ReadText(directory.File("user.bak")), "old backup");
    RestartProfile();
    EXPECT_EQ(Profile().GetInt("Previous", "Last Category", -1), 1);
}

TEST_F(SaveTest, AnsweringNoWritesNothingButTheLastCategory) {
    EXPECT_TRUE(ChangeAndSave(MessageAnswer::No));
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_EQ(messages.messages[0].text, "Are you sure you wish to update the data?");
    EXPECT_EQ(messages.messages[0].buttons, MessageButtons::YesNo);
    EXPECT_EQ(messages.messages[0].icon, MessageIcon::Question);
    EXPECT_EQ(test::ReadBytes(UserPath()), previousUser);
    RestartProfile();
    EXPECT_EQ(Profile().GetInt("Previous", "Last Category", -1), 1);
}

TEST_F(SaveTest, SavingWritesTheUserFileAndKeepsTheBackupBesideIt) {
    EXPECT_TRUE(ChangeAndSave());
    EXPECT_EQ(messages.messages.size(), 1u);
    EXPECT_EQ(UserFootFactor(), "0.3048");
    EXPECT_EQ(test::ReadBytes(directory.File("user.bak")), previousUser);
    EXPECT_EQ(test::ReadBytes(MainPath()), previousMain);
    RestartProfile();
    EXPECT_EQ(directory.Names(),
              (std::vector<std::string>{"Tovix.tvd", "tovix.ini", "user.bak", "user.tvd"}));
}

TEST_F(SaveTest, TheBackupIsACopyThatLaterWritesInPlaceLeaveAlone) {
    EXPECT_TRUE(ChangeAndSave());
    test::WriteText(UserPath(), "rewritten in place");
    EXPECT_EQ(test::ReadBytes(directory.File("user.bak")), previousUser);
}

TEST_F(SaveTest, AFirstSaveCreatesTheUsersDataDirectory) {
    locations.userAdditionsFile = directory.File("data/kestuconvert/user.tvd");
    locations.directoryToCreate = directory.File("data/kestuconvert");
    files.database = locations.userAdditionsFile;
    EXPECT_TRUE(ChangeAndSave());
    CategoryList back;
    ASSERT_TRUE(ReadDatabaseFile(locations.userAdditionsFile, back));
    // Every category, but only the unit the user changed.
    ASSERT_EQ(back.size(), 2u);
    ASSERT_EQ(back[0]->units.size(), 1u);
    EXPECT_EQ(back[0]->units[0]->factor, "0.3048");
    EXPECT_TRUE(back[1]->units.empty());
}

TEST_F(SaveTest, AFailureAtAnyStepKeepsThePreviousFiles) {
    struct Case {
        FailingFiles::Step step;
        std::string message;
        bool oldBackupKept;
    };
    const std::string cannotOpen = "Could not open file '" + UserPath() +
                                   "' for writing.  Make sure this file is not \nwrite protected.  "
                                   "If the problem persists, try reinstalling this file.";
    auto cannotWrite = [](const std::string& name) {
        return "Could not write to file '" + name +
               "'.   Check for available file space or try reinstalling this file.";
    };
    const Case cases[] = {
        {FailingFiles::Step::OpenNew, cannotOpen, true},
        {FailingFiles::Step::WriteNew, cannotWrite(UserPath()), true},
        {FailingFiles::Step::ReadPrevious, cannotWrite(directory.File("user.bak")), true},
        {FailingFiles::Step::CopyBackup, cannotWrite(directory.File("user.bak")), true},
        {FailingFiles::Step::RenameBackup, cannotWrite(directory.File("user.bak")), true},
        {FailingFiles::Step::RenameNew, cannotWrite(UserPath()), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.step));
        test::WriteText(directory.File("user.bak"), "old backup");
        files.failing = c.step;
        EXPECT_FALSE(ChangeAndSave());
        ASSERT_EQ(messages.messages.size(), 2u);
        EXPECT_EQ(messages.messages[1].text, c.message);
        EXPECT_EQ(messages.messages[1].buttons, MessageButtons::Ok);
        messages.messages.clear();
        EXPECT_EQ(test::ReadBytes(UserPath()), previousUser);
        EXPECT_EQ(UserFootFactor(), "previous");
        if (c.oldBackupKept)
            EXPECT_EQ(test::ReadText(directory.File("user.bak")), "old backup");
        else
            EXPECT_EQ(test::ReadBytes(directory.File("user.bak")), previousUser);
        RestartProfile();
        EXPECT_EQ(directory.Names(),
                  (std::vector<std::string>{"Tovix.tvd", "tovix.ini", "user.bak", "user.tvd"}));
    }
}

TEST_F(SaveTest, AFullDiskAndARefusedPermissionEachHaveTheirOwnMessage) {
    struct Case {
        FailingFiles::Step step;
        int message;
    };
    const Case cases[] = {{FailingFiles::Step::NoSpace, 482}, {FailingFiles::Step::Refused, 483}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        files.failing = c.step;
        EXPECT_FALSE(ChangeAndSave());
        ASSERT_EQ(messages.messages.size(), 2u);
        EXPECT_EQ(messages.messages[1].text, FillArgument(StringText(c.message), UserPath()));
        messages.messages.clear();
        EXPECT_EQ(test::ReadBytes(UserPath()), previousUser);
    }
}

TEST_F(SaveTest, AFolderThatRefusesWritingSaysPermissionWasRefused) {
    // Root writes into any folder, so the system's refusal cannot be had.
    if (::geteuid() == 0) GTEST_SKIP() << "root is never refused by the mode of a folder";
    ASSERT_EQ(::chmod(directory.path.c_str(), 0555), 0);
    const bool saved = ChangeAndSave();
    ::chmod(directory.path.c_str(), 0755);
    EXPECT_FALSE(saved);
    ASSERT_EQ(messages.messages.size(), 2u);
    EXPECT_EQ(messages.messages[1].text, FillArgument(StringText(483), UserPath()));
}

TEST_F(SaveTest, SystemErrorsNameTheirCause) {
    struct Case {
        int error;
        WriteResult expected;
    };
    const Case cases[] = {{ENOSPC, WriteResult::DiskFull},        {EDQUOT, WriteResult::DiskFull},
                          {EACCES, WriteResult::PermissionDenied}, {EPERM, WriteResult::PermissionDenied},
                          {EROFS, WriteResult::PermissionDenied},  {EIO, WriteResult::WriteFailed}};
    for (const Case& c : cases)
        EXPECT_EQ(WriteFailureFor(c.error, WriteResult::WriteFailed), c.expected) << c.error;
}

TEST_F(SaveTest, AnUnwritableUserFileNameReportsTheOpenFailure) {
    locations.userAdditionsFile = directory.File("missing-dir/user.tvd");
    files.database = locations.userAdditionsFile;
    EXPECT_FALSE(ChangeAndSave());
    ASSERT_EQ(messages.messages.size(), 2u);
    EXPECT_NE(messages.messages[1].text.find("Could not open file '" + locations.userAdditionsFile +
                                             "' for writing."),
              std::string::npos);
}

}  // namespace
}  // namespace kestu
