// Tests of how SaveDatabase writes: links, modes, leftovers, the lock and changes by another program.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include <gtest/gtest.h>

#include "database/category_sheet.h"
#include "platform/string_table.h"
#include "sheet_fixture.h"

namespace kestu {
namespace {

namespace fs = std::filesystem;
using test::MakeCategory;

std::uint32_t ModeOf(const std::string& path) {
    struct stat info {};
    EXPECT_EQ(::lstat(path.c_str(), &info), 0) << path;
    return info.st_mode & 07777;
}

bool IsLink(const std::string& path) {
    std::error_code error;
    return fs::is_symlink(path, error);
}

// Sets the modification time `seconds` into the past.
void MakeOld(const std::string& path, int seconds) {
    struct timespec times[2];
    ::clock_gettime(CLOCK_REALTIME, &times[0]);
    times[0].tv_sec -= seconds;
    times[1] = times[0];
    ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, AT_SYMLINK_NOFOLLOW), 0) << path;
}

class SafeSaveTest : public test::SheetFixture {
protected:
    SafeSaveTest() {
        CategoryList main;
        main.push_back(MakeCategory("Length", {"metre", "foot"}));
        Write(MainPath(), main, false);
        CategoryList user;
        user.push_back(MakeCategory("Length", {"foot"}));
        user[0]->units[0]->factor = "previous";
        Write(UserPath(), user, false);
        previousUser = test::ReadBytes(UserPath());
    }

    // Loads, changes the user's foot and saves, answering Yes to the
    // question whether to save and then `answers`.
    bool ChangeAndSave(std::initializer_list<MessageAnswer> answers = {}) {
        auto sheet = LoadedSheet();
        sheet->lockWait = std::chrono::milliseconds(100);
        Unit& foot = *sheet->FindCategory("Length")->units[1];
        foot.factor = "0.3048";
        foot.editState = Overwrite;
        sheet->dataChanged = 1;
        messages.answers.push_back(MessageAnswer::Yes);
        messages.answers.insert(messages.answers.end(), answers);
        return sheet->SaveDatabase(0);
    }

    std::string FootFactorIn(const std::string& path) {
        CategoryList back;
        EXPECT_TRUE(ReadDatabaseFile(path, back));
        return back.empty() || back[0]->units.empty() ? "" : back[0]->units[0]->factor;
    }

    std::vector<std::uint8_t> previousUser;
};

TEST_F(SafeSaveTest, LinksPlantedAtTheOldTemporaryNamesAreNotFollowed) {
    const std::string victim = directory.File("victim.txt");
    for (const char* planted : {"user.tvd.tmp", "user.bak.tmp"}) {
        SCOPED_TRACE(planted);
        test::WriteText(victim, "not yours");
        fs::remove(directory.File(planted));
        fs::create_symlink(victim, directory.File(planted));
        ASSERT_TRUE(ChangeAndSave());
        messages.Take();
        EXPECT_EQ(test::ReadText(victim), "not yours");
        EXPECT_FALSE(IsLink(UserPath()));
        EXPECT_FALSE(IsLink(directory.File("user.bak")));
        EXPECT_EQ(FootFactorIn(UserPath()), "0.3048");
    }
}

TEST_F(SafeSaveTest, ABackupNamePlantedAsALinkIsReplaced) {
    const std::string victim = directory.File("victim.txt");
    test::WriteText(victim, "not yours");
    fs::create_symlink(victim, directory.File("user.bak"));
    ASSERT_TRUE(ChangeAndSave());
    EXPECT_EQ(test::ReadText(victim), "not yours");
    EXPECT_FALSE(IsLink(directory.File("user.bak")));
    EXPECT_EQ(test::ReadBytes(directory.File("user.bak")), previousUser);
}

TEST_F(SafeSaveTest, ALinkTheUserMadeToHisOwnFileIsFollowed) {
    // user.tvd kept in another folder, say one under version control.
    fs::create_directory(directory.File("dotfiles"));
    const std::string kept = directory.File("dotfiles/user.tvd");
    fs::rename(UserPath(), kept);
    fs::create_symlink(kept, UserPath());
    ASSERT_TRUE(ChangeAndSave());
    EXPECT_TRUE(IsLink(UserPath()));
    EXPECT_EQ(FootFactorIn(kept), "0.3048");
    EXPECT_EQ(test::ReadBytes(directory.File("user.bak")), previousUser);
    std::vector<std::string> inDotfiles;
    for (const auto& entry : fs::directory_iterator(directory.File("dotfiles")))
        inDotfiles.push_back(entry.path().filename().string());
    EXPECT_EQ(inDotfiles, std::vector<std::string>{"user.tvd"});
}

