// The "KestuConvert" folder of the desktop's application menu, written as freedesktop entries.
#pragma once

#include <QString>
#include <QStringList>

#include "database/file_locations.h"

namespace kestu {

class MessageDisplay;

// Where the menu folder's files go: entries in $XDG_DATA_HOME/applications,
// the folder's directory entry in $XDG_DATA_HOME/desktop-directories and the
// menu file that puts the entries in the folder in
// $XDG_CONFIG_HOME/menus/applications-merged.
struct ProgramGroupLocations {
    QString applications;
    QString desktopDirectories;
    QString mergedMenus;
};

ProgramGroupLocations ProgramGroupLocationsFor(const FileEnvironment& environment);

// One argument of an Exec line, quoted the way desktop entries require
// (double quotes around a reserved character, a backslash before `"`, `` ` ``,
// `$` and `\` inside them, `%` doubled), before the escapes of the string
// value itself.
QString QuoteExecArgument(const QString& argument);
// An Exec value from its arguments, with the string escapes applied.
QString ExecValue(const QStringList& arguments);
// A string value of a desktop entry with "\", line breaks and tabs escaped.
QString EscapeDesktopString(const QString& value);

// Writes the menu folder and its three items: the program, its help and its
// read-me, with command lines built from the current directory. Each file
// is written atomically; writing it again replaces it.
class ProgramGroupInstaller {
public:
    ProgramGroupInstaller(ProgramGroupLocations locations, MessageDisplay& messages);

    // The menu folder: its directory entry and the menu file. False when
    // either cannot be written.
    bool CreateProgramGroup(const QString& groupName);
    // One item of the folder named `groupName`, starting `commandLine` (the
    // program and its arguments); false when its entry cannot be written.
    bool AddProgramItem(const QString& groupName, const QStringList& commandLine, const QString& title);

    // All four steps, whatever the earlier ones gave, with the wait cursor
    // meanwhile; then message 355 when all succeeded, else 354. The command
    // lines name `currentDirectory`, as the process's current directory is
    // taken to be the program's own.
    bool InstallProgramGroup(const QString& currentDirectory);

    // The file names the entries get, for the tests and the menu file.
    static QString DirectoryEntryName(const QString& groupName);
    static QString ItemEntryName(const QString& groupName, const QString& title);
    static QString MenuFileName(const QString& groupName);

private:
    ProgramGroupLocations locations_;
    MessageDisplay& messages_;
};

}  // namespace kestu
