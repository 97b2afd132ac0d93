// Replacing a file with new contents so that a failure never leaves it half written.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "database/file_operations.h"

namespace kestu {

// What a file held when it was read or written: enough to tell later
// whether another program has changed it since.
struct FileSnapshot {
    bool exists = false;
    std::uint64_t size = 0;
    std::int64_t modified = 0;
    std::uint64_t hash = 0;  // of the bytes
};

// The snapshot of `bytes` read from a file whose status (taken before the
// read) is `status`; a null status stands for a missing file.
FileSnapshot SnapshotOf(const FileStatus* status, std::span<const std::uint8_t> bytes);
// Takes the status, then reads the file; `bytes`, when given, receives what
// was read. A file that cannot be read counts as missing.
FileSnapshot TakeSnapshot(FileOperations& files, const std::string& path,
                          std::vector<std::uint8_t>* bytes = nullptr);

struct ReplaceOptions {
    // Where the previous contents are kept; empty for no backup.
    std::string backupPath;
    // When `path` is a link that the user owns to a regular file the user
    // owns, the link's target is replaced (the user has put the file there
    // himself, say into a folder kept under version control). Every further
    // link on the way must be the user's, or its folder owner's in a folder
    // no one else may write; otherwise nothing is written (UntrustedLink,
    // the failed file naming that link). Without it, or for a link of
    // someone else's at `path`, the link itself is replaced by the new
    // file: a link is never written through on someone else's say.
    bool followOwnLink = false;
    // How long to wait for another program's save of the same file.
    std::chrono::milliseconds lockWait{10000};
    // When given, the file must still hold what this snapshot describes,
    // else nothing is written and the outcome is Changed. Size and
    // modification time decide when they are equal; otherwise the bytes'
    // hash does, so a file that was only touched counts as unchanged.
    const FileSnapshot* expected = nullptr;
};

struct ReplaceOutcome {
    ReplaceOutcome() = default;
    ReplaceOutcome(WriteResult failure, std::string file)
        : result(failure), failedFile(std::move(file)) {}

    // Ok, or which kind of step failed: creating the new file (OpenFailed),
    // anything after it (WriteFailed), or one of the particular causes.
    WriteResult result = WriteResult::Ok;
    // The file the failed step was about, for the message.
    std::string failedFile;
    // Changed: what the file holds now, and its snapshot.
    std::vector<std::uint8_t> current;
    FileSnapshot currentSnapshot;
    // Ok: the snapshot of the file as written.
    FileSnapshot written;
};

// The temporary files of one save are named "<file name>.tmp-" and eight
// letters or digits chosen at random, in the directory of the file.
inline constexpr const char* temporaryInfix = ".tmp-";
inline constexpr std::size_t temporarySuffixLength = 8;
// Leftover temporary files older than this are removed at the next save
// (with them the fixed name "<file name>.tmp" that earlier versions used).
inline constexpr std::chrono::hours staleTemporaryAge{1};

// Holding the lock "<file>.lock" beside the file for the whole of it:
// checks the file against `expected`; writes `bytes` completely to a new
// temporary file beside it (created exclusively, never through a link) with
// the previous file's mode, and flushes it; then, with a backup path, gives
// the previous contents the backup name (a copy with the same mode, written
// and renamed into place the same way), and finally renames the new file
// over `path`. A file without any write permission is not replaced
// (OpenFailed). At no moment is `path` missing or partly written; after a
// failure the previous file is in place, the previous backup too unless the
// new backup was complete, and this save's temporary files are removed, as
// are stale ones left by a save that was killed.
ReplaceOutcome ReplaceFileSafely(FileOperations& files, const std::string& path,
                                 std::span<const std::uint8_t> bytes,
                                 const ReplaceOptions& options = {});

// The first free "<directory>/<stem>.conflict-N.tvd" (N from 1), created
// exclusively with `bytes` and the mode of the file at `path`, so no earlier
// one is ever overwritten. Empty when none could be written.
std::string KeepConflictFile(FileOperations& files, const std::string& path,
                             std::span<const std::uint8_t> bytes);
// The name KeepConflictFile would choose now.
std::string NextConflictName(FileOperations& files, const std::string& path);

// The string-table number of the message for a failed write: 352 for a
// file that could not be opened, 353 for a failed write, and the messages
// of their own for a full disk, a refused permission, a held lock and a
// changed file, and for a link on the way that someone else could change.
int WriteFailureMessage(WriteResult result);
// The same for a program that cannot offer to wait again: a held lock is
// told as a plain notice to try again later.
int WriteFailureNotice(WriteResult result);

}  // namespace kestu
