// Replacing a file with new contents so that a failure never leaves it half written.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "database/file_replacement.h"

#include <algorithm>
#include <filesystem>
#include <random>

namespace kestu {
namespace {

constexpr int cannotOpenForWriting = 352;
constexpr int cannotWrite = 353;
constexpr int anotherProgramSaving = 480;
constexpr int changedOnDisk = 481;
constexpr int diskFull = 482;
constexpr int permissionRefused = 483;
constexpr int untrustedLink = 486;
constexpr int anotherProgramSavingNotice = 487;

constexpr char suffixLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";

std::uint64_t HashBytes(std::span<const std::uint8_t> bytes) {
    // FNV-1a, 64 bits: only compared with itself, to see a change.
    std::uint64_t hash = 14695981039346656037ull;
    for (std::uint8_t byte : bytes) {
        hash ^= byte;
        hash *= 1099511628211ull;
    }
    return hash;
}

std::string RandomSuffix() {
    thread_local std::mt19937_64 generator{std::random_device{}()};
    std::uniform_int_distribution<std::size_t> pick(0, sizeof suffixLetters - 2);
    std::string suffix;
    for (std::size_t i = 0; i < temporarySuffixLength; ++i) suffix += suffixLetters[pick(generator)];
    return suffix;
}

std::string DirectoryOf(const std::string& path) {
    std::filesystem::path parent = std::filesystem::path(path).parent_path();
    return parent.empty() ? std::string(".") : parent.string();
}

bool IsTemporaryNameOf(const std::string& name, const std::string& fileName) {
    // Earlier versions used "<file name>.tmp" alone; its leftovers go too.
    if (name == fileName + ".tmp") return true;
    const std::string prefix = fileName + temporaryInfix;
    if (name.size() != prefix.size() + temporarySuffixLength || name.compare(0, prefix.size(), prefix) != 0)
        return false;
    for (std::size_t i = prefix.size(); i < name.size(); ++i) {
        const char c = name[i];
        if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')))
            return false;
    }
    return true;
}

// A save killed between creating its temporary file and renaming it leaves
// the file behind. Only names of our own pattern for this very file are
// taken, and only regular files of this user old enough that no save can
// still be writing them; the caller holds the file's lock besides.
void RemoveStaleTemporaries(FileOperations& files, const std::string& path) {
    const std::string directory = DirectoryOf(path);
    const std::string fileName = std::filesystem::path(path).filename().string();
    const std::int64_t oldest =
        files.Now() - std::chrono::duration_cast<std::chrono::nanoseconds>(staleTemporaryAge).count();
    for (const std::string& name : files.ListDirectory(directory)) {
        if (!IsTemporaryNameOf(name, fileName)) continue;
        const std::string candidate = (std::filesystem::path(directory) / name).string();
        FileStatus status;
        if (files.GetStatus(candidate, status) && status.isRegular &&
            status.owner == files.UserId() && status.modified < oldest)
            files.Remove(candidate);
    }
}

// Creates a new temporary file beside `path` holding `bytes`. `created`
// receives its name; it is empty when no file was made.
WriteResult WriteTemporary(FileOperations& files, const std::string& path,
                           std::span<const std::uint8_t> bytes, int mode, std::string& created) {
    created.clear();
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::string name = path + temporaryInfix + RandomSuffix();
        const WriteResult result = files.WriteNewFile(name, bytes, mode);
        if (result == WriteResult::Exists) continue;
        if (result != WriteResult::Ok) {
            files.Remove(name);
            return result;
        }
        created = name;
        return result;
    }
    return WriteResult::OpenFailed;
}

// The backup is an independent copy, not a second name of the same file, so
// that a tool that later rewrites the database in place cannot change the
// backup too. It is written under a temporary name first and renamed over the
// old backup only once it is complete, so the old backup survives a failure.
WriteResult MakeBackup(FileOperations& files, const std::string& path,
                       const std::string& backupPath, int mode) {
    std::vector<std::uint8_t> previous;
    if (files.ReadFile(path, previous) != ReadResult::Ok) return WriteResult::WriteFailed;
    std::string partial;
    WriteResult result = WriteTemporary(files, backupPath, previous, mode, partial);
    if (result != WriteResult::Ok) return result == WriteResult::OpenFailed ? WriteResult::WriteFailed : result;
    if (!files.Rename(partial, backupPath)) {
        files.Remove(partial);
        return WriteResult::WriteFailed;
    }
    return WriteResult::Ok;
}

// The kernel gives up on a path after this many links; so does a save.
constexpr int maximumLinks = 40;

// A link may be followed when the user made it, or when the owner of the
// folder holding it did and no one else may write that folder, so that no
// one else can have put it there or changed it since. This is the kernel's
// protected-symlinks rule for shared folders, made stricter and applied to
// every folder a save passes through.
bool MayFollow(FileOperations& files, const FileStatus& link, const std::string& folder) {
    if (link.owner == files.UserId()) return true;
    FileStatus holder;
    return files.GetTargetStatus(folder, holder) && holder.owner == link.owner && (holder.mode & 022) == 0;
}

// Puts the parts of a link's text on `pending`, the first part last; an
// absolute text starts again from the root.
void PushParts(const std::string& text, std::vector<std::string>& pending, std::filesystem::path& current) {
    if (!text.empty() && text.front() == '/') current = "/";
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t slash = std::min(text.find('/', start), text.size());
        parts.push_back(text.substr(start, slash - start));
        start = slash + 1;
    }
    pending.insert(pending.end(), parts.rbegin(), parts.rend());
}

