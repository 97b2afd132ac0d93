// The file operations the database and the settings use, behind an interface tests can replace.
#pragma once

#include <cstdint>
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
enum class WriteResult { Ok, OpenFailed, WriteFailed };

// Whole-file reads and writes and the directory operations that saving
// needs. Tests wrap the local implementation to make any one step fail.
class FileOperations {
public:
    virtual ~FileOperations() = default;
    // Reads the whole file into `bytes`. Only regular files (or links to one)
    // are read, up to maximumReadBytes; a larger one fails with ReadFailed.
    virtual ReadResult ReadFile(const std::string& path, std::vector<std::uint8_t>& bytes) = 0;
    // Creates or truncates the file, writes `bytes`, flushes them to the disk
    // and closes it. Fails with WriteFailed when any of the last three fails.
    virtual WriteResult WriteFile(const std::string& path,
                                  std::span<const std::uint8_t> bytes) = 0;
    // True when a regular file (or a link to one) has this name.
    virtual bool Exists(const std::string& path) = 0;
    // Renames `from` to `to` in one step, replacing a file named `to`.
    virtual bool Rename(const std::string& from, const std::string& to) = 0;
    virtual bool Remove(const std::string& path) = 0;
    // Creates the directory and its parents; true when it exists afterwards.
    virtual bool CreateDirectories(const std::string& path) = 0;
};

// The operations on the local file system, through POSIX calls.
class LocalFileOperations : public FileOperations {
public:
    ReadResult ReadFile(const std::string& path, std::vector<std::uint8_t>& bytes) override;
    WriteResult WriteFile(const std::string& path, std::span<const std::uint8_t> bytes) override;
    bool Exists(const std::string& path) override;
    bool Rename(const std::string& from, const std::string& to) override;
    bool Remove(const std::string& path) override;
    bool CreateDirectories(const std::string& path) override;
};

}  // namespace kestu
