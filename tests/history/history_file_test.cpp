// The history file: its lines, appending, the cap at start and a damaged file kept aside.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "history/history_file.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

namespace kestu::test {
namespace {

namespace fs = std::filesystem;

class HistoryFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "kestu-history-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        directory = pattern;
        path = (directory / historyFileName).string();
    }
    void TearDown() override { fs::remove_all(directory); }

    static std::string Read(const fs::path& file) {
        std::ifstream in(file, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    static void Write(const fs::path& file, const std::string& text) {
        std::ofstream(file, std::ios::binary) << text;
    }
    static HistoryEntry Entry(int n) {
        return {HistoryTime(1800000000 + n), "Length", std::to_string(n), "foot", "metre", std::to_string(n * 0.3048) + " m"};
    }

    fs::path directory;
    std::string path;
    LocalFileOperations files;
};

TEST_F(HistoryFileTest, LinesEscapeWhatWouldBreakThemAndReadBackExactly) {
    const HistoryEntry awkward{"2027-01-03T21:37:48Z", "A\tB", "5 ft\n3 in", "back\\slash", "to\r", "ans"};
    const std::string line = HistoryLine(awkward);
    EXPECT_EQ(line, "2027-01-03T21:37:48Z\tA\\tB\t5 ft\\n3 in\tback\\\\slash\tto\\r\tans\n");
    EXPECT_EQ(ReadHistoryLine(line.substr(0, line.size() - 1)), awkward);
    EXPECT_EQ(HistoryTime(0), "1970-01-01T00:00:00Z");
    const char* unsound[] = {
        "",
        "2027-01-03T21:37:48Z\tonly\tfive\tfields\there",
        "2027-01-03T21:37:48Z\ta\tb\tc\td\te\tf",
        "yesterday\ta\tb\tc\td\te",
        "2027-01-03T21:37:48Z\ta\tb\tc\td\t\\x",
        "2027-01-03T21:37:48Z\ta\tb\tc\td\tend\\",
        "2027-01-03T21:37:48Z\ta\tb\tc\td\t\xC3",
    };
    for (const char* text : unsound) EXPECT_FALSE(ReadHistoryLine(text)) << text;
}

TEST_F(HistoryFileTest, AppendsUnderItsLockAndKeepsTheNewestAtStart) {
    HistoryFile history(files, path);
    EXPECT_TRUE(history.Load().entries.empty());
    for (int n = 0; n < 3; ++n) EXPECT_EQ(history.Append(Entry(n)), WriteResult::Ok);
    EXPECT_EQ(Read(path), HistoryLine(Entry(0)) + HistoryLine(Entry(1)) + HistoryLine(Entry(2)));
    EXPECT_EQ(history.Load().entries, (std::vector<HistoryEntry>{Entry(0), Entry(1), Entry(2)}));

    // Past the cap, the start keeps the newest and rewrites the file.
    std::string many;
    for (std::size_t n = 0; n < maxHistoryEntries + 5; ++n) many += HistoryLine(Entry(static_cast<int>(n)));
    Write(path, many);
    const HistoryLoad load = history.Load();
    ASSERT_EQ(load.entries.size(), maxHistoryEntries);
    EXPECT_EQ(load.entries.front(), Entry(5));
    EXPECT_EQ(load.entries.back(), Entry(static_cast<int>(maxHistoryEntries + 4)));
    EXPECT_TRUE(load.keptAside.empty());
    EXPECT_EQ(history.Load().entries.size(), maxHistoryEntries);
    EXPECT_EQ(Read(path).substr(0, HistoryLine(Entry(5)).size()), HistoryLine(Entry(5)));
}

TEST_F(HistoryFileTest, ADamagedOrForeignFileIsReadAsFarAsItIsSoundAndTheRestKeptAside) {
    HistoryFile history(files, path);
    const std::string sound = HistoryLine(Entry(1)) + HistoryLine(Entry(2));
    const std::string rest = "garbage line\n" + HistoryLine(Entry(3));
    Write(path, sound + rest);
    HistoryLoad load = history.Load();
    EXPECT_FALSE(load.failed);
    EXPECT_EQ(load.entries, (std::vector<HistoryEntry>{Entry(1), Entry(2)}));
    EXPECT_EQ(load.keptAside, path + ".damaged-1");
    EXPECT_EQ(Read(load.keptAside), rest);
    EXPECT_EQ(Read(path), sound);

    // A second damage never overwrites the first one kept.
    Write(path, "PK\x03\x04 not a history at all");
    load = history.Load();
    EXPECT_TRUE(load.entries.empty());
    EXPECT_EQ(load.keptAside, path + ".damaged-2");
    EXPECT_EQ(Read(path + ".damaged-1"), rest);
    EXPECT_EQ(Read(path), "");
}

TEST_F(HistoryFileTest, NothingIsWrittenThroughALink) {
    const fs::path elsewhere = directory / "elsewhere";
    Write(elsewhere, "keep me\n");
    fs::create_symlink(elsewhere, path);
    HistoryFile history(files, path);
    EXPECT_NE(history.Append(Entry(1)), WriteResult::Ok);
    EXPECT_EQ(Read(elsewhere), "keep me\n");
}

}  // namespace
}  // namespace kestu::test
