// The "KestuConvert" folder of the desktop's application menu, written as freedesktop entries.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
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

// What the three items of the menu folder start, as the running program
// found it: absolute paths, empty where nothing was found.
struct ProgramGroupTargets {
    QString program;    // the running executable
    QString helpIndex;  // the contents page of the help topics the program reads
    QString readMe;     // the read-me the program shows
    // A desktop entry of the installation, in one of the XDG data
    // directories, already starts the program from the menu.
    bool programEntryInstalled = false;
};

// The id of the desktop entry the installation puts into
// share/applications, and the entry's file name.
QString DesktopEntryId();
QString InstalledDesktopEntryName();

// Names the running application as its desktop entry knows it, so that
// docks and task bars group its windows with the entry: the application
// name, which Qt makes the class of every window on X11 and which the entry
// names as StartupWMClass, and the entry's id as the desktop file name,
// which Wayland desktops match.
void NameApplicationForDesktops();

// The XDG data directories in the order the menus read them: XDG_DATA_HOME
// (default ~/.local/share), then `dataDirectories` (an XDG_DATA_DIRS value;
// default /usr/local/share:/usr/share). Relative entries are skipped.
QStringList DesktopDataDirectories(const FileEnvironment& environment, const QString& dataDirectories);

// The targets for the program at `executable`: the contents page of the
// first help folder of HelpDirectories that has its index, the first
// read-me of ReadMeCandidates that exists, and whether
// InstalledDesktopEntryName() is in the applications folder of one of
// `desktopDataDirectories`.
ProgramGroupTargets FindProgramGroupTargets(const FileEnvironment& environment, const QString& executable,
                                            const QStringList& desktopDataDirectories);

// Writes the menu folder and its three items: the program, its help and its
// read-me, starting what the program itself uses. Each file is written
// atomically; writing it again replaces it.
class ProgramGroupInstaller {
public:
    ProgramGroupInstaller(ProgramGroupLocations locations, MessageDisplay& messages);

    // Where the translation files are: each entry gets a Name[LANGUAGE] of
    // every language that has one, whatever language the program shows.
    QStringList translationDirectories;

    // The menu folder: its directory entry and the menu file. False when
    // either cannot be written.
    bool CreateProgramGroup(const QString& groupName);
    // One item of the folder named `groupName`, starting `commandLine` (the
    // program and its arguments); false when its entry cannot be written.
    bool AddProgramItem(const QString& groupName, const QStringList& commandLine, const QString& title);

    // All four steps, whatever the earlier ones gave, with the wait cursor
    // meanwhile; then message 355 when all succeeded, else 354. An item
    // whose target does not exist is not written (and one written before is
    // removed), and counts as a failure. With `programEntryInstalled` the
    // program item is left out, and one written before removed, so that the
    // menu does not list the program twice; that is no failure.
    bool InstallProgramGroup(const ProgramGroupTargets& targets);

    // The file names the entries get, for the tests and the menu file.
    static QString DirectoryEntryName(const QString& groupName);
    static QString ItemEntryName(const QString& groupName, const QString& title);
    static QString MenuFileName(const QString& groupName);

private:
    // AddProgramItem when `target` is an existing file; otherwise removes
    // the item's file left from an earlier run and gives false.
    bool AddTargetItem(const QString& groupName, const QStringList& commandLine, const QString& target,
                       const QString& title);
    void RemoveItem(const QString& groupName, const QString& title);

    ProgramGroupLocations locations_;
    MessageDisplay& messages_;
};

}  // namespace kestu
