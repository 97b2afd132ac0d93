// Where the settings, the main data file and the user additions file live on Linux.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "database/file_locations.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "database/windows1252.h"

#ifndef KESTU_INSTALLED_DATA_DIR
#define KESTU_INSTALLED_DATA_DIR "/usr/local/share/kestuconvert"
#endif

namespace kestu {
namespace {

namespace fs = std::filesystem;

std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    return value == nullptr ? std::string() : std::string(value);
}

std::string Join(const std::string& directory, const std::string& name) {
    if (directory.empty()) return name;
    return (fs::path(directory) / name).string();
}

// The XDG rule: the variable when it holds an absolute path, else the
// fallback under the home directory.
std::string XdgDirectory(const std::string& variable, const FileEnvironment& environment,
                         const char* fallback) {
    if (!variable.empty() && fs::path(variable).is_absolute()) return variable;
    return Join(environment.home, fallback);
}

}  // namespace

FileEnvironment ProcessFileEnvironment() {
    return ProcessFileEnvironment(KESTU_INSTALLED_DATA_DIR);
}

FileEnvironment ProcessFileEnvironment(const std::string& installedDataDirectory) {
    FileEnvironment environment;
    environment.home = Environment("HOME");
    environment.configHome = Environment("XDG_CONFIG_HOME");
    environment.dataHome = Environment("XDG_DATA_HOME");
    std::error_code error;
    fs::path executable = fs::read_symlink("/proc/self/exe", error);
    if (!error) environment.executableDirectory = executable.parent_path().string();
    environment.installedDataDirectory = installedDataDirectory;
    // An installed tree that was moved, or installed into another prefix
    // than the one configured, keeps its data beside the executable's
    // bin folder; that copy belongs to this program and wins.
    if (!environment.executableDirectory.empty()) {
        const fs::path relative =
            (fs::path(environment.executableDirectory) / ".." / "share" / "kestuconvert").lexically_normal();
        if (fs::is_directory(relative, error)) environment.installedDataDirectory = relative.string();
    }
    return environment;
}

std::string ConfigDirectory(const FileEnvironment& environment) {
    return Join(XdgDirectory(environment.configHome, environment, ".config"), "kestuconvert");
}

std::string UserDataDirectory(const FileEnvironment& environment) {
    return Join(XdgDirectory(environment.dataHome, environment, ".local/share"), "kestuconvert");
}

std::string SettingsFilePath(const FileEnvironment& environment) {
    return Join(ConfigDirectory(environment), "tovix.ini");
}

std::string FindMainDataFile(const FileEnvironment& environment, FileOperations& files) {
    const std::string inCurrent = Join(environment.currentDirectory, mainDataFileName);
    if (files.Exists(inCurrent)) return inCurrent;
    for (const std::string& directory :
         {environment.executableDirectory, environment.installedDataDirectory}) {
        if (directory.empty()) continue;
        std::string candidate = Join(directory, mainDataFileName);
        if (files.Exists(candidate)) return candidate;
    }
    return inCurrent;
}

std::string UserAdditionsPath(const FileEnvironment& environment,
                              const std::string& userAdditionsFile) {
    if (fs::path(userAdditionsFile).is_absolute()) return userAdditionsFile;
    return Join(UserDataDirectory(environment), userAdditionsFile);
}

bool IsMainDataFileName(const std::string& userAdditionsFile) {
    return UpperCase(userAdditionsFile) == UpperCase(mainDataFileName);
}

DatabaseLocations LocateDatabase(const FileEnvironment& environment, FileOperations& files,
                                 const std::string& userAdditionsFile) {
    DatabaseLocations locations;
    locations.mainDataFile = FindMainDataFile(environment, files);
    locations.userFileIsMain = IsMainDataFileName(userAdditionsFile);
    if (locations.userFileIsMain) {
        locations.userAdditionsFile = locations.mainDataFile;
    } else if (!userAdditionsFile.empty()) {
        locations.userAdditionsFile = UserAdditionsPath(environment, userAdditionsFile);
        if (!fs::path(userAdditionsFile).is_absolute())
            locations.directoryToCreate =
                fs::path(locations.userAdditionsFile).parent_path().string();
    }
    return locations;
}

std::string BackupPath(const std::string& path) {
    fs::path file(path);
    return (file.parent_path() / (file.stem().string() + ".bak")).string();
}

}  // namespace kestu
