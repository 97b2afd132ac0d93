// Tests of a save after another program changed the file: the question and each of its answers.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <fcntl.h>
#include <sys/stat.h>

#include <filesystem>

#include <gtest/gtest.h>

#include "database/category_sheet.h"
#include "database/file_replacement.h"
#include "platform/string_table.h"
#include "sheet_fixture.h"

namespace kestu {
namespace {

namespace fs = std::filesystem;
using test::MakeCategory;

// The user file as both programs first read it: the shipped Length with no
// change, and a category of the user's own with units a and b.
CategoryList StartingUserFile() {
    CategoryList user;
    user.push_back(MakeCategory("Custom", {"a", "b"}));
    user.push_back(MakeCategory("Length", {}));
    return user;
}

const Unit* FindUnit(const CategoryList& pages, const std::string& category, const std::string& unit) {
    for (const auto& page : pages)
        if (page->name == category)
            for (const auto& u : page->units)
                if (u->names == unit) return u.get();
    return nullptr;
}

class ChangedOnDiskTest : public test::SheetFixture {
protected:
    ChangedOnDiskTest() {
        CategoryList main;
        main.push_back(MakeCategory("Length", {"metre", "foot"}));
        Write(MainPath(), main, false);
        Write(UserPath(), StartingUserFile(), false);
    }

    // This program: loads, changes a, deletes b.
    void LoadAndEdit() {
        sheet = LoadedSheet();
        CategoryPage& custom = *sheet->FindCategory("Custom");
        custom.units[0]->factor = "ours";
        custom.units.erase(custom.units.begin() + 1);
        sheet->dataChanged = 1;
    }

    // The other program, meanwhile: adds c to Custom and a category Volume;
    // with `alsoChangesA` it changes a as well.
    void OtherProgramSaves(bool alsoChangesA) {
        CategoryList theirs = StartingUserFile();
        theirs[0]->AddUnit()->names = "c";
        if (alsoChangesA) theirs[0]->units[0]->factor = "theirs";
        theirs.push_back(MakeCategory("Volume", {"litre"}));
        theirBytes = WriteDatabaseBytes(theirs, false);
        test::WriteBytes(UserPath(), theirBytes);
    }

    bool Save(MessageAnswer answer) {
        messages.answers = {MessageAnswer::Yes, answer};
        return sheet->SaveDatabase(0);
    }

    CategoryList Saved(const std::string& path) {
        CategoryList back;
        EXPECT_TRUE(ReadDatabaseFile(path, back)) << path;
        return back;
    }

    void ExpectQuestion(const std::string& conflictName) {
        ASSERT_GE(messages.messages.size(), 2u);
        std::string text = FillArgument(StringText(481), UserPath());
        text.replace(text.find("%2"), 2, directory.File(conflictName));
        EXPECT_EQ(messages.messages[1].text, text);
        EXPECT_EQ(messages.messages[1].buttons, MessageButtons::YesNoCancel);
    }

