// Reports what a program in an installed tree finds; the install test runs it from <prefix>/bin.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <cstdio>
#include <string>

#include <QApplication>
#include <QFileInfo>

#include "app/help_topics.h"
#include "app/program_group.h"
#include "app/program_help.h"
#include "database/file_locations.h"
#include "database/file_operations.h"
#include "platform/message_display.h"
#include "platform/qt/qt_text.h"
#include "platform/qt/ui_language.h"

namespace {

// Prints each message as "message <text>".
class PrintedMessages : public kestu::MessageDisplay {
public:
    kestu::MessageAnswer ShowMessage(const std::string& text, kestu::MessageButtons /*buttons*/,
                                     kestu::MessageIcon /*icon*/) override {
        std::printf("message %s\n", text.c_str());
        return kestu::MessageAnswer::Ok;
    }
};

}  // namespace

// Prints "database <path>", "help <folder>", "main-window-topic <path>" and
// "read-me <path>" as the desktop program would find them, and "german" with
// a translated text; exits 1 when one of them is missing. With the argument
// "program-group" it installs the program group as Install Group & Icons
// does, under the XDG directories of its environment, and exits 1 unless
// that succeeded.
int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    const kestu::FileEnvironment environment = kestu::ProcessFileEnvironment();
    if (argc > 1 && std::string(argv[1]) == "program-group") {
        PrintedMessages messages;
        kestu::ProgramGroupInstaller installer(kestu::ProgramGroupLocationsFor(environment), messages);
        return installer.InstallProgramGroup(kestu::FindProgramGroupTargets(
                   environment, QCoreApplication::applicationFilePath(),
                   kestu::DesktopDataDirectories(environment, qEnvironmentVariable("XDG_DATA_DIRS"))))
                   ? 0
                   : 1;
    }
    kestu::LocalFileOperations files;
    const std::string database = kestu::FindMainDataFile(environment, files);
    kestu::HelpTopics topics;
    const bool haveHelp = topics.Load(kestu::HelpDirectories(environment));
    const QString topic = topics.TopicFile(kestu::helpContexts::mainWindowContext);
    const QString readMe = QString::fromStdString(environment.installedDataDirectory) + "/tovix.txt";
    std::printf("database %s\nhelp %s\nmain-window-topic %s\nread-me %s\n", database.c_str(),
                qPrintable(topics.Directory()), qPrintable(topic), qPrintable(readMe));
    // "german <menu title>": the Convert menu's title once the German
    // translation is loaded from where the program looks for it.
    kestu::InstallUiLanguage(QStringLiteral("de"),
                             kestu::TranslationDirectories(kestu::ToQString(environment.executableDirectory),
                                                           kestu::ToQString(environment.installedDataDirectory)));
    std::printf("german %s\n", qPrintable(QCoreApplication::translate("kestu::frame_c", "&Convert")));
    const bool ok = files.Exists(database) && haveHelp && QFileInfo(topic).isReadable() &&
                    QFileInfo(readMe).isReadable();
    return ok ? 0 : 1;
}
