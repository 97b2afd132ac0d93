// The shared fixture of the GUI tests: temporary folders, recorded messages and a modal watchdog.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <memory>
#include <string>

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include "conversion/format_options.h"
#include "conversion/interpreter_globals.h"
#include "conversion/unit_converter.h"
#include "database/app_settings.h"
#include "database/file_locations.h"
#include "expression/expression_engine.h"
#include "page/page_context.h"
#include "platform/message_capture.h"
#include "support/recording_messages.h"
#include "test_database.h"

namespace kestu::test {

// Every test gets fresh folders for the settings, the user's data and the
// current directory, a fresh interpreter and converter, and a watchdog: a
// modal dialog that the test did not announce through `onModal` fails the
// test and is closed, so a stray box can never hang the suite.
class GuiTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        files.home = Path("home");
        files.configHome = Path("config");
        files.dataHome = Path("data");
        files.currentDirectory = Path("current");
        files.installedDataDirectory = Path("installed");
        for (const char* name : {"home", "config", "data", "current", "installed"})
            ASSERT_TRUE(QDir(folder.path()).mkpath(QString::fromUtf8(name)));
        globals = DefineInterpreterGlobals(engine);
        converter = std::make_unique<UnitConverter>(engine, capture, options, globals);
        context = std::make_unique<PageContext>(PageContext{*converter, messages, settings});
        watchdog.setInterval(20);
        QObject::connect(&watchdog, &QTimer::timeout, [this] { CheckModal(); });
        watchdog.start();
    }

    void TearDown() override {
        watchdog.stop();
        QApplication::processEvents();
    }

    std::string Path(const std::string& name) const {
        return QDir(folder.path()).filePath(QString::fromStdString(name)).toStdString();
    }
    std::string MainDataFile() const { return files.currentDirectory + "/Tovix.tvd"; }
    std::string SettingsFile() const { return SettingsFilePath(files); }

    void CheckModal() {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr) return;
        if (onModal && onModal(modal)) return;
        ADD_FAILURE() << "unexpected modal dialog: " << modal->metaObject()->className() << " "
                      << modal->windowTitle().toStdString();
        if (auto* dialog = qobject_cast<QDialog*>(modal)) dialog->reject();
        else modal->close();
    }

    // Chooses entry `text` of a list as a user would; false when it has none.
    static bool Choose(QComboBox* list, const QString& text) {
        const int index = list->findText(text, Qt::MatchExactly);
        if (index < 0) return false;
        list->setCurrentIndex(index);
        return true;
    }

    static QStringList Entries(const QComboBox* list) {
        QStringList entries;
        for (int i = 0; i < list->count(); ++i) entries << list->itemText(i);
        return entries;
    }

    QTemporaryDir folder;
    FileEnvironment files;
    RecordingMessages messages;
    // The interpreter reports through a capture, as in the program; it
    // passes every message on unless a test gives the pages the capture.
    MessageCapture capture{messages};
    ExpressionEngine engine{capture};
    InterpreterGlobals globals;
    FormatOptions options;
    AppSettings settings;
    std::unique_ptr<UnitConverter> converter;
    std::unique_ptr<PageContext> context;
    QTimer watchdog;
    // Returns true for a modal dialog the test expects, after dealing with it.
    std::function<bool(QWidget*)> onModal;
};

}  // namespace kestu::test
