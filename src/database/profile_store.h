// The settings file: an INI file of sections and key=value lines, held in memory.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "database/file_operations.h"

namespace kestu {

// Reads and writes keys the way the Windows private-profile functions do:
// section and key names are compared ignoring case, integers are the leading
// decimal integer of the value, absent keys give the caller's default, and
// lines the program does not write (comments, other sections, other keys)
// are kept. The file is read once; changes stay in memory until Flush, which
// the destructor also calls, writes the whole file through a temporary file
// renamed into place.
class ProfileStore {
public:
    // An empty profile that is never written (for tests and tools).
    ProfileStore() = default;
    // Reads `path` when it exists; a missing or unreadable file is empty.
    // `files` must outlive the store; without it the local file system is used.
    explicit ProfileStore(std::string path, FileOperations* files = nullptr);
    ProfileStore(const ProfileStore&) = delete;
    ProfileStore& operator=(const ProfileStore&) = delete;
    ~ProfileStore();

    std::int32_t GetInt(std::string_view section, std::string_view key,
                        std::int32_t defaultValue) const;
    // The value with surrounding blanks (and one pair of quotes) removed, or
    // nothing when the key is absent.
    std::optional<std::string> GetString(std::string_view section, std::string_view key) const;
    std::string GetString(std::string_view section, std::string_view key,
                          std::string_view defaultValue) const;

    void WriteInt(std::string_view section, std::string_view key, std::int32_t value);
    void WriteString(std::string_view section, std::string_view key, std::string_view value);

    // Writes the file when something changed since it was read or last
    // written, creating its directory first. False when writing failed; the
    // changes then stay pending.
    bool Flush();

    const std::string& Path() const { return path; }
    // True when the path names something other than a regular file (a
    // directory, a device, a FIFO): it was not read and is never written.
    bool SkippedNotRegular() const { return skippedNotRegular; }
    // True when the store holds no section, so that every key is absent.
    bool Empty() const { return sections.empty(); }
    // The file's text as Flush would write it.
    std::string Text() const;

private:
    // A "[name]" line and the lines after it up to the next such line.
    struct Section {
        std::string header;
        std::vector<std::string> lines;
    };
    struct Location {
        std::size_t section;  // the section's index, or sections.size() when absent
        std::size_t keyLine;  // the key's line in the section, or its line count when absent
    };
    Location Find(std::string_view section, std::string_view key) const;
    void AddSection(std::string header);

    std::string path;
    FileOperations* files = nullptr;
    std::unique_ptr<FileOperations> ownFiles;
    // The lines before the first section.
    std::vector<std::string> leadingLines;
    // Sections are only ever appended, so an index into this list stays valid.
    std::vector<Section> sections;
    // The first section of each upper-cased name: the settings of every
    // category are read and written at start and end, and a scan of the whole
    // file for each key would make that quadratic in the number of categories.
    std::unordered_map<std::string, std::size_t> sectionIndex;
    bool changed = false;
    bool skippedNotRegular = false;
    // How the file was written, kept when it is written again: a byte-order
    // mark at its start, and carriage return + line feed line ends.
    bool byteOrderMark = false;
    bool crlfLineEnds = false;
};

}  // namespace kestu
