// The file operations the database and the settings use, behind an interface tests can replace.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace kestu {

// NotRegularFile: the name is a directory, a device, a FIFO or a socket,
// which is never read (a FIFO would block, a device never end).
enum class ReadResult { Ok, OpenFailed, ReadFailed, NotRegularFile };

// The largest file ReadFile reads: far above any database or settings file a
// person makes, and low enough that a hostile file cannot exhaust memory.
inline constexpr std::uint64_t maximumReadBytes = 256ull << 20;
// Why a write failed. DiskFull and PermissionDenied come from the system's
// own answer (no space or quota left; access refused or a read-only file
// system); Locked means another program held the file's lock too long,
// Changed that the file was changed on disk after it was read, Exists that
// a name that had to be new was taken, UntrustedLink that the way to the
// file leads through a link someone else could change.
enum class WriteResult {
    Ok, OpenFailed, WriteFailed, DiskFull, PermissionDenied, Locked, Changed, Exists, UntrustedLink
};

// What lstat tells about a name: the entry itself, a link not followed.
struct FileStatus {
    bool isLink = false;
    bool isRegular = false;
    std::uint32_t mode = 0;  // the permission bits
    std::uint32_t owner = 0;
    std::uint64_t size = 0;
    std::int64_t modified = 0;  // nanoseconds since the epoch
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
};

// A held lock; destroying it releases the lock.
class FileLock {
public:
    virtual ~FileLock() = default;
};

// Whole-file reads and writes and the directory operations that saving
// needs. Tests wrap the local implementation to make any one step fail.
class FileOperations {
public:
    // Stands for "the mode the process would give a new file" in WriteNewFile.
    static constexpr int defaultMode = -1;

    virtual ~FileOperations() = default;
    // Reads the whole file into `bytes`. Only regular files (or links to one)
    // are read, up to maximumReadBytes; a larger one fails with ReadFailed.
    virtual ReadResult ReadFile(const std::string& path, std::vector<std::uint8_t>& bytes) = 0;
    // Creates the file, which must not exist yet (a link of that name is not
    // followed: the call fails with Exists), with permission bits `mode`
    // (exactly, whatever the umask) or the default ones; writes `bytes`,
    // flushes them to the disk and closes it. On a failure after creating it
    // the partial file stays for the caller to remove.
    virtual WriteResult WriteNewFile(const std::string& path, std::span<const std::uint8_t> bytes,
                                     int mode) = 0;
    // True when a regular file (or a link to one) has this name.
    virtual bool Exists(const std::string& path) = 0;
    // Renames `from` to `to` in one step, replacing whatever has the name
    // `to` (a link there is replaced, not followed).
    virtual bool Rename(const std::string& from, const std::string& to) = 0;
    virtual bool Remove(const std::string& path) = 0;
    // Creates the directory and its parents; true when it exists afterwards.
    virtual bool CreateDirectories(const std::string& path) = 0;

    // The entry of that name, a link not followed; false when there is none.
    // An implementation that knows no more says there is none.
    virtual bool GetStatus(const std::string& path, FileStatus& status);
    // The same for what the name finally points to, links followed.
    virtual bool GetTargetStatus(const std::string& path, FileStatus& status);
    // The absolute name with every link resolved; empty when that fails.
    virtual std::string ResolvePath(const std::string& path);
    // What the link of that name holds; empty when it is no link.
    virtual std::string ReadLink(const std::string& path);
    // The names in a directory (not "." and ".."); empty when unreadable.
    virtual std::vector<std::string> ListDirectory(const std::string& directory);
    // Takes the exclusive advisory lock of the lock file `lockPath`
    // (created when missing), waiting up to `wait`. Null when it was not
    // taken: `failure` then says why (Locked after the wait).
    virtual std::unique_ptr<FileLock> Lock(const std::string& lockPath,
                                           std::chrono::milliseconds wait, WriteResult& failure);
    // Adds `bytes` at the end of the regular file `path`, creating it with
    // mode 0600 when missing; a link of that name is never written through
    // (OpenFailed), nor anything but a regular file.
    virtual WriteResult AppendToFile(const std::string& path, std::span<const std::uint8_t> bytes);
    // False when this process may not write the file; true for a missing one.
    virtual bool MayWrite(const std::string& path);
    // The user the process runs as.
    virtual std::uint32_t UserId();
    // The time now, in the units of FileStatus::modified.
    virtual std::int64_t Now();
};

// Opens a file for reading in a way that cannot block: O_NONBLOCK, so that
// the open of a FIFO returns at once instead of waiting for a writer, then
// fstat, refusing anything but a regular file (or a link to one), then the
// flag cleared for the reads. Every read of a file the programs did not
// write themselves goes through it. The descriptor, or -1 with `failure`
// set to OpenFailed or NotRegularFile; `size` receives the file's size.
int OpenRegularFile(const std::string& path, ReadResult& failure, std::uint64_t* size = nullptr);

// The name that stands for standard input where the command line reads a file.
inline constexpr const char* standardInputName = "-";

// Reads what is left of an open descriptor (a file, or standard input when
// "-" names it) into `bytes`, up to `limit` bytes; more fails with
// ReadFailed and sets `overLimit`. `bytes` keeps the room it already has.
ReadResult ReadDescriptor(int descriptor, std::vector<std::uint8_t>& bytes,
                          std::uint64_t limit = maximumReadBytes, bool* overLimit = nullptr);

// The operations on the local file system, through POSIX calls.
class LocalFileOperations : public FileOperations {
public:
    ReadResult ReadFile(const std::string& path, std::vector<std::uint8_t>& bytes) override;
    WriteResult WriteNewFile(const std::string& path, std::span<const std::uint8_t> bytes,
                             int mode) override;
    bool Exists(const std::string& path) override;
    bool Rename(const std::string& from, const std::string& to) override;
    bool Remove(const std::string& path) override;
    bool CreateDirectories(const std::string& path) override;
    bool GetStatus(const std::string& path, FileStatus& status) override;
    bool GetTargetStatus(const std::string& path, FileStatus& status) override;
    std::string ResolvePath(const std::string& path) override;
    std::string ReadLink(const std::string& path) override;
    std::vector<std::string> ListDirectory(const std::string& directory) override;
    std::unique_ptr<FileLock> Lock(const std::string& lockPath, std::chrono::milliseconds wait,
                                   WriteResult& failure) override;
    WriteResult AppendToFile(const std::string& path, std::span<const std::uint8_t> bytes) override;
    bool MayWrite(const std::string& path) override;
    std::uint32_t UserId() override;
    std::int64_t Now() override;
};

// The write failure that the system's error number `error` stands for,
// `otherwise` for the errors that name no particular cause.
WriteResult WriteFailureFor(int error, WriteResult otherwise);

}  // namespace kestu
