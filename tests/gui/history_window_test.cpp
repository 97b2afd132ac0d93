// The history of conversions: recorded as the user converts, filtered, gone back to, removed, and off.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTableView>
#include <QTest>

#include "app/command_ids.h"
#include "app/history_window.h"
#include "app_fixture.h"
#include "database/file_locations.h"
#include "page/category_page_widget.h"

namespace kestu::test {
namespace {

class HistoryWindowTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        WriteDatabase();
        WriteSettings();
    }

    std::string HistoryPath() const { return UserDataDirectory(files) + "/history.tsv"; }
    std::string ReadHistory() const {
        QFile file(QString::fromStdString(HistoryPath()));
        return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : std::string();
    }
    void ConvertOnPage(int tab, const QString& from, const QString& to, const QString& value) {
        Sheet()->setCurrentIndex(tab);
        CategoryPageWidget* page = Sheet()->ActivePage();
        for (int i = 0; i < page->FromSystemList()->count() && page->FromUnitList()->findText(from) < 0; ++i)
            page->FromSystemList()->setCurrentIndex(i);
        ASSERT_TRUE(Choose(page->FromUnitList(), from));
        for (int i = 0; i < page->ToSystemList()->count() && page->ToUnitList()->findText(to) < 0; ++i)
            page->ToSystemList()->setCurrentIndex(i);
        ASSERT_TRUE(Choose(page->ToUnitList(), to));
        page->ValueBox()->clear();
        QTest::keyClicks(page->ValueBox(), value);
        QTest::keyClick(page->ValueBox(), Qt::Key_Return);
    }
    ConversionHistory& History() const { return *Frame()->History(); }
};

TEST_F(HistoryWindowTest, ConversionsAreAppendedAndNothingWhenTheOptionIsOff) {
    ASSERT_TRUE(Start());
    EXPECT_EQ(Frame()->Action(command::history)->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_H));
    ConvertOnPage(0, "foot", "metre", "10");
    ConvertOnPage(2, "Fahrenheit", "Celsius", "212");
    // Enter again on the same answer adds nothing.
    QTest::keyClick(Sheet()->ActivePage()->ValueBox(), Qt::Key_Return);
    ASSERT_EQ(History().Entries().size(), 2u);
    const HistoryEntry& oven = History().Entries()[1];
    EXPECT_EQ(oven.category, "Temperature");
    EXPECT_EQ(oven.quantity, "212");
    EXPECT_EQ(oven.from, "Fahrenheit");
    EXPECT_EQ(oven.to, "Celsius");
    EXPECT_EQ(oven.answer, "100 \u00B0C");
    const std::string written = ReadHistory();
    EXPECT_EQ(std::count(written.begin(), written.end(), '\n'), 2);
    EXPECT_NE(written.find("\tTemperature\t212\tFahrenheit\tCelsius\t100 \u00B0C\n"), std::string::npos) << written;

    app->settings.keepHistory = 0;
    ConvertOnPage(0, "metre", "foot", "3");
    EXPECT_EQ(ReadHistory(), written);
    EXPECT_EQ(History().Entries().size(), 2u);
}

TEST_F(HistoryWindowTest, TheWindowFiltersGoesBackRemovesAndClears) {
    ASSERT_TRUE(Start());
    ConvertOnPage(0, "foot", "metre", "10");
    ConvertOnPage(2, "Fahrenheit", "Celsius", "212");
    ConvertOnPage(0, "inch", "metre", "12");
    {
        HistoryWindow window(*app, History(), Frame());
        // Newest first; the filter takes any part of a row, case ignored.
        ASSERT_EQ(window.Model().rowCount(), 3);
        EXPECT_EQ(window.Model().data(window.Model().index(0, 3), Qt::DisplayRole).toString(), "inch");
        QTest::keyClicks(window.Filter(), "FAHR");
        ASSERT_EQ(window.Model().rowCount(), 1);
        QTest::keyClick(window.Filter(), Qt::Key_Return);
        ASSERT_TRUE(window.Chosen());
        EXPECT_EQ(window.Chosen()->quantity, "212");
        Sheet()->setCurrentIndex(0);
        ASSERT_TRUE(GoToHistoryEntry(*app, *window.Chosen()));
        CategoryPageWidget* page = Sheet()->ActivePage();
        EXPECT_EQ(page->Category().name, "Temperature");
        EXPECT_EQ(page->FromUnitList()->currentText(), "Fahrenheit");
        EXPECT_EQ(page->ValueText(), "212");
        EXPECT_EQ(page->AnswersText().substr(0, 3), "100");
    }
    {
        HistoryWindow window(*app, History(), Frame());
        window.View()->selectRow(0);
        EXPECT_EQ(window.CopyText(), "12 inch = 0.304 8 m\n");
        window.RemoveSelected();
        EXPECT_EQ(History().Entries().size(), 2u);
        EXPECT_EQ(ReadHistory().find("\tinch\t"), std::string::npos);
        messages.answers = {MessageAnswer::No, MessageAnswer::Yes};
        window.ClearAll();
        EXPECT_EQ(History().Entries().size(), 2u);
        window.ClearAll();
        EXPECT_TRUE(History().Entries().empty());
        EXPECT_EQ(ReadHistory(), "");
        EXPECT_EQ(window.Model().rowCount(), 0);
    }
}

TEST_F(HistoryWindowTest, ADamagedFileIsReadAsFarAsItIsSoundAndTheRestKeptAside) {
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(UserDataDirectory(files))));
    const std::string sound = "2027-01-03T21:37:48Z\tLength\t10\tfoot\tmetre\t3.048 m\n";
    {
        QFile file(QString::fromStdString(HistoryPath()));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write((sound + "\x01\x02 not ours\n").c_str());
    }
    ASSERT_TRUE(Start());
    ASSERT_EQ(History().Entries().size(), 1u);
    EXPECT_EQ(History().KeptAside(), HistoryPath() + ".damaged-1");
    QFile rest(QString::fromStdString(History().KeptAside()));
    ASSERT_TRUE(rest.open(QIODevice::ReadOnly));
    EXPECT_EQ(rest.readAll().toStdString(), "\x01\x02 not ours\n");
    EXPECT_EQ(ReadHistory(), sound);
}

}  // namespace
}  // namespace kestu::test
