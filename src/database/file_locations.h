// Where the settings, the main data file and the user additions file live on Linux.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "database/file_operations.h"

namespace kestu {

// The parts of the process's surroundings that decide where files live.
// Tests fill it with temporary directories; the program takes it from the
// process with ProcessFileEnvironment.
struct FileEnvironment {
    std::string home;                    // $HOME
    std::string configHome;              // $XDG_CONFIG_HOME, may be empty
    std::string dataHome;                // $XDG_DATA_HOME, may be empty
    std::string currentDirectory;        // empty: names stay relative to the process's own
    std::string executableDirectory;     // empty when unknown
    std::string installedDataDirectory;  // <prefix>/share/kestuconvert
};

// The environment of this process; `installedDataDirectory` defaults to the
// data directory the build was configured to install into.
FileEnvironment ProcessFileEnvironment();
FileEnvironment ProcessFileEnvironment(const std::string& installedDataDirectory);

// $XDG_CONFIG_HOME/kestuconvert (or ~/.config/kestuconvert).
std::string ConfigDirectory(const FileEnvironment& environment);
// $XDG_DATA_HOME/kestuconvert (or ~/.local/share/kestuconvert).
std::string UserDataDirectory(const FileEnvironment& environment);
// The settings file "tovix.ini" in the configuration directory.
std::string SettingsFilePath(const FileEnvironment& environment);

// The main data file name.
inline constexpr const char* mainDataFileName = "Tovix.tvd";

// "Tovix.tvd" in the current directory when it is there, else beside the
// executable, else in the installed data directory; when none holds it, the
// name in the current directory (which then fails to open, as it should).
std::string FindMainDataFile(const FileEnvironment& environment, FileOperations& files);

// The user additions file: an absolute name as it stands, a relative one in
// the user's data directory.
std::string UserAdditionsPath(const FileEnvironment& environment,
                              const std::string& userAdditionsFile);

// True when the setting names the main data file itself: "Tovix.tvd" in any
// letter case, compared whole (a path to the same file does not count).
bool IsMainDataFileName(const std::string& userAdditionsFile);

// The database files one run works with, resolved from the environment and
// the "User Additions" setting.
struct DatabaseLocations {
    std::string mainDataFile;       // where "Tovix.tvd" was found
    std::string userAdditionsFile;  // resolved path; empty when the setting is empty
    bool userFileIsMain = false;    // the setting names the main data file itself
    bool mainFileNamed = false;     // the user named the main data file, not the search
    // The directory to create before the user additions file is first
    // written (the user's data directory for a relative name); may be empty.
    std::string directoryToCreate;
};

DatabaseLocations LocateDatabase(const FileEnvironment& environment, FileOperations& files,
                                 const std::string& userAdditionsFile);

// The backup of a database file: its name without directory and extension
// followed by ".bak", in the same directory as the file.
std::string BackupPath(const std::string& path);

}  // namespace kestu