TEST_F(SafeSaveTest, ALinkOrATargetOfAnotherUserIsReplacedNotFollowed) {
    // Only root can give a file another owner; as anyone else these cases
    // cannot be set up.
    if (::geteuid() != 0) GTEST_SKIP() << "needs root to plant files owned by another user";
    struct Case {
        const char* what;
        bool linkOfAnother;
        bool targetOfAnother;
    };
    const Case cases[] = {{"link", true, false}, {"target", false, true}, {"both", true, true}};
    const std::string victim = directory.File("victim.tvd");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove(UserPath());
        test::WriteBytes(victim, previousUser);
        fs::create_symlink(victim, UserPath());
        if (c.linkOfAnother) {
            ASSERT_EQ(::lchown(UserPath().c_str(), 65534, 65534), 0);
        }
        if (c.targetOfAnother) {
            ASSERT_EQ(::chown(victim.c_str(), 65534, 65534), 0);
        }
        ASSERT_TRUE(ChangeAndSave());
        messages.Take();
        EXPECT_FALSE(IsLink(UserPath()));
        EXPECT_EQ(test::ReadBytes(victim), previousUser);
        EXPECT_EQ(FootFactorIn(UserPath()), "0.3048");
        fs::remove(victim);
    }
}

TEST_F(SafeSaveTest, AChainOfTheUsersOwnLinksIsFollowedToTheEnd) {
    // user.tvd -> link/user.tvd -> dotfiles/user.tvd, the middle link
    // relative and reached through a link to its folder.
    fs::create_directories(directory.File("dotfiles"));
    fs::create_directories(directory.File("links"));
    const std::string kept = directory.File("dotfiles/user.tvd");
    fs::rename(UserPath(), kept);
    fs::create_symlink("../dotfiles/user.tvd", directory.File("links/user.tvd"));
    fs::create_directory_symlink(directory.File("links"), directory.File("link"));
    fs::create_symlink(directory.File("link/user.tvd"), UserPath());
    ASSERT_TRUE(ChangeAndSave());
    EXPECT_TRUE(IsLink(UserPath()));
    EXPECT_TRUE(IsLink(directory.File("links/user.tvd")));
    EXPECT_EQ(FootFactorIn(kept), "0.3048");
}

// The user's link leads into a shared folder, where the next link may be
// anyone's. It is followed only when its owner is the user, or owns the
// folder while no one else may write there.
TEST_F(SafeSaveTest, ALinkFurtherAlongTheChainIsFollowedOnlyWhenNoOneElseCouldHaveChangedIt) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs root to plant links owned by another user";
    struct Case {
        const char* what;
        std::uint32_t folderOwner;
        mode_t folderMode;
        std::uint32_t linkOwner;
        bool followed;
    };
    const Case cases[] = {
        {"another's link in a shared folder", 0, 01777, 65534, false},
        {"the folder owner's link, others may write", 65534, 0775, 65534, false},
        {"the folder owner's link, no one else may write", 65534, 0755, 65534, true},
        {"the user's own link in a shared folder", 65534, 01777, 0, true},
    };
    const std::string victim = directory.File("victim.tvd");
    const std::string shared = directory.File("shared");
    const std::string next = shared + "/user.tvd";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(shared);
        fs::remove(UserPath());
        fs::create_directory(shared);
        test::WriteBytes(victim, previousUser);
        fs::create_symlink(victim, next);
        ASSERT_EQ(::lchown(next.c_str(), c.linkOwner, c.linkOwner), 0);
        ASSERT_EQ(::chown(shared.c_str(), c.folderOwner, c.folderOwner), 0);
        ASSERT_EQ(::chmod(shared.c_str(), c.folderMode), 0);
        fs::create_symlink(next, UserPath());
        messages.Take();
        EXPECT_EQ(ChangeAndSave(), c.followed);
        EXPECT_TRUE(IsLink(UserPath()));
        if (c.followed) {
            EXPECT_EQ(FootFactorIn(victim), "0.3048");
        } else {
            EXPECT_EQ(test::ReadBytes(victim), previousUser);
            const std::vector<std::string> shown = messages.Take();
            ASSERT_EQ(shown.size(), 2u);
            EXPECT_EQ(shown[1], FillArgument(StringText(486), next));
            EXPECT_FALSE(fs::exists(directory.File("user.bak")));
        }
        fs::remove(directory.File("user.bak"));
    }
}

TEST_F(SafeSaveTest, ALinkPlantedAtTheLockFileIsRemovedNotFollowed) {
    const std::string victim = directory.File("victim.txt");
    test::WriteText(victim, "not yours");
    fs::create_symlink(victim, UserPath() + ".lock");
    ASSERT_TRUE(ChangeAndSave());
    EXPECT_EQ(test::ReadText(victim), "not yours");
    EXPECT_FALSE(fs::exists(fs::symlink_status(UserPath() + ".lock")));
    EXPECT_EQ(FootFactorIn(UserPath()), "0.3048");
}

