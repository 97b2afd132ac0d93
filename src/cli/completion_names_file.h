// The unit names completion offers when nothing limits them, worked out by db build and read back by mapping.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "database/database_stamp.h"
#include "database/mapped_file.h"

namespace kestu {

// The file beside "X.tvd" that holds its completion names: "X.tvc".
std::string CompletionNamesPathFor(const std::string& databasePath);

// The text of a completion names file (see data/README.md): `names`, sorted
// by their bytes and each once, one a line, after the stamp of the
// database they come from. A name holding a line feed is left out: it is
// never offered.
std::string WriteCompletionNames(std::span<const std::string> names, const DatabaseStamp& stamp);

// A completion names file, mapped: every unit name and abbreviation of a
// database as completion offers them after a VALUE, in the order it offers
// them.
class CompletionNamesFile {
public:
    // The file beside `databasePath`, or nothing when it is missing, of
    // another version, damaged (its own hash, names out of order or twice,
    // a last line without its line feed) or built for another database
    // (its stamp). `database` is the image of the database file at
    // `databasePath`, hashed only when the file is there.
    static std::unique_ptr<const CompletionNamesFile> Open(const std::string& databasePath,
                                                           std::span<const std::uint8_t> database);
    // The same checks on a text in memory, against the stamp the database has.
    static std::unique_ptr<const CompletionNamesFile> Read(std::string_view text, const DatabaseStamp& database);

    // The names, one a line, each line ended by a line feed.
    std::string_view Lines() const { return lines_; }

private:
    CompletionNamesFile() = default;
    bool Parse(std::string_view text, const DatabaseStamp& database);

    std::unique_ptr<MappedFile> file_;
    std::string copy_;  // the text given to Read
    std::string_view lines_;
};

}  // namespace kestu
