// A throw-away home in which the screenshot programs start the whole program.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QTemporaryDir>

#include "app/converter_app.h"

namespace kestu::test {

// Temporary folders for one run of the program: the settings say this
// version is already installed, so no first-run question comes up, and the
// current folder holds the shipped Tovix.tvd from beside the running program
// when there is one, else the tests' small database.
class ScreenshotHome {
public:
    // Writes the settings and the database; false when that failed.
    bool Prepare();
    // The folder the program takes as its current directory.
    QString CurrentFolder() const;
    // The program's environment pointing into these folders, with a splash
    // that closes at once.
    AppEnvironment Environment() const;

private:
    QTemporaryDir folder_;
};

}  // namespace kestu::test