// Where a save of `path` writes. `refusedLink` names a link on the way that
// may not be followed; nothing is then written.
struct SaveTarget {
    std::string file;
    std::string refusedLink;
};

// The file to replace: `path`, or with followOwnLink, when `path` is a link
// of the user's, where its chain of links ends, if that is a regular file
// of the user's. Every further link met on the way, to a folder or to the
// file, is checked with MayFollow as it is met.
SaveTarget ReplacedFile(FileOperations& files, const std::string& path, bool followOwnLink) {
    FileStatus link;
    if (!followOwnLink || !files.GetStatus(path, link) || !link.isLink) return {path, {}};
    // Someone else's link at the file's own name is replaced, not followed.
    const std::uint32_t user = files.UserId();
    if (link.owner != user) return {path, {}};
    const std::string folder = files.ResolvePath(DirectoryOf(path));
    if (folder.empty()) return {path, {}};
    std::filesystem::path current(folder);
    std::vector<std::string> pending;
    PushParts(files.ReadLink(path), pending, current);
    int links = 1;
    while (!pending.empty()) {
        const std::string part = std::move(pending.back());
        pending.pop_back();
        if (part.empty() || part == ".") continue;
        if (part == "..") {
            current = current.parent_path();
            continue;
        }
        const std::filesystem::path next = current / part;
        FileStatus status;
        // A chain that leads nowhere: the link itself is replaced.
        if (!files.GetStatus(next.string(), status)) return {path, {}};
        if (!status.isLink) {
            current = next;
            continue;
        }
        if (++links > maximumLinks) return {path, {}};
        if (!MayFollow(files, status, current.string())) return {path, next.string()};
        const std::string text = files.ReadLink(next.string());
        if (text.empty()) return {path, {}};
        PushParts(text, pending, current);
    }
    FileStatus target;
    if (!files.GetStatus(current.string(), target) || !target.isRegular || target.owner != user)
        return {path, {}};
    return {current.string(), {}};
}

bool Unchanged(FileOperations& files, const std::string& path, const FileStatus* status,
               const FileSnapshot& expected, ReplaceOutcome& outcome) {
    const bool exists = status != nullptr && status->isRegular;
    // A file removed since leaves nothing of another program's to keep.
    if (!exists) return true;
    if (expected.exists && status->size == expected.size && status->modified == expected.modified)
        return true;
    std::vector<std::uint8_t> current;
    // What cannot be read cannot be kept or merged either; the save goes on.
    if (files.ReadFile(path, current) != ReadResult::Ok) return true;
    FileSnapshot now = SnapshotOf(status, current);
    if (expected.exists && now.hash == expected.hash && now.size == expected.size) return true;
    outcome.current = std::move(current);
    outcome.currentSnapshot = now;
    return false;
}

}  // namespace

FileSnapshot SnapshotOf(const FileStatus* status, std::span<const std::uint8_t> bytes) {
    FileSnapshot snapshot;
    if (status == nullptr) return snapshot;
    snapshot.exists = true;
    snapshot.size = status->size;
    snapshot.modified = status->modified;
    snapshot.hash = HashBytes(bytes);
    return snapshot;
}

FileSnapshot TakeSnapshot(FileOperations& files, const std::string& path,
                          std::vector<std::uint8_t>* bytes) {
    FileStatus status;
    if (!files.GetTargetStatus(path, status) || !status.isRegular) return {};
    std::vector<std::uint8_t> read;
    if (files.ReadFile(path, read) != ReadResult::Ok) return {};
    FileSnapshot snapshot = SnapshotOf(&status, read);
    if (bytes != nullptr) *bytes = std::move(read);
    return snapshot;
}

