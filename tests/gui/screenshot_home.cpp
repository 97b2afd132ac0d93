// The temporary folders and the database the screenshot programs start the program in.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "screenshot_home.h"

#include <iostream>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "kestu_version.h"
#include "test_database.h"

namespace kestu::test {

bool ScreenshotHome::Prepare() {
    if (!folder_.isValid()) return false;
    QDir(folder_.path()).mkpath("config/kestuconvert");
    QFile settings(folder_.filePath("config/kestuconvert/tovix.ini"));
    if (!settings.open(QIODevice::WriteOnly)) return false;
    settings.write(QByteArray("[Previous]\nInstalled Version=") + version::productVersion + "\n");
    settings.close();

    const QString shipped = QDir(QCoreApplication::applicationDirPath()).filePath("Tovix.tvd");
    const QString current = CurrentFolder();
    QDir().mkpath(current);
    if (QFileInfo::exists(shipped)) {
        QFile::copy(shipped, QDir(current).filePath("Tovix.tvd"));
        // The metadata beside it: dimensions, common units, fraction units.
        QFile::copy(QDir(QCoreApplication::applicationDirPath()).filePath("Tovix.tvm"),
                    QDir(current).filePath("Tovix.tvm"));
        std::cerr << "using " << shipped.toStdString() << '\n';
    } else {
        WriteTestDatabase(QDir(current).filePath("Tovix.tvd").toStdString(), TestCategories());
        std::cerr << "using the test database\n";
    }
    return true;
}

QString ScreenshotHome::CurrentFolder() const {
    return folder_.filePath("current");
}

AppEnvironment ScreenshotHome::Environment() const {
    AppEnvironment environment;
    environment.files.home = folder_.path().toStdString();
    environment.files.configHome = folder_.filePath("config").toStdString();
    environment.files.dataHome = folder_.filePath("data").toStdString();
    environment.files.currentDirectory = CurrentFolder().toStdString();
    // The unit names in other languages beside the screenshot programs.
    environment.files.executableDirectory = QCoreApplication::applicationDirPath().toStdString();
    environment.splashMilliseconds = 1;
    // The translations beside the screenshot programs, so that a run with
    // LANG=de_DE.UTF-8 shows the German window.
    environment.translationDirectories = {QDir(QCoreApplication::applicationDirPath()).filePath("translations")};
    return environment;
}

}  // namespace kestu::test
