// Starting tovix detached from the service, so that it outlives the service's idle exit.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "launcher/program_starter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

namespace kestu {

ProgramStarter::ProgramStarter(QString program, QString recordFile)
    : program_(std::move(program)), recordFile_(std::move(recordFile)) {}

void ProgramStarter::Start(const QStringList& arguments) {
    if (!recordFile_.isEmpty()) {
        QFile record(recordFile_);
        if (!record.open(QIODevice::Append)) return;
        QStringList command{program_};
        command << arguments;
        record.write(command.join(QChar(u'\0')).toUtf8() + '\n');
        return;
    }
    // The arguments go to the program as they are: no shell reads them.
    QProcess::startDetached(program_, arguments);
}

QString ProgramStarter::DesktopProgram(const QString& executableDirectory) {
    const QFileInfo beside(QDir(executableDirectory).filePath(QStringLiteral("tovix")));
    return beside.isExecutable() ? beside.filePath() : QStringLiteral("tovix");
}

}  // namespace kestu