ReplaceOutcome ReplaceFileSafely(FileOperations& files, const std::string& path,
                                 std::span<const std::uint8_t> bytes, const ReplaceOptions& options) {
    ReplaceOutcome outcome;
    const SaveTarget saved = ReplacedFile(files, path, options.followOwnLink);
    if (!saved.refusedLink.empty()) return {WriteResult::UntrustedLink, saved.refusedLink};
    const std::string& target = saved.file;
    WriteResult lockFailure = WriteResult::OpenFailed;
    std::unique_ptr<FileLock> lock = files.Lock(target + ".lock", options.lockWait, lockFailure);

    if (!lock) {
        // Something that is no lock file, a directory or a FIFO, in the way
        // of the lock is what the user has to look at; otherwise the file.
        FileStatus planted;
        const std::string lockPath = target + ".lock";
        const bool inTheWay = lockFailure != WriteResult::Locked && files.GetStatus(lockPath, planted);
        return {lockFailure, inTheWay ? lockPath : path};
    }
    RemoveStaleTemporaries(files, target);
    if (!options.backupPath.empty()) RemoveStaleTemporaries(files, options.backupPath);

    FileStatus previous;
    const bool modeKnown = files.GetStatus(target, previous);
    // A directory, a FIFO or a device of that name is not ours to replace.
    if (modeKnown && !previous.isRegular && !previous.isLink) return {WriteResult::OpenFailed, path};
    const bool hasPrevious = modeKnown ? previous.isRegular : files.Exists(target);
    // A file the user has taken every write permission from is not
    // replaced behind his back; the mode bits decide even for root.
    if (hasPrevious && modeKnown && ((previous.mode & 0222) == 0 || !files.MayWrite(target)))
        return {WriteResult::OpenFailed, path};
    if (options.expected != nullptr &&
        !Unchanged(files, target, hasPrevious ? &previous : nullptr, *options.expected, outcome)) {
        outcome.result = WriteResult::Changed;
        outcome.failedFile = path;
        return outcome;
    }
    const int mode =
        hasPrevious && modeKnown ? static_cast<int>(previous.mode) : FileOperations::defaultMode;

    std::string fresh;
    WriteResult written = WriteTemporary(files, target, bytes, mode, fresh);
    if (written != WriteResult::Ok) return {written, path};
    if (!options.backupPath.empty() && hasPrevious) {
        WriteResult backup = MakeBackup(files, target, options.backupPath, mode);
        if (backup != WriteResult::Ok) {
            files.Remove(fresh);
            return {backup, options.backupPath};
        }
    }
    if (!files.Rename(fresh, target)) {
        files.Remove(fresh);
        return {WriteResult::WriteFailed, path};
    }
    FileStatus now;
    if (files.GetStatus(target, now)) outcome.written = SnapshotOf(&now, bytes);
    return outcome;
}

namespace {

std::string ConflictName(const std::string& path, int n) {
    const std::filesystem::path file(path);
    return (file.parent_path() / (file.stem().string() + ".conflict-" + std::to_string(n) + ".tvd"))
        .string();
}

constexpr int conflictNumbers = 10000;

}  // namespace

std::string NextConflictName(FileOperations& files, const std::string& path) {
    for (int n = 1; n < conflictNumbers; ++n) {
        std::string name = ConflictName(path, n);
        FileStatus status;
        if (!files.GetStatus(name, status) && !files.Exists(name)) return name;
    }
    return {};
}

std::string KeepConflictFile(FileOperations& files, const std::string& path,
                             std::span<const std::uint8_t> bytes) {
    // The other program's data is as private as the file it was saved to.
    FileStatus original;
    const int mode = files.GetTargetStatus(path, original) && original.isRegular
                         ? static_cast<int>(original.mode)
                         : FileOperations::defaultMode;
    for (int n = 1; n < conflictNumbers; ++n) {
        const std::string name = ConflictName(path, n);
        const WriteResult result = files.WriteNewFile(name, bytes, mode);
        if (result == WriteResult::Ok) return name;
        if (result == WriteResult::WriteFailed || result == WriteResult::DiskFull) files.Remove(name);
        if (result != WriteResult::Exists) return {};
    }
    return {};
}

int WriteFailureMessage(WriteResult result) {
    switch (result) {
        case WriteResult::OpenFailed:
        case WriteResult::Exists:
            return cannotOpenForWriting;
        case WriteResult::DiskFull:
            return diskFull;
        case WriteResult::PermissionDenied:
            return permissionRefused;
        case WriteResult::Locked:
            return anotherProgramSaving;
        case WriteResult::Changed:
            return changedOnDisk;
        case WriteResult::UntrustedLink:
            return untrustedLink;
        case WriteResult::Ok:
        case WriteResult::WriteFailed:
            break;
    }
    return cannotWrite;
}

int WriteFailureNotice(WriteResult result) {
    return result == WriteResult::Locked ? anotherProgramSavingNotice : WriteFailureMessage(result);
}

}  // namespace kestu