    std::unique_ptr<CategorySheet> sheet;
    std::vector<std::uint8_t> theirBytes;
};

TEST_F(ChangedOnDiskTest, YesAddsTheirRecordsAndKeepsWhatThisProgramDeleted) {
    LoadAndEdit();
    OtherProgramSaves(false);
    EXPECT_TRUE(Save(MessageAnswer::Yes));
    ExpectQuestion("user.conflict-1.tvd");
    EXPECT_EQ(messages.messages.size(), 2u);  // nothing lost, so no conflict file
    const CategoryList saved = Saved(UserPath());
    ASSERT_NE(FindUnit(saved, "Custom", "a"), nullptr);
    EXPECT_EQ(FindUnit(saved, "Custom", "a")->factor, "ours");
    EXPECT_EQ(FindUnit(saved, "Custom", "b"), nullptr);
    EXPECT_NE(FindUnit(saved, "Custom", "c"), nullptr);
    EXPECT_NE(FindUnit(saved, "Volume", "litre"), nullptr);
    EXPECT_NE(sheet->FindCategory("Volume"), nullptr);
    EXPECT_FALSE(fs::exists(directory.File("user.conflict-1.tvd")));
    // Their version is the backup, as any previous file is.
    EXPECT_EQ(test::ReadBytes(directory.File("user.bak")), theirBytes);
}

TEST_F(ChangedOnDiskTest, AFileThatAnotherProgramCreatedIsMergedToo) {
    std::filesystem::remove(UserPath());
    sheet = LoadedSheet();
    sheet->FindCategory("Length")->units[1]->factor = "0.3048";
    sheet->FindCategory("Length")->units[1]->editState = Overwrite;
    sheet->dataChanged = 1;
    OtherProgramSaves(false);
    EXPECT_TRUE(Save(MessageAnswer::Yes));
    ExpectQuestion("user.conflict-1.tvd");
    EXPECT_EQ(messages.messages.size(), 2u);
    const CategoryList saved = Saved(UserPath());
    ASSERT_NE(FindUnit(saved, "Length", "foot"), nullptr);
    EXPECT_EQ(FindUnit(saved, "Length", "foot")->factor, "0.3048");
    EXPECT_NE(FindUnit(saved, "Custom", "c"), nullptr);
    EXPECT_NE(FindUnit(saved, "Volume", "litre"), nullptr);
}

TEST_F(ChangedOnDiskTest, YesKeepsThisProgramsVersionOfARecordBothChangedAndTheirsInTheConflictFile) {
    LoadAndEdit();
    OtherProgramSaves(true);
    EXPECT_TRUE(Save(MessageAnswer::Yes));
    ASSERT_EQ(messages.messages.size(), 3u);
    EXPECT_EQ(messages.messages[2].text,
              FillArgument(StringText(484), directory.File("user.conflict-1.tvd")));
    EXPECT_EQ(FindUnit(Saved(UserPath()), "Custom", "a")->factor, "ours");
    const CategoryList conflict = Saved(directory.File("user.conflict-1.tvd"));
    ASSERT_NE(FindUnit(conflict, "Custom", "a"), nullptr);
    EXPECT_EQ(FindUnit(conflict, "Custom", "a")->factor, "theirs");
    EXPECT_EQ(FindUnit(conflict, "Custom", "c"), nullptr);
}

TEST_F(ChangedOnDiskTest, NoSavesThisProgramsVersionAndKeepsTheirsUnderANewNumber) {
    test::WriteText(directory.File("user.conflict-1.tvd"), "an earlier conflict");
    LoadAndEdit();
    OtherProgramSaves(false);
    ASSERT_EQ(::chmod(UserPath().c_str(), 0600), 0);
    EXPECT_TRUE(Save(MessageAnswer::No));
    ExpectQuestion("user.conflict-2.tvd");
    EXPECT_EQ(test::ReadText(directory.File("user.conflict-1.tvd")), "an earlier conflict");
    EXPECT_EQ(test::ReadBytes(directory.File("user.conflict-2.tvd")), theirBytes);
    struct stat info {};
    ASSERT_EQ(::stat(directory.File("user.conflict-2.tvd").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0600u);  // as private as the file it came from
    const CategoryList saved = Saved(UserPath());
    EXPECT_EQ(FindUnit(saved, "Custom", "a")->factor, "ours");
    EXPECT_EQ(FindUnit(saved, "Custom", "c"), nullptr);
    EXPECT_EQ(FindUnit(saved, "Volume", "litre"), nullptr);
}

TEST_F(ChangedOnDiskTest, CancelSavesNothingAndSaysSo) {
    LoadAndEdit();
    OtherProgramSaves(false);
    EXPECT_FALSE(Save(MessageAnswer::Cancel));
    EXPECT_TRUE(sheet->SaveCancelled());
    EXPECT_EQ(messages.messages.size(), 2u);
    EXPECT_EQ(test::ReadBytes(UserPath()), theirBytes);
    EXPECT_FALSE(fs::exists(directory.File("user.conflict-1.tvd")));
}

TEST_F(ChangedOnDiskTest, AFileOnlyTouchedOrRewrittenAlikeAsksNothing) {
    LoadAndEdit();
    // Same bytes, a new modification time: the hash tells it is unchanged.
    const std::vector<std::uint8_t> same = test::ReadBytes(UserPath());
    fs::remove(UserPath());
    test::WriteBytes(UserPath(), same);
    ASSERT_EQ(::utimensat(AT_FDCWD, UserPath().c_str(), nullptr, 0), 0);
    messages.answers = {MessageAnswer::Yes};
    EXPECT_TRUE(sheet->SaveDatabase(0));
    EXPECT_EQ(messages.messages.size(), 1u);
    EXPECT_EQ(FindUnit(Saved(UserPath()), "Custom", "a")->factor, "ours");
    // After its own save the program knows the file again: a second save
    // asks nothing either.
    sheet->FindCategory("Custom")->units[0]->factor = "again";
    messages.answers = {MessageAnswer::Yes};
    EXPECT_TRUE(sheet->SaveDatabase(0));
    EXPECT_EQ(messages.messages.size(), 2u);
}

TEST_F(ChangedOnDiskTest, AFileWrittenWithAnExpectedSnapshotIsNotReplacedOnceChanged) {
    // What db build relies on: the snapshot from its start.
    LocalFileOperations files;
    const FileSnapshot before = TakeSnapshot(files, UserPath());
    OtherProgramSaves(false);
    WriteResult result = WriteResult::Ok;
    EXPECT_FALSE(WriteDatabaseFile(UserPath(), StartingUserFile(), false, &result, &before));
    EXPECT_EQ(result, WriteResult::Changed);
    EXPECT_EQ(test::ReadBytes(UserPath()), theirBytes);
    // A file that appeared meanwhile counts as changed too.
    const std::string fresh = directory.File("fresh.tvd");
    const FileSnapshot none = TakeSnapshot(files, fresh);
    test::WriteText(fresh, "someone else's");
    EXPECT_FALSE(WriteDatabaseFile(fresh, StartingUserFile(), false, &result, &none));
    EXPECT_EQ(test::ReadText(fresh), "someone else's");
    // Unchanged, it is replaced.
    const FileSnapshot now = TakeSnapshot(files, UserPath());
    EXPECT_TRUE(WriteDatabaseFile(UserPath(), StartingUserFile(), false, &result, &now));
}

}  // namespace
}  // namespace kestu
