// The history of conversions: the file's lines, appending under a lock, and a start that caps and repairs it.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

//   HistoryFile history(files, dataDirectory + "/history.tsv");
//   HistoryLoad load = history.Load();         // at start: sound entries, oldest first
//   history.Append({time, category, quantity, from, to, answer});

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "database/file_operations.h"
#include "database/file_replacement.h"

namespace kestu {

// One conversion as the user saw it.
struct HistoryEntry {
    std::string time;  // UTC, "2027-01-03T21:37:48Z"
    std::string category;
    std::string quantity;  // the Value box as typed
    std::string from;
    std::string to;
    std::string answer;  // the first answer line

    bool operator==(const HistoryEntry&) const = default;
};

// The file keeps at most this many entries; the oldest go when it is
// rewritten at start.
inline constexpr std::size_t maxHistoryEntries = 10000;
inline constexpr const char* historyFileName = "history.tsv";

// The entry as one line of the file: its six fields in the order above,
// separated by tabs, each backslash, tab, line feed and carriage return
// written as \\, \t, \n and \r; the line ends with "\n".
std::string HistoryLine(const HistoryEntry& entry);
// The entry of one line without its "\n"; nothing when the line is not six
// such fields, a field holds an unknown escape, the time is not of the
// form above or the text is not UTF-8.
std::optional<HistoryEntry> ReadHistoryLine(std::string_view line);

// The time `seconds` after the epoch in the form HistoryEntry keeps.
std::string HistoryTime(long long seconds);

struct HistoryLoad {
    // The sound entries, oldest first, at most maxHistoryEntries.
    std::vector<HistoryEntry> entries;
    // Where the unsound rest of the file went ("history.tsv.damaged-N");
    // empty when the file was sound.
    std::string keptAside;
    // Set when the file could not be read, or its repair not written; the
    // file is then left as it was.
    bool failed = false;
};

// The history file `path`, written only through `files`: Append adds a
// line under the lock "<path>.lock" that the safe replacement takes too,
// so an append and a rewrite by two running programs never interleave.
class HistoryFile {
public:
    HistoryFile(FileOperations& files, std::string path) : files_(files), path_(std::move(path)) {}

    // Reads the file as far as it is sound. An unsound rest (a damaged or
    // foreign file) is kept aside whole under the first free
    // "<path>.damaged-N", and the file is rewritten with the sound part,
    // as it is when it holds more than maxHistoryEntries (the newest stay).
    HistoryLoad Load();
    // Adds one entry at the end.
    WriteResult Append(const HistoryEntry& entry);
    // Replaces the whole file with `entries` (oldest first), as removing
    // entries and Clear do.
    // With `expected`, nothing is written (Changed) when the file no longer
    // holds what that snapshot describes.
    WriteResult Rewrite(const std::vector<HistoryEntry>& entries, const FileSnapshot* expected = nullptr);

    const std::string& Path() const { return path_; }

private:
    // One reading and repair; `changed` set when another program changed
    // the file before the repair could be written.
    HistoryLoad LoadOnce(bool& changed);

    FileOperations& files_;
    std::string path_;
};

}  // namespace kestu
