// Start-up and shut-down of the whole program: defaults, load failure, first-run offers, saving.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <chrono>
#include <cmath>

#include <QElapsedTimer>
#include <QFile>
#include <QLabel>

#include "app/command_ids.h"
#include "app/loading_dialog.h"
#include "app/read_me_dialog.h"
#include "app_fixture.h"
#include "database/app_settings.h"
#include "page/category_page_widget.h"
#include "platform/string_table.h"

namespace kestu::test {
namespace {

class StartUpTest : public AppTest {
protected:
    ProfileStore ReadSettings() const { return ProfileStore(SettingsFile()); }
};

TEST_F(StartUpTest, WithoutSettingsTheDefaultsHoldAndTheFirstRunOffersTheReadMe) {
    WriteDatabase();
    messages.answers = {MessageAnswer::No, MessageAnswer::No};
    ASSERT_TRUE(Start());
    const AppSettings& s = app->settings;
    EXPECT_EQ(s.significantDigits, 10);
    EXPECT_EQ(s.showAbbreviations, 1);
    EXPECT_EQ(s.showAlternativeFormat, 1);
    EXPECT_EQ(s.useThousandsSeparators, 1);
    EXPECT_EQ(s.useDecimalSeparators, 1);
    EXPECT_EQ(s.showPrefixes, 0);
    EXPECT_EQ(s.allowEditing, 0);
    EXPECT_EQ(s.userAdditionsFile, "user.tvd");
    EXPECT_EQ(Sheet()->currentIndex(), 0);
    EXPECT_TRUE(Frame()->isVisible());
    // The read-me first, then the program group.
    EXPECT_EQ(messages.Take(), std::vector<std::string>({StringText(358), StringText(356)}));
    ShutDown();

    // The offers are made once per installed version.
    ASSERT_TRUE(Start());
    EXPECT_TRUE(messages.Take().empty());
}

TEST_F(StartUpTest, AnsweringYesToTheReadMeWithoutTheFileShowsAnEmptyViewer) {
    WriteDatabase();
    messages.answers = {MessageAnswer::Yes, MessageAnswer::No};
    bool viewerShown = false;
    onModal = [&](QWidget* modal) {
        if (AllowSplash(modal)) return true;
        auto* readMe = qobject_cast<ReadMeDialog*>(modal);
        if (readMe == nullptr) return false;
        viewerShown = true;
        EXPECT_EQ(readMe->windowTitle(), "KestuConvert Read Me Information");
        EXPECT_TRUE(readMe->Text().isEmpty());
        readMe->accept();
        return true;
    };
    ASSERT_TRUE(Start());
    EXPECT_TRUE(viewerShown);
}

TEST_F(StartUpTest, ReadMeTextStopsAtNulAndComesFromTheCurrentDirectoryFirst) {
    QFile installed(QString::fromStdString(files.installedDataDirectory + "/tovix.txt"));
    ASSERT_TRUE(installed.open(QIODevice::WriteOnly));
    installed.write("installed\n");
    installed.close();
    ReadMeDialog fromInstalled(QString::fromStdString(files.currentDirectory),
                               QString::fromStdString(files.installedDataDirectory), nullptr);
    EXPECT_EQ(fromInstalled.Text(), "installed\n");

    QFile current(QString::fromStdString(files.currentDirectory + "/tovix.txt"));
    ASSERT_TRUE(current.open(QIODevice::WriteOnly));
    current.write(QByteArray("line one\r\nline two\n\0hidden", 26));
    current.close();
    ReadMeDialog fromCurrent(QString::fromStdString(files.currentDirectory),
                             QString::fromStdString(files.installedDataDirectory), nullptr);
    EXPECT_EQ(fromCurrent.Text(), "line one\nline two\n");
}

TEST_F(StartUpTest, ADatabaseThatCannotBeLoadedEndsTheProgramWithoutWindowOrSettings) {
    // No settings file and no Tovix.tvd anywhere.
    EXPECT_FALSE(Start());
    ASSERT_EQ(messages.messages.size(), 1U);
    EXPECT_NE(messages.messages[0].text.find("Could not open file"), std::string::npos);
    EXPECT_EQ(app->MainWindow(), nullptr);
    EXPECT_TRUE(app->Terminated());
    for (QWidget* top : QApplication::topLevelWidgets())
        EXPECT_FALSE(top->isVisible()) << top->metaObject()->className();
    app.reset();
    EXPECT_FALSE(QFile::exists(QString::fromStdString(SettingsFile())));
}

TEST_F(StartUpTest, ATruncatedDatabaseEndsTheProgramAfterItsMessage) {
    WriteDatabase();
    QFile file(QString::fromStdString(MainDataFile()));
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.resize(file.size() / 2));
    file.close();
    EXPECT_FALSE(Start());
    ASSERT_EQ(messages.messages.size(), 1U);
    EXPECT_NE(messages.messages[0].text.find("Could not read file"), std::string::npos);
    EXPECT_EQ(app->MainWindow(), nullptr);
}

TEST_F(StartUpTest, ShutDownRecordsTheLastCategoryAsksBeforeSavingAndWritesSettingsLast) {
    WriteDatabase();
    WriteSettings("[Format]\nSignificant Digits=7\n");
    ASSERT_TRUE(Start());
    EXPECT_EQ(app->settings.significantDigits, 7);
    Sheet()->setCurrentIndex(2);
    CategoryPageWidget* temperature = Sheet()->ActivePage();
    ASSERT_TRUE(Choose(temperature->FromSystemList(), "Metric"));
    ASSERT_TRUE(Choose(temperature->FromUnitList(), "kelvin"));
    Sheet()->SetDataChanged();
    messages.answers = {MessageAnswer::Yes};
    ShutDown();
    EXPECT_EQ(messages.Take(), std::vector<std::string>({StringText(313)}));
    EXPECT_TRUE(messages.answers.empty());

    const ProfileStore saved = ReadSettings();
    EXPECT_EQ(saved.GetInt("Previous", "Last Category", -1), 2);
    EXPECT_EQ(saved.GetInt("Temperature Category", "From System", -1), 2);
    EXPECT_EQ(saved.GetInt("Temperature Category", "From Unit", -1), 1);
    // Length started from its base unit, "metre" of the SI list.
    EXPECT_EQ(saved.GetInt("Length Category", "From System", -1), 3);
    EXPECT_EQ(saved.GetInt("Length Category", "From Unit", -1), 1);
    EXPECT_EQ(saved.GetString("Length Category", "From Unit Name", ""), "metre");
    EXPECT_EQ(saved.GetString("Previous", "Last Category Name", ""), "Temperature");
    EXPECT_EQ(saved.GetInt("Format", "Significant Digits", -1), 7);
    EXPECT_EQ(saved.GetInt("Options", "Allow Editing", -1), 0);
    EXPECT_TRUE(QFile::exists(QString::fromStdString(UserAdditionsPath(files, "user.tvd"))));

    // The next start shows the last category with its remembered units.
    ASSERT_TRUE(Start());
    EXPECT_EQ(Sheet()->currentIndex(), 2);
    EXPECT_EQ(Sheet()->ActivePage()->FromUnitList()->currentText(), "kelvin");
    EXPECT_FALSE(Sheet()->PageAt(0)->IsCreated());
    ShutDown();
    // Unchanged data is not offered for saving.
    EXPECT_TRUE(messages.Take().empty());
}

TEST_F(StartUpTest, AnsweringNoToSavingLeavesTheDataFilesAlone) {
    WriteDatabase();
    WriteSettings("[Previous]\nLast Category=9\n");
    ASSERT_TRUE(Start());
    // A remembered category past the end shows the first page.
    EXPECT_EQ(Sheet()->currentIndex(), 0);
    Sheet()->SetDataChanged();
    messages.answers = {MessageAnswer::No};
    ShutDown();
    EXPECT_EQ(messages.Take(), std::vector<std::string>({StringText(313)}));
    EXPECT_FALSE(QFile::exists(QString::fromStdString(UserAdditionsPath(files, "user.tvd"))));
}

TEST_F(StartUpTest, CancelToTheQuestionAboutAnotherProgramsSaveKeepsTheWindowOpen) {
    WriteDatabase();
    WriteSettings();
    ASSERT_TRUE(Start());
    ASSERT_TRUE(Frame()->isVisible());
    Sheet()->SetDataChanged();
    // Another program saves the user additions file meanwhile.
    const QString user = QString::fromStdString(UserAdditionsPath(files, "user.tvd"));
    ASSERT_TRUE(QDir().mkpath(QFileInfo(user).path()));
    ASSERT_TRUE(WriteTestDatabase(user.toStdString(), TestCategories()));
    QFile theirs(user);
    ASSERT_TRUE(theirs.open(QIODevice::ReadOnly));
    const QByteArray theirBytes = theirs.readAll();
    theirs.close();
    messages.answers = {MessageAnswer::Yes, MessageAnswer::Cancel};
    Frame()->close();
    EXPECT_TRUE(Frame()->isVisible());
    const std::vector<std::string> shown = messages.Take();
    ASSERT_EQ(shown.size(), 2U);
    EXPECT_EQ(shown[0], StringText(313));
    EXPECT_NE(shown[1].find("was changed by another program"), std::string::npos);
    ASSERT_TRUE(theirs.open(QIODevice::ReadOnly));
    EXPECT_EQ(theirs.readAll(), theirBytes);
    theirs.close();
    // Closing again asks again; not saving then lets the program end.
    messages.answers = {MessageAnswer::No};
    ShutDown();
    EXPECT_EQ(messages.Take(), std::vector<std::string>({StringText(313)}));
}

TEST_F(StartUpTest, ShutDownDoesNotBuildThePagesNeverShown) {
    WriteDatabase();
    WriteSettings();
    ASSERT_TRUE(Start());
    // A page built now would offer this quantity and refuse it.
    app->Converter().SetBaseValue(std::nan(""));
    ShutDown();
    EXPECT_TRUE(messages.Take().empty());
}

TEST_F(StartUpTest, ADatabaseWithoutCategoriesStillStartsAndEnds) {
    ASSERT_TRUE(WriteTestDatabase(MainDataFile(), CategoryList()));
    WriteSettings();
    ASSERT_TRUE(Start());
    EXPECT_EQ(Sheet()->PageCount(), 0);
    EXPECT_EQ(Sheet()->ActivePage(), nullptr);
    Frame()->Action(command::convert)->trigger();
    ShutDown();
    EXPECT_TRUE(messages.Take().empty());
}

TEST_F(StartUpTest, LoadingWindowRepaintsItsProgressLine) {
    LoadingDialog loading;
    loading.show();
    EXPECT_EQ(loading.windowTitle().toStdString(), StringText(345));
    loading.ShowProgressText("Loading unit metre.\n6 total units.");
    EXPECT_EQ(loading.ProgressText(), "Loading unit metre.\n6 total units.");
}

TEST_F(StartUpTest, SplashClosesItselfAfterOneSecondAndTheAboutBoxStays) {
    const VersionStrings version{"KestuConvert", "1.2", "abc", "Converter", "Copyright"};
    QElapsedTimer clock;
    clock.start();
    AboutDialog splash(version, true, nullptr);
    EXPECT_EQ(splash.exec(), QDialog::Accepted);
    EXPECT_GE(clock.elapsed(), 950);
    EXPECT_LT(clock.elapsed(), 5000);

    AboutDialog about(version, false, nullptr);
    bool stillOpen = false;
    QTimer::singleShot(1500, [&] {
        stillOpen = about.isVisible();
        about.accept();
    });
    onModal = [](QWidget*) { return true; };
    about.exec();
    EXPECT_TRUE(stillOpen);
    EXPECT_EQ(about.findChild<QLabel*>("productVersion")->text(), "1.2");
    EXPECT_EQ(about.findChild<QLabel*>("privateBuild")->text(), "abc");
}

}  // namespace
}  // namespace kestu::test
