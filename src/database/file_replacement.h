// Replacing a file with new contents so that a failure never leaves it half written.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "database/file_operations.h"

namespace kestu {

struct ReplaceOutcome {
    // Ok, or which kind of step failed: creating the new file (OpenFailed)
    // or anything after it (WriteFailed).
    WriteResult result = WriteResult::Ok;
    // The file the failed step was about, for the message.
    std::string failedFile;
};

// Writes `bytes` completely to a temporary file beside `path` and flushes
// it; then, when `backupPath` is not empty and `path` exists, gives the
// previous file's contents the backup name (a copy, written and renamed into
// place the same way), and finally renames the new file over `path`. At no moment is
// `path` missing or partly written; after a failure the previous file is in
// place, the previous backup too unless the new backup was complete, and
// the temporary files are removed.
ReplaceOutcome ReplaceFileSafely(FileOperations& files, const std::string& path,
                                 const std::string& backupPath,
                                 std::span<const std::uint8_t> bytes);

}  // namespace kestu
