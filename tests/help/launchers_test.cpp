// Finding and starting the calculator.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include "app/launchers.h"
#include "platform/string_table.h"
#include "support/recording_messages.h"

namespace kestu::test {
namespace {

class CalculatorTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(folder.isValid()); }

    QString Dir(const QString& name) {
        const QString path = folder.filePath(name);
        EXPECT_TRUE(QDir().mkpath(path));
        return path;
    }

    // A program that writes `marker` when it runs.
    void WriteProgram(const QString& path, const QString& marker = {}, bool executable = true) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(("#!/bin/sh\n" + (marker.isEmpty() ? QString() : "echo ran > '" + marker + "'\n")).toUtf8());
        file.close();
        QFile::Permissions permissions = QFile::ReadOwner | QFile::WriteOwner;
        if (executable) permissions |= QFile::ExeOwner;
        ASSERT_TRUE(file.setPermissions(permissions));
    }

    QTemporaryDir folder;
};

TEST_F(CalculatorTest, TheFirstCalculatorOfTheListWinsOverTheOrderOfPath) {
    const QString a = Dir("a"), b = Dir("b"), c = Dir("c");
    WriteProgram(a + "/xcalc");
    WriteProgram(b + "/kcalc");
    WriteProgram(c + "/gnome-calculator", {}, false);  // not executable
    ASSERT_TRUE(QDir().mkpath(c + "/qalculate-gtk"));   // a directory, not a program
    struct Case {
        QString path;
        QString expected;
    };
    const Case cases[] = {
        {"", ""},
        {":::", ""},
        {c, ""},
        {a, a + "/xcalc"},
        {a + ":" + b, b + "/kcalc"},
        {c + ":" + a + ":" + b, b + "/kcalc"},
        // Relative entries would depend on the current directory.
        {"a:b", ""},
    };
    for (const Case& x : cases) EXPECT_EQ(FindCalculator(x.path), x.expected) << x.path.toStdString();
}

TEST_F(CalculatorTest, WithNoCalculatorOnPathNothingStarts) {
    EXPECT_FALSE(StartCalculator(QString()));
    EXPECT_FALSE(StartCalculator(Dir("empty")));
}

TEST_F(CalculatorTest, QalculateQtAndSpeedCrunchAreFound) {
    for (const QString& name : {QStringLiteral("qalculate-qt"), QStringLiteral("speedcrunch")}) {
        const QString bin = Dir(name);
        WriteProgram(bin + "/" + name);
        EXPECT_EQ(FindCalculator(bin), bin + "/" + name);
    }
}

TEST_F(CalculatorTest, TheCommandSaysSoWhenNoCalculatorIsInstalled) {
    RecordingMessages messages;
    EXPECT_FALSE(RunCalculatorCommand(Dir("empty"), messages));
    const std::vector<std::string> shown = messages.Take();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_NE(shown[0].find("No calculator was found"), std::string::npos) << shown[0];
    EXPECT_NE(shown[0].find("speedcrunch"), std::string::npos) << shown[0];

    const QString bin = Dir("bin");
    const QString marker = folder.filePath("started");
    WriteProgram(bin + "/speedcrunch", marker);
    EXPECT_TRUE(RunCalculatorCommand(bin, messages));
    EXPECT_TRUE(messages.Take().empty());
    EXPECT_TRUE(QTest::qWaitFor([&] { return QFile::exists(marker); }, 10000));
}

TEST_F(CalculatorTest, TheCalculatorFoundIsStartedDetached) {
    const QString bin = Dir("bin");
    const QString marker = folder.filePath("started");
    WriteProgram(bin + "/mate-calc", marker);
    ASSERT_TRUE(StartCalculator(bin));
    // The program runs on its own; wait for it to leave its mark.
    EXPECT_TRUE(QTest::qWaitFor([&] { return QFile::exists(marker); }, 10000));
}

// The shell commands' texts speak of this desktop, not of another system's.
TEST(ShellTexts, SpeakOfMenuFoldersAndTheCalculator) {
    for (int id : {113, 116, 356, 358}) {
        const std::string& text = StringText(id);
        ASSERT_FALSE(text.empty()) << id;
        for (const char* word : {"Windows", "Program Manager", "Taskbar", "lastest"})
            EXPECT_EQ(text.find(word), std::string::npos) << id << ": " << text;
    }
    EXPECT_NE(StringText(113).find("menu folder"), std::string::npos);
    EXPECT_NE(StringText(356).find("menu folder"), std::string::npos);
}

}  // namespace
}  // namespace kestu::test
