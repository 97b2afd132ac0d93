// Two processes saving one user additions file over and over: no save fails and no unit is lost.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "database/category_sheet.h"
#include "sheet_fixture.h"

namespace kestu {
namespace {

using test::MakeCategory;

// Answers as a user who wants every change kept: save, merge, try again.
// Any plain message is a failure report and is counted.
class KeepEverything : public MessageDisplay {
public:
    MessageAnswer ShowMessage(const std::string&, MessageButtons buttons, MessageIcon) override {
        switch (buttons) {
            case MessageButtons::Ok: ++reports; return MessageAnswer::Ok;
            case MessageButtons::RetryCancel: return MessageAnswer::Retry;
            default: return MessageAnswer::Yes;
        }
    }
    int reports = 0;
};

constexpr int savesEach = 30;

class ConcurrentSaveTest : public test::SheetFixture {
protected:
    ConcurrentSaveTest() {
        CategoryList main;
        main.push_back(MakeCategory("Length", {"metre"}));
        Write(MainPath(), main, false);
        CategoryList user;
        user.push_back(MakeCategory("Custom", {"base"}));
        Write(UserPath(), user, false);
    }

    // The body of one process: loads once, then adds a unit and saves,
    // savesEach times. The exit status counts the failures.
    [[noreturn]] void SaveRepeatedly(const std::string& tag, int startSignal) {
        KeepEverything answers;
        ProfileStore settings(directory.File("tovix-" + tag + ".ini"));
        CategorySheet sheet(answers, settings, locations);
        int failures = sheet.LoadDatabase() ? 0 : 1;
        // Both start saving together: the read ends when the parent closes
        // the pipe.
        char ignored;
        while (read(startSignal, &ignored, 1) > 0) {
        }
        for (int i = 0; i < savesEach; ++i) {
            CategoryPage* custom = sheet.FindCategory("Custom");
            Unit* unit = custom->AddUnit();
            unit->names = tag + "-" + std::to_string(i);
            unit->systems = "SI";
            unit->factor = std::to_string(i + 2);
            unit->editState = UserAdded;
            sheet.dataChanged = 1;
            if (!sheet.SaveDatabase(0)) ++failures;
            // A user does not save twice within a millisecond; the pause
            // lets the other process in between, so that most saves find
            // the file changed by the other and merge.
            usleep(2000);
        }
        _exit(failures + answers.reports > 0 ? 1 : 0);
    }
};

TEST_F(ConcurrentSaveTest, TwoProcessesSavingThirtyTimesEachLoseNothing) {
    pid_t children[2];
    const char* tags[2] = {"A", "B"};
    int start[2];
    ASSERT_EQ(pipe(start), 0);
    for (int i = 0; i < 2; ++i) {
        children[i] = fork();
        ASSERT_GE(children[i], 0);
        if (children[i] == 0) {
            close(start[1]);
            SaveRepeatedly(tags[i], start[0]);
        }
    }
    close(start[0]);
    close(start[1]);
    for (pid_t child : children) {
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 0) << "a save failed or reported an error";
    }
    CategoryList saved;
    ASSERT_TRUE(ReadDatabaseFile(UserPath(), saved));
    const CategoryPage* custom = nullptr;
    for (const auto& page : saved)
        if (page->name == "Custom") custom = page.get();
    ASSERT_NE(custom, nullptr);
    std::vector<std::string> missing;
    for (const char* tag : tags)
        for (int i = 0; i < savesEach; ++i) {
            const std::string name = std::string(tag) + "-" + std::to_string(i);
            bool found = false;
            for (const auto& unit : custom->units) found = found || unit->names == name;
            if (!found) missing.push_back(name);
        }
    EXPECT_TRUE(missing.empty()) << missing.size() << " units lost, the first " << missing.front();
    EXPECT_EQ(custom->units.size(), 1u + 2u * savesEach);
}

}  // namespace
}  // namespace kestu