TEST_F(SafeSaveTest, ADirectoryOrFifoAtTheLockFileNameIsNamedInTheMessage) {
    const std::string lock = UserPath() + ".lock";
    for (bool fifo : {false, true}) {
        SCOPED_TRACE(fifo ? "FIFO" : "directory");
        fs::remove(lock);
        if (fifo) {
            ASSERT_EQ(::mkfifo(lock.c_str(), 0600), 0);
        } else {
            fs::create_directory(lock);
        }
        messages.Take();
        EXPECT_FALSE(ChangeAndSave());
        const std::vector<std::string> shown = messages.Take();
        ASSERT_EQ(shown.size(), 2u);
        EXPECT_EQ(shown[1], FillArgument(StringText(352), lock));
        EXPECT_EQ(test::ReadBytes(UserPath()), previousUser);
    }
}

TEST_F(SafeSaveTest, TheFileAndItsBackupKeepTheModeOfTheFileTheyReplace) {
    for (std::uint32_t mode : {0600u, 0640u, 0664u}) {
        SCOPED_TRACE(mode);
        ASSERT_EQ(::chmod(UserPath().c_str(), mode), 0);
        ASSERT_TRUE(ChangeAndSave());
        messages.Take();
        EXPECT_EQ(ModeOf(UserPath()), mode);
        EXPECT_EQ(ModeOf(directory.File("user.bak")), mode);
    }
}

TEST_F(SafeSaveTest, AReadOnlyFileIsNotReplaced) {
    // The mode bits decide, so this holds for root as well.
    ASSERT_EQ(::chmod(UserPath().c_str(), 0444), 0);
    EXPECT_FALSE(ChangeAndSave());
    ASSERT_EQ(messages.messages.size(), 2u);
    EXPECT_EQ(messages.messages[1].text, FillArgument(StringText(352), UserPath()));
    EXPECT_EQ(test::ReadBytes(UserPath()), previousUser);
    EXPECT_EQ(ModeOf(UserPath()), 0444u);
}

TEST_F(SafeSaveTest, StaleTemporaryFilesOfThisFileAreRemovedAndNothingElse) {
    struct Leftover {
        std::string name;
        int age;  // seconds
        bool link;
        bool removed;
    };
    const Leftover leftovers[] = {
        {"user.tvd.tmp-Ab3dE6gH", 7200, false, true},
        {"user.tvd.tmp", 7200, false, true},  // the fixed name of earlier versions
        {"user.bak.tmp-Zz09aaQQ", 7200, false, true},
        {"user.tvd.tmp-fresh000", 60, false, false},     // a save may still be writing it
        {"user.tvd.tmp-short", 7200, false, false},      // not our pattern
        {"user.tvd.tmp-Ab3dE6gH9", 7200, false, false},  // nor this
        {"other.tvd.tmp-Ab3dE6gH", 7200, false, false},  // another file's
        {"user.tvd.tmp-Link0000", 7200, true, false},    // not a regular file
    };
    for (const Leftover& leftover : leftovers) {
        const std::string path = directory.File(leftover.name);
        if (leftover.link)
            fs::create_symlink(MainPath(), path);
        else
            test::WriteText(path, "partial");
        MakeOld(path, leftover.age);
    }
    ASSERT_TRUE(ChangeAndSave());
    for (const Leftover& leftover : leftovers) {
        std::error_code error;
        EXPECT_EQ(!fs::exists(fs::symlink_status(directory.File(leftover.name), error)), leftover.removed)
            << leftover.name;
    }
}

TEST_F(SafeSaveTest, ASaveWaitsForAnotherProgramsLockAndOffersToTryAgain) {
    const std::string lockName = UserPath() + ".lock";
    const int held = ::open(lockName.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC, 0600);
    ASSERT_GE(held, 0);
    ASSERT_EQ(::flock(held, LOCK_EX), 0);
    // Retry once, then give up: nothing is written and the save says it
    // was cancelled, so that an exit does not go on without it.
    auto sheet = LoadedSheet();
    sheet->lockWait = std::chrono::milliseconds(100);
    sheet->FindCategory("Length")->units[1]->editState = Overwrite;
    sheet->FindCategory("Length")->units[1]->factor = "0.3048";
    sheet->dataChanged = 1;
    messages.answers = {MessageAnswer::Yes, MessageAnswer::Retry, MessageAnswer::Cancel};
    EXPECT_FALSE(sheet->SaveDatabase(0));
    EXPECT_TRUE(sheet->SaveCancelled());
    ASSERT_EQ(messages.messages.size(), 3u);
    for (std::size_t i : {1u, 2u}) {
        EXPECT_EQ(messages.messages[i].text, FillArgument(StringText(480), UserPath()));
        EXPECT_EQ(messages.messages[i].buttons, MessageButtons::RetryCancel);
    }
    EXPECT_EQ(test::ReadBytes(UserPath()), previousUser);
    // Once the other program is done, the same sheet saves.
    ::close(held);
    messages.Take();
    messages.answers = {MessageAnswer::Yes};
    EXPECT_TRUE(sheet->SaveDatabase(0));
    EXPECT_FALSE(sheet->SaveCancelled());
    EXPECT_EQ(FootFactorIn(UserPath()), "0.3048");
    EXPECT_FALSE(fs::exists(lockName));
}

}  // namespace
}  // namespace kestu
