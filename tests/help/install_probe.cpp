// Reports what a program in an installed tree finds; the install test runs it from <prefix>/bin.
#include <cstdio>

#include <QFileInfo>
#include <QGuiApplication>

#include "app/help_topics.h"
#include "app/program_help.h"
#include "database/file_locations.h"
#include "database/file_operations.h"

// Prints "database <path>", "help <folder>", "main-window-topic <path>" and
// "read-me <path>" as the desktop program would find them; exits 1 when one
// of them is missing.
int main(int argc, char* argv[]) {
    QGuiApplication application(argc, argv);
    const kestu::FileEnvironment environment = kestu::ProcessFileEnvironment();
    kestu::LocalFileOperations files;
    const std::string database = kestu::FindMainDataFile(environment, files);
    kestu::HelpTopics topics;
    const bool haveHelp = topics.Load(kestu::HelpDirectories(environment));
    const QString topic = topics.TopicFile(kestu::helpContexts::mainWindowContext);
    const QString readMe = QString::fromStdString(environment.installedDataDirectory) + "/tovix.txt";
    std::printf("database %s\nhelp %s\nmain-window-topic %s\nread-me %s\n", database.c_str(),
                qPrintable(topics.Directory()), qPrintable(topic), qPrintable(readMe));
    const bool ok = files.Exists(database) && haveHelp && QFileInfo(topic).isReadable() &&
                    QFileInfo(readMe).isReadable();
    return ok ? 0 : 1;
}
