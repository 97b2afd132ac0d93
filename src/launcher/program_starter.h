// Starts the desktop program from a launcher's result, or records the command for the tests.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

namespace kestu {

class ProgramStarter {
public:
    // `program` is started with the arguments given; with a `recordFile`,
    // nothing is started and each command is appended to that file instead,
    // one line of arguments separated by NUL characters.
    ProgramStarter(QString program, QString recordFile);

    void Start(const QStringList& arguments);

    // The desktop program beside `executableDirectory` when it is there,
    // else "tovix" from the PATH.
    static QString DesktopProgram(const QString& executableDirectory);

private:
    QString program_;
    QString recordFile_;
};

}  // namespace kestu
