// Reading the database on a thread of its own while the window is built.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <thread>

#include <QDir>

#include "app/database_preload.h"
#include "app_fixture.h"

namespace kestu::test {
namespace {

// Records each message with the thread that showed it.
class ThreadRecordingMessages : public MessageDisplay {
public:
    MessageAnswer ShowMessage(const std::string& text, MessageButtons buttons, MessageIcon) override {
        texts.push_back(text);
        threads.push_back(std::this_thread::get_id());
        return buttons == MessageButtons::Ok ? MessageAnswer::Ok : MessageAnswer::No;
    }
    std::vector<std::string> texts;
    std::vector<std::thread::id> threads;
};

class DatabasePreloadTest : public AppTest {
protected:
    ProfileStore profile{Path("config/tovix.ini")};
    ThreadRecordingMessages shown;
};

TEST_F(DatabasePreloadTest, TheSheetReadIsTheSheetALoadOnTheWindowsThreadGives) {
    WriteDatabase();
    DatabasePreload preload(files, "", shown, profile);
    std::vector<std::string> progress;
    DatabasePreload::Loaded loaded = preload.Finish([&](const std::string& text) { progress.push_back(text); });
    ASSERT_NE(loaded.sheet, nullptr);

    LocalFileOperations local;
    CategorySheet direct(shown, profile, LocateDatabase(files, local, ""));
    ASSERT_TRUE(direct.LoadDatabase());
    ASSERT_EQ(loaded.sheet->pages.size(), direct.pages.size());
    for (std::size_t i = 0; i < direct.pages.size(); ++i) {
        EXPECT_EQ(loaded.sheet->pages[i]->name, direct.pages[i]->name);
        EXPECT_EQ(loaded.sheet->pages[i]->units.size(), direct.pages[i]->units.size());
    }
    EXPECT_EQ(loaded.sheet->unitsRead, direct.unitsRead);
    // The last progress text is the one the load ended on.
    ASSERT_FALSE(progress.empty());
    EXPECT_NE(progress.back().find(std::to_string(direct.unitsRead)), std::string::npos) << progress.back();
    EXPECT_TRUE(shown.texts.empty());
}

TEST_F(DatabasePreloadTest, ItsMessagesAreShownOnTheWindowsThread) {
    // A folder where the user additions file should be: passed over with a
    // message, the main file still loads. No main file: a message, no sheet.
    WriteDatabase();
    const std::string folderName = Path("data/additions");
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(folderName)));
    {
        DatabasePreload preload(files, folderName, shown, profile);
        EXPECT_NE(preload.Finish({}).sheet, nullptr);
    }
    ASSERT_TRUE(QFile::remove(QString::fromStdString(MainDataFile())));
    {
        DatabasePreload preload(files, "", shown, profile);
        EXPECT_EQ(preload.Finish({}).sheet, nullptr);
    }
    ASSERT_EQ(shown.texts.size(), 2U);
    EXPECT_NE(shown.texts[0].find("additions"), std::string::npos) << shown.texts[0];
    EXPECT_NE(shown.texts[1].find("Could not open file"), std::string::npos) << shown.texts[1];
    for (const std::thread::id thread : shown.threads) EXPECT_EQ(thread, std::this_thread::get_id());
}

TEST_F(DatabasePreloadTest, AReadingNeverFinishedEndsWithoutItsMessage) {
    // The reading waits on its message when the preload goes: no box, no hang.
    { DatabasePreload preload(files, "", shown, profile); }
    EXPECT_TRUE(shown.texts.empty());
}

}  // namespace
}  // namespace kestu::test
