// Starting the whole desktop program inside a GUI test.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFile>

#include "app/about_dialog.h"
#include "app/converter_app.h"
#include "app/frame_c.h"
#include "database/profile_store.h"
#include "gui_fixture.h"
#include "kestu_version.h"
#include "page/category_sheet_widget.h"

namespace kestu::test {

// Writes the test database as the main data file and runs the program's
// start-up. The splash is shortened and let through by the watchdog.
class AppTest : public GuiTest {
protected:
    void SetUp() override {
        GuiTest::SetUp();
        onModal = [this](QWidget* modal) { return AllowSplash(modal); };
    }

    void TearDown() override {
        app.reset();
        GuiTest::TearDown();
    }

    bool AllowSplash(QWidget* modal) { return qobject_cast<AboutDialog*>(modal) != nullptr; }

    void WriteDatabase() { ASSERT_TRUE(WriteTestDatabase(MainDataFile(), TestCategories())); }

    // Writes settings that mark the current version as installed, plus
    // `extra` lines, so start-up makes no first-run offers.
    void WriteSettings(const std::string& extra = "") {
        ASSERT_TRUE(QDir().mkpath(QFileInfo(QString::fromStdString(SettingsFile())).path()));
        QFile file(QString::fromStdString(SettingsFile()));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        const std::string text = std::string("[Previous]\nInstalled Version=") +
                                 version::productVersion + "\n" + extra;
        file.write(text.data(), static_cast<qint64>(text.size()));
    }

    bool Start() {
        AppEnvironment environment;
        environment.files = files;
        environment.splashMilliseconds = 10;
        environment.translationDirectories = translationDirectories;
        // Answers are the same in every locale the tests run in, unless a
        // test lets the settings choose.
        if (!regionFromSettings) environment.region = MeasurementRegion::None;
        app = std::make_unique<ConverterApp>(std::move(environment), messages);
        return app->InitInstance();
    }

    frame_c* Frame() const { return app->MainWindow(); }
    CategorySheetWidget* Sheet() const { return Frame()->Sheet(); }

    // Closes the main window as the user does and ends the program object.
    void ShutDown() {
        Frame()->close();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        app.reset();
    }

    std::unique_ptr<ConverterApp> app;
    // The national forms come from the settings' choice, not fixed to none.
    bool regionFromSettings = false;
    // Empty: none, since the temporary folders hold no translations and the
    // program stays English whatever the locale of the test run.
    QStringList translationDirectories;
};

// The program started on the test database, with settings that make no
// first-run offers; most tests of the main window begin from here.
class StartedAppTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        WriteDatabase();
        WriteSettings(extraSettings);
        ASSERT_TRUE(Start());
    }

    // Lines added to the settings before the start, set by a fixture before it calls SetUp.
    std::string extraSettings;
};

}  // namespace kestu::test
