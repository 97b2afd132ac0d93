// Replacing a file with new contents so that a failure never leaves it half written.
#include "database/file_replacement.h"

#include <vector>

namespace kestu {
namespace {

// The backup is an independent copy, not a second name of the same file, so
// that a tool that later rewrites the database in place cannot change the
// backup too. It is written under a temporary name first and renamed over the
// old backup only once it is complete, so the old backup survives a failure.
bool MakeBackup(FileOperations& files, const std::string& path, const std::string& backupPath) {
    const std::string partial = backupPath + ".tmp";
    std::vector<std::uint8_t> previous;
    if (files.ReadFile(path, previous) != ReadResult::Ok ||
        files.WriteFile(partial, previous) != WriteResult::Ok ||
        !files.Rename(partial, backupPath)) {
        files.Remove(partial);
        return false;
    }
    return true;
}

}  // namespace

ReplaceOutcome ReplaceFileSafely(FileOperations& files, const std::string& path,
                                 const std::string& backupPath,
                                 std::span<const std::uint8_t> bytes) {
    const std::string fresh = path + ".tmp";
    WriteResult written = files.WriteFile(fresh, bytes);
    if (written != WriteResult::Ok) {
        if (written == WriteResult::WriteFailed) files.Remove(fresh);
        return {written, path};
    }
    if (!backupPath.empty() && files.Exists(path) && !MakeBackup(files, path, backupPath)) {
        files.Remove(fresh);
        return {WriteResult::WriteFailed, backupPath};
    }
    if (!files.Rename(fresh, path)) {
        files.Remove(fresh);
        return {WriteResult::WriteFailed, path};
    }
    return {};
}

}  // namespace kestu
