// Tests of the settings file, the application settings and the locale capture.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "database/profile_store.h"

#include <sys/stat.h>

#include <algorithm>
#include <clocale>
#include <cstdlib>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "database/app_settings.h"
#include "database/locale_strings.h"
#include "database_test_support.h"

namespace kestu {
namespace {

using test::ReadText;
using test::TempDirectory;
using test::WriteText;

TEST(ProfileStore, ReadsIntegersAsThePrivateProfileFunctionsDo) {
    TempDirectory directory;
    const std::string path = directory.File("tovix.ini");
    WriteText(path,
              "; comment\r\n"
              "[Format]\r\n"
              "Significant Digits=12\r\n"
              "  padded key  =  7 apples\r\n"
              "negative=-3\r\n"
              "word=abc\r\n"
              "empty=\r\n"
              "plus=+8\r\n"
              "huge=4294967297\r\n"
              "\r\n"
              "[ Other ]\r\n"
              "Significant Digits=99\r\n");
    ProfileStore profile(path);
    struct Case {
        std::string section;
        std::string key;
        std::int32_t expected;
    };
    const Case cases[] = {
        {"Format", "Significant Digits", 12},
        {"FORMAT", "significant digits", 12},
        {"format", "PADDED KEY", 7},
        {"Format", "negative", -3},
        {"Format", "word", 0},
        {"Format", "empty", 42},
        {"Format", "plus", 8},
        {"Format", "huge", 1},
        {"Format", "missing", 42},
        {"other", "Significant Digits", 99},
        {"Missing", "Significant Digits", 42},
        {"; comment", "x", 42},
    };
    for (const Case& c : cases)
        EXPECT_EQ(profile.GetInt(c.section, c.key, 42), c.expected) << c.section << "/" << c.key;
}

TEST(ProfileStore, ReadsStringsWithoutBlanksAndQuotes) {
    TempDirectory directory;
    const std::string path = directory.File("tovix.ini");
    WriteText(path, "[Options]\nUser Additions=  my file.tvd \nQuoted=\"a b\"\nEq=x=y\n");
    ProfileStore profile(path);
    EXPECT_EQ(profile.GetString("options", "user additions"), "my file.tvd");
    EXPECT_EQ(profile.GetString("Options", "Quoted"), "a b");
    EXPECT_EQ(profile.GetString("Options", "Eq"), "x=y");
    EXPECT_EQ(profile.GetString("Options", "None"), std::nullopt);
    EXPECT_EQ(profile.GetString("Options", "None", "user.tvd"), "user.tvd");
}

TEST(ProfileStore, WritingKeepsTheOtherLinesAndWritesOnFlush) {
    TempDirectory directory;
    const std::string path = directory.File("tovix.ini");
    WriteText(path,
              "; keep me\n[format]\nsignificant digits=12\nOther=x\n\n[Mine]\nfoo=bar\n");
    {
        ProfileStore profile(path);
        profile.WriteInt("Format", "Significant Digits", 8);
        profile.WriteInt("Format", "Show Abbreviations", 0);
        profile.WriteInt("Längen Category", "From Unit", -2);
        EXPECT_EQ(ReadText(path),
                  "; keep me\n[format]\nsignificant digits=12\nOther=x\n\n[Mine]\nfoo=bar\n");
        EXPECT_TRUE(profile.Flush());
        EXPECT_EQ(ReadText(path),
                  "; keep me\n[format]\nSignificant Digits=8\nOther=x\nShow Abbreviations=0\n\n"
                  "[Mine]\nfoo=bar\n\n[Längen Category]\nFrom Unit=-2\n");
        profile.WriteInt("Previous", "Last Category", 3);
    }
    // The destructor wrote the last change; no temporary file is left.
    EXPECT_EQ(ProfileStore(path).GetInt("previous", "last category", 0), 3);
    EXPECT_EQ(directory.Names(), std::vector<std::string>{"tovix.ini"});
}

// An editor that saves UTF-8 with a byte-order mark, or with carriage
// returns, gets its file back in the same form, with the first section read.
TEST(ProfileStore, KeepsAByteOrderMarkAndTheLineEndsOfTheFile) {
    struct Case {
        std::string written;
        std::string expected;
    };
    const Case cases[] = {
        {"\xEF\xBB\xBF[Format]\nDigits=4\n", "\xEF\xBB\xBF[Format]\nDigits=5\nWidth=2\n"},
        {"[Format]\r\nDigits=4\r\n", "[Format]\r\nDigits=5\r\nWidth=2\r\n"},
        {"\xEF\xBB\xBF[Format]\r\nDigits=4\r\n", "\xEF\xBB\xBF[Format]\r\nDigits=5\r\nWidth=2\r\n"},
        {"[Format]\nDigits=4", "[Format]\nDigits=5\nWidth=2\n"},
        // Mixed line ends: every carriage return stays where it was.
        {"[Format]\r\nDigits=4\n\r\n", "[Format]\r\nDigits=5\nWidth=2\n\r\n"},
    };
    for (const Case& c : cases) {
        TempDirectory directory;
        const std::string path = directory.File("tovix.ini");
        WriteText(path, c.written);
        {
            ProfileStore profile(path);
            EXPECT_EQ(profile.GetInt("Format", "Digits", 0), 4) << c.written;
            profile.WriteInt("Format", "Digits", 5);
            profile.WriteInt("Format", "Width", 2);
        }
        EXPECT_EQ(ReadText(path), c.expected) << c.written;
    }
}

TEST(ProfileStore, TheFirstOfTwoSectionsOfOneNameHoldsTheKeys) {
    TempDirectory directory;
    const std::string path = directory.File("tovix.ini");
    WriteText(path, "[Format]\nA=1\n[other]\nA=5\n[FORMAT]\nA=2\nB=3\n");
    ProfileStore profile(path);
    EXPECT_EQ(profile.GetInt("format", "A", 0), 1);
    EXPECT_EQ(profile.GetInt("Format", "B", 0), 0);
    profile.WriteInt("Format", "B", 4);
    profile.WriteInt("Other", "a", 6);
    EXPECT_EQ(profile.Text(), "[Format]\nA=1\nB=4\n[other]\na=6\n[FORMAT]\nA=2\nB=3\n");
}

TEST(ProfileStore, NewSectionsFollowABlankLine) {
    struct Case {
        std::string before;
        std::string after;
    };
    const Case cases[] = {
        {"", "[New]\nk=1\n"},
        {"; only a comment\n", "; only a comment\n\n[New]\nk=1\n"},
        {"; comment\n\n", "; comment\n\n[New]\nk=1\n"},
        {"[Empty]\n", "[Empty]\n\n[New]\nk=1\n"},
        {"[Old]\nx=1\n\n\n", "[Old]\nx=1\n\n\n[New]\nk=1\n"},
        {"[Old]\nx=1", "[Old]\nx=1\n\n[New]\nk=1\n"},
    };
    for (const Case& c : cases) {
        TempDirectory directory;
        const std::string path = directory.File("tovix.ini");
        WriteText(path, c.before);
        ProfileStore profile(path);
        profile.WriteInt("New", "k", 1);
        EXPECT_EQ(profile.Text(), c.after) << c.before;
    }
}

TEST(ProfileStore, KeysOfManySectionsKeepTheirOwnValues) {
    // The shape of the selections of every category written at the end.
    ProfileStore profile;
    const std::vector<std::string> keys = {"From System", "From Unit", "To System", "To Unit"};
    for (int round = 0; round < 2; ++round)
        for (int category = 0; category < 300; ++category)
            for (std::size_t key = 0; key < keys.size(); ++key)
                profile.WriteInt("Category " + std::to_string(category), keys[key],
                                 category * 10 + static_cast<int>(key) + round);
    for (int category = 0; category < 300; ++category)
        for (std::size_t key = 0; key < keys.size(); ++key)
            ASSERT_EQ(profile.GetInt("CATEGORY " + std::to_string(category), keys[key], -1),
                      category * 10 + static_cast<int>(key) + 1);
    const std::string text = profile.Text();
    EXPECT_EQ(text.substr(0, 62),
              "[Category 0]\nFrom System=1\nFrom Unit=2\nTo System=3\nTo Unit=4\n\n");
    EXPECT_EQ(std::count(text.begin(), text.end(), '['), 300);
}

TEST(ProfileStore, CreatesItsDirectoryWhenFirstWritten) {
    TempDirectory directory;
    const std::string path = directory.File("config/kestuconvert/tovix.ini");
    {
        ProfileStore profile(path);
        EXPECT_EQ(profile.GetInt("Format", "Significant Digits", 10), 10);
    }
    EXPECT_FALSE(std::filesystem::exists(path));  // nothing changed, nothing written
    {
        ProfileStore profile(path);
        profile.WriteString("Options", "User Additions", "x.tvd");
    }
    EXPECT_EQ(ReadText(path), "[Options]\nUser Additions=x.tvd\n");
}

TEST(ProfileStore, WritesNeitherThroughAPlantedTemporaryNameNorWidensTheMode) {
    TempDirectory directory;
    const std::string path = directory.File("tovix.ini");
    const std::string victim = directory.File("victim.txt");
    WriteText(path, "[Format]\nSignificant Digits=5\n");
    ASSERT_EQ(::chmod(path.c_str(), 0600), 0);
    WriteText(victim, "keep me");
    std::filesystem::create_symlink(victim, path + ".tmp");
    {
        ProfileStore profile(path);
        profile.WriteInt("Format", "Significant Digits", 7);
        EXPECT_TRUE(profile.Flush());
    }
    EXPECT_EQ(ReadText(victim), "keep me");
    EXPECT_EQ(ReadText(path), "[Format]\nSignificant Digits=7\n");
    EXPECT_FALSE(std::filesystem::is_symlink(path));
    struct stat info {};
    ASSERT_EQ(::stat(path.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0600u);
}

TEST(ProfileStore, ASettingsFileLinkedIntoAFolderOfTheUsersStaysThere) {
    TempDirectory directory;
    const std::string kept = directory.File("dotfiles-tovix.ini");
    const std::string path = directory.File("tovix.ini");
    WriteText(kept, "[Format]\nSignificant Digits=5\n");
    std::filesystem::create_symlink(kept, path);
    {
        ProfileStore profile(path);
        profile.WriteInt("Format", "Significant Digits", 7);
    }
    EXPECT_TRUE(std::filesystem::is_symlink(path));
    EXPECT_EQ(ReadText(kept), "[Format]\nSignificant Digits=7\n");
}

TEST(AppSettings, DefaultsWithoutAProfileFile) {
    TempDirectory directory;
    ProfileStore profile(directory.File("absent.ini"));
    AppSettings s = ReadAppSettings(profile);
    EXPECT_EQ(s.significantDigits, 10);
    EXPECT_EQ(s.showAbbreviations, 1);
    EXPECT_EQ(s.showAlternativeFormat, 1);
    EXPECT_EQ(s.useThousandsSeparators, 1);
    EXPECT_EQ(s.useDecimalSeparators, 1);
    EXPECT_EQ(s.showPrefixes, 0);
    EXPECT_EQ(s.allowEditing, 0);
    EXPECT_EQ(s.lastCategory, 0);
    EXPECT_EQ(s.userAdditionsFile, "user.tvd");
}

TEST(AppSettings, EverySettingKeepsItsOwnValueThroughARestart) {
    TempDirectory directory;
    const std::string path = directory.File("tovix.ini");
    {
        ProfileStore profile(path);
        AppSettings s;
        s.significantDigits = 25;
        s.showAbbreviations = 0;
        s.showAlternativeFormat = 0;
        s.useThousandsSeparators = 0;
        s.useDecimalSeparators = 1;
        s.showPrefixes = 1;
        s.allowEditing = 1;
        s.convertAsYouType = 0;
        s.copyAsShown = 1;
        s.lastCategory = 7;
        s.userAdditionsFile = "other.tvd";
        WriteAppSettings(s, profile);
    }
    EXPECT_EQ(ReadText(path),
              "[Format]\nSignificant Digits=25\nShow Abbreviations=0\nShow Alternative Format=0\n"
              "Use Thousands Separators=0\nUse Decimal Separators=1\n\n"
              "[Options]\nShow Prefixes=1\nAllow Editing=1\nConvert As You Type=0\nCopy As Shown=1\n");
    ProfileStore profile(path);
    AppSettings s = ReadAppSettings(profile);
    EXPECT_EQ(s.convertAsYouType, 0);
    EXPECT_EQ(s.copyAsShown, 1);
    EXPECT_EQ(s.significantDigits, 25);
    EXPECT_EQ(s.useThousandsSeparators, 0);
    EXPECT_EQ(s.useDecimalSeparators, 1);
    EXPECT_EQ(s.showPrefixes, 1);
    EXPECT_EQ(s.allowEditing, 1);
    // Neither "Last Category" nor "User Additions" is written by the settings.
    EXPECT_EQ(s.lastCategory, 0);
    EXPECT_EQ(s.userAdditionsFile, "user.tvd");
    EXPECT_EQ(s.keepHistory, 1);
    // The history turned off is written, and read back.
    s.keepHistory = 0;
    WriteAppSettings(s, profile);
    EXPECT_EQ(ReadAppSettings(profile).keepHistory, 0);
}

TEST(AppSettings, EveryRowOfTheTableReadsItsDefaultAndKeepsAChangedValue) {
    TempDirectory directory;
    std::set<std::string> places;
    for (const SettingRow& row : settingRows) {
        SCOPED_TRACE(row.key);
        EXPECT_TRUE(places.insert(std::string(row.section) + "/" + row.key).second) << "a key twice";
        EXPECT_EQ(AppSettings().*row.member, row.defaultValue);
        ProfileStore absent(directory.File("absent.ini"));
        EXPECT_EQ(ReadAppSettings(absent).*row.member, row.defaultValue);
        // One setting changed: it reaches the file as its row says, under
        // its own section and key, and comes back after a restart.
        const std::string path = directory.File(std::to_string(places.size()) + ".ini");
        {
            ProfileStore profile(path);
            AppSettings changed;
            changed.*row.member = row.defaultValue + 3;
            WriteAppSettings(changed, profile);
        }
        ProfileStore profile(path);
        const bool written = row.write != SettingWrite::Never;
        EXPECT_EQ(profile.GetInt(row.section, row.key, -1), written ? row.defaultValue + 3 : -1);
        EXPECT_EQ(ReadAppSettings(profile).*row.member, written ? row.defaultValue + 3 : row.defaultValue);
    }
    for (const TextSettingRow& row : textSettingRows) {
        SCOPED_TRACE(row.key);
        EXPECT_TRUE(places.insert(std::string(row.section) + "/" + row.key).second) << row.key;
        EXPECT_EQ(AppSettings().*row.member, row.defaultValue);
        const std::string path = directory.File(std::to_string(places.size()) + ".ini");
        {
            ProfileStore profile(path);
            AppSettings unchanged;
            WriteAppSettings(unchanged, profile);
            EXPECT_EQ(profile.GetString(row.section, row.key, "absent"),
                      row.write == SettingWrite::Always ? row.defaultValue : "absent");
            AppSettings changed;
            changed.*row.member = "changed";
            WriteAppSettings(changed, profile);
        }
        ProfileStore profile(path);
        const bool written = row.write != SettingWrite::Never;
        EXPECT_EQ(ReadAppSettings(profile).*row.member, written ? std::string("changed") : row.defaultValue);
    }
}

TEST(AppSettings, CurrencyKeysAreWrittenOnceTheyDifferOrExist) {
    TempDirectory directory;
    const std::string path = directory.File("tovix.ini");
    {
        ProfileStore profile(path);
        AppSettings s;
        s.currencyUpdateAtStart = 1;
        s.currencyUpdateDays = 3;
        WriteAppSettings(s, profile);
    }
    EXPECT_NE(ReadText(path).find("[Currency]\nUpdate At Start-up=1\nUpdate After Days=3\n"), std::string::npos);
    EXPECT_EQ(ReadText(path).find("Significant Digits=0"), std::string::npos);
    {
        // Back to the defaults: the keys that are there keep being written.
        ProfileStore profile(path);
        AppSettings s = ReadAppSettings(profile);
        EXPECT_EQ(s.currencyUpdateAtStart, 1);
        EXPECT_EQ(s.currencyUpdateDays, 3);
        EXPECT_EQ(s.currencySignificantDigits, 0);
        s.currencyUpdateAtStart = 0;
        s.currencyUpdateDays = 7;
        WriteAppSettings(s, profile);
    }
    EXPECT_NE(ReadText(path).find("[Currency]\nUpdate At Start-up=0\nUpdate After Days=7\n"), std::string::npos);
}

TEST(CaptureLocale, LeavesTheCLocaleBehind) {
    LocaleStrings captured = CaptureLocale("C.UTF-8");
    EXPECT_EQ(captured.decimalPoint, ".");
    EXPECT_EQ(captured.thousandsSeparator, "");
    EXPECT_STREQ(std::setlocale(LC_ALL, nullptr), "C");
    LocaleStrings unknown = CaptureLocale("no_SUCH.locale");
    EXPECT_EQ(unknown.decimalPoint, ".");
    EXPECT_STREQ(std::setlocale(LC_ALL, nullptr), "C");
}

// A German locale compiled into a temporary folder stands for a user whose
// decimal point is a comma.
TEST(CaptureLocale, TakesTheUsersSeparatorsFromTheEnvironment) {
    TempDirectory directory;
    const std::string command = "localedef -i de_DE -f UTF-8 " + directory.File("de_DE.UTF-8") +
                                " >/dev/null 2>&1";
    if (std::system(command.c_str()) != 0) GTEST_SKIP() << "localedef cannot build de_DE";
    const char* oldLocpath = std::getenv("LOCPATH");
    const char* oldAll = std::getenv("LC_ALL");
    std::string savedLocpath = oldLocpath ? oldLocpath : "";
    std::string savedAll = oldAll ? oldAll : "";
    setenv("LOCPATH", directory.path.c_str(), 1);
    setenv("LC_ALL", "de_DE.UTF-8", 1);
    LocaleStrings captured = CaptureLocale();
    oldLocpath ? setenv("LOCPATH", savedLocpath.c_str(), 1) : unsetenv("LOCPATH");
    oldAll ? setenv("LC_ALL", savedAll.c_str(), 1) : unsetenv("LC_ALL");
    EXPECT_EQ(captured.decimalPoint, ",");
    EXPECT_EQ(captured.thousandsSeparator, ".");
    // Numbers are parsed with "." afterwards, whatever the user's locale.
    EXPECT_STREQ(std::setlocale(LC_ALL, nullptr), "C");
    EXPECT_EQ(std::strtod("2.5", nullptr), 2.5);
}

}  // namespace
}  // namespace kestu
