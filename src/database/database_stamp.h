// The stamp that ties a file kept beside a database file to the database it was built from.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace kestu {

// A database file's size in bytes and a 64-bit hash of its bytes. Every
// file that `db build` writes beside a database (the metadata file, the
// name index) carries the stamp of the database it was built from, and is
// ignored when that no longer matches the database beside it.
struct DatabaseStamp {
    std::uint64_t size = 0;
    std::uint64_t hash = 0;
    bool operator==(const DatabaseStamp&) const = default;
};

// The stamp of these bytes.
DatabaseStamp StampOf(std::span<const std::uint8_t> bytes);
// The stamp of the regular file at `path`, read through its mapping;
// nothing when it cannot be mapped (missing, empty, not a regular file).
std::optional<DatabaseStamp> StampOfFile(const std::string& path);

// The stamp as one line of text, without its line feed:
// "database-stamp SIZE HASH", SIZE in decimal and HASH as 16 lower-case
// hexadecimal digits.
std::string StampLine(const DatabaseStamp& stamp);
// Reads exactly what StampLine writes; nothing for anything else.
std::optional<DatabaseStamp> ReadStampLine(std::string_view line);

// The file beside the database file at `databasePath` with the same stem
// and `extension` (".tvm" gives "Tovix.tvm" beside "Tovix.tvd").
std::string PathBesideDatabase(const std::string& databasePath, std::string_view extension);

// A file of `db build` that holds a body of its own begins with three lines:
// `firstLine` (its kind and version), the stamp of the database and
// "body-hash HASH", the hash of the body as StampOf computes it. This gives
// that head followed by the body.
std::string StampedFile(std::string_view firstLine, const DatabaseStamp& database, std::string_view body);
// The body of such a file, or nothing when its first line is not
// `firstLine`, its stamp is not `database`, or its body does not have the
// hash of its head.
std::optional<std::string_view> StampedBody(std::string_view text, std::string_view firstLine,
                                            const DatabaseStamp& database);

}  // namespace kestu
