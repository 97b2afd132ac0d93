// The file operations on the local file system, through POSIX calls.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "database/file_operations.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <thread>

namespace kestu {
namespace {

// Closes the descriptor when the scope ends, unless it was closed already.
class Descriptor {
public:
    explicit Descriptor(int descriptor) : fd(descriptor) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (fd >= 0) ::close(fd);
    }
    bool Close() {
        int result = ::close(fd);
        fd = -1;
        return result == 0;
    }
    int fd;
};

std::string ParentDirectory(const std::string& path) {
    std::filesystem::path parent = std::filesystem::path(path).parent_path();
    return parent.empty() ? std::string(".") : parent.string();
}

// Makes a finished rename last through a power cut: the directory entry
// itself must reach the disk. Failing here changes nothing already done.
void SyncDirectory(const std::string& directory) {
    Descriptor dir(::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.fd >= 0) ::fsync(dir.fd);
}

}  // namespace

int OpenRegularFile(const std::string& path, ReadResult& failure, std::uint64_t* size) {
    Descriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
    if (file.fd < 0) {
        failure = errno == ENXIO ? ReadResult::NotRegularFile : ReadResult::OpenFailed;
        return -1;
    }
    struct stat status {};
    if (::fstat(file.fd, &status) != 0) {
        failure = ReadResult::ReadFailed;
        return -1;
    }
    if (!S_ISREG(status.st_mode)) {
        failure = ReadResult::NotRegularFile;
        return -1;
    }
    const int flags = ::fcntl(file.fd, F_GETFL);
    if (flags < 0 || ::fcntl(file.fd, F_SETFL, flags & ~O_NONBLOCK) != 0) {
        failure = ReadResult::OpenFailed;
        return -1;
    }
    if (size != nullptr) *size = static_cast<std::uint64_t>(status.st_size);
    const int fd = file.fd;
    file.fd = -1;
    return fd;
}

ReadResult ReadDescriptor(int descriptor, std::vector<std::uint8_t>& bytes, std::uint64_t limit,
                          bool* overLimit) {
    bytes.clear();
    if (overLimit != nullptr) *overLimit = false;
    std::uint8_t buffer[65536];
    while (true) {
        ssize_t got = ::read(descriptor, buffer, sizeof buffer);
        if (got < 0) {
            if (errno == EINTR) continue;
            return ReadResult::ReadFailed;
        }
        if (got == 0) break;
        // A file that grows while it is read is held to the same limit.
        if (bytes.size() + static_cast<std::size_t>(got) > limit) {
            if (overLimit != nullptr) *overLimit = true;
            return ReadResult::ReadFailed;
        }
        bytes.insert(bytes.end(), buffer, buffer + got);
    }
    return ReadResult::Ok;
}

ReadResult LocalFileOperations::ReadFile(const std::string& path,
                                         std::vector<std::uint8_t>& bytes) {
    bytes.clear();
    ReadResult failure = ReadResult::OpenFailed;
    std::uint64_t size = 0;
    Descriptor file(OpenRegularFile(path, failure, &size));
    if (file.fd < 0) return failure;
    if (size > maximumReadBytes) return ReadResult::ReadFailed;
    // Room for the whole file at once: growing piece by piece copied the
    // database several times over while it was read.
    bytes.reserve(static_cast<std::size_t>(size));
    return ReadDescriptor(file.fd, bytes, maximumReadBytes);
}

WriteResult LocalFileOperations::WriteNewFile(const std::string& path,
                                              std::span<const std::uint8_t> bytes, int mode) {
    // O_EXCL with O_NOFOLLOW: whatever already has the name, a link planted
    // there included, makes the call fail instead of being written through.
    const mode_t createMode = mode < 0 ? 0666 : static_cast<mode_t>(mode);
    Descriptor file(::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                           createMode));
    if (file.fd < 0)
        return errno == EEXIST || errno == ELOOP ? WriteResult::Exists
                                                 : WriteFailureFor(errno, WriteResult::OpenFailed);
    // The umask must not narrow or widen the mode of the file being replaced.
    if (mode >= 0 && ::fchmod(file.fd, createMode) != 0)
        return WriteFailureFor(errno, WriteResult::WriteFailed);
    std::size_t done = 0;
    while (done < bytes.size()) {
        ssize_t put = ::write(file.fd, bytes.data() + done, bytes.size() - done);
        if (put < 0) {
            if (errno == EINTR) continue;
            return WriteFailureFor(errno, WriteResult::WriteFailed);
        }
        done += static_cast<std::size_t>(put);
    }
    if (::fsync(file.fd) != 0) return WriteFailureFor(errno, WriteResult::WriteFailed);
    if (!file.Close()) return WriteFailureFor(errno, WriteResult::WriteFailed);
    return WriteResult::Ok;
}

WriteResult LocalFileOperations::AppendToFile(const std::string& path, std::span<const std::uint8_t> bytes) {
    Descriptor file(::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600));
    if (file.fd < 0) return WriteFailureFor(errno, WriteResult::OpenFailed);
    struct stat held {};
    if (::fstat(file.fd, &held) != 0 || !S_ISREG(held.st_mode)) return WriteResult::OpenFailed;
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t put = ::write(file.fd, bytes.data() + done, bytes.size() - done);
        if (put < 0) {
            if (errno == EINTR) continue;
            return WriteFailureFor(errno, WriteResult::WriteFailed);
        }
        done += static_cast<std::size_t>(put);
    }
    if (!file.Close()) return WriteFailureFor(errno, WriteResult::WriteFailed);
    return WriteResult::Ok;
}

bool LocalFileOperations::Exists(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

bool LocalFileOperations::Rename(const std::string& from, const std::string& to) {
    if (::rename(from.c_str(), to.c_str()) != 0) return false;
    SyncDirectory(ParentDirectory(to));
    return true;
}

bool LocalFileOperations::Remove(const std::string& path) {
    return ::unlink(path.c_str()) == 0;
}

bool LocalFileOperations::CreateDirectories(const std::string& path) {
    std::error_code error;
    std::filesystem::create_directories(path, error);
    return std::filesystem::is_directory(path, error);
}

namespace {

FileStatus StatusFrom(const struct stat& info) {
    FileStatus status;
    status.isLink = S_ISLNK(info.st_mode);
    status.isRegular = S_ISREG(info.st_mode);
    status.mode = static_cast<std::uint32_t>(info.st_mode & 07777);
    status.owner = static_cast<std::uint32_t>(info.st_uid);
    status.size = static_cast<std::uint64_t>(info.st_size);
    status.modified = static_cast<std::int64_t>(info.st_mtim.tv_sec) * 1000000000 +
                      static_cast<std::int64_t>(info.st_mtim.tv_nsec);
    status.device = static_cast<std::uint64_t>(info.st_dev);
    status.inode = static_cast<std::uint64_t>(info.st_ino);
    return status;
}

// The lock lives in a file of its own, since the file it guards is renamed
// over. Releasing it removes the lock file: every taker checks, once it
// holds the lock, that the name still leads to the file it locked, so a
// taker that opened the removed file tries again on the new one.
class LocalLock : public FileLock {
public:
    LocalLock(int descriptor, std::string lockPath) : fd(descriptor), path(std::move(lockPath)) {}
    ~LocalLock() override {
        ::unlink(path.c_str());
        ::close(fd);
    }

private:
    int fd;
    std::string path;
};

}  // namespace

bool LocalFileOperations::GetStatus(const std::string& path, FileStatus& status) {
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0) return false;
    status = StatusFrom(info);
    return true;
}

bool LocalFileOperations::GetTargetStatus(const std::string& path, FileStatus& status) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) return false;
    status = StatusFrom(info);
    return true;
}

std::string LocalFileOperations::ResolvePath(const std::string& path) {
    char resolved[PATH_MAX];
    if (::realpath(path.c_str(), resolved) == nullptr) return {};
    return resolved;
}

std::string LocalFileOperations::ReadLink(const std::string& path) {
    char text[PATH_MAX];
    const ssize_t length = ::readlink(path.c_str(), text, sizeof text);
    if (length <= 0 || static_cast<std::size_t>(length) >= sizeof text) return {};
    return std::string(text, static_cast<std::size_t>(length));
}

std::vector<std::string> LocalFileOperations::ListDirectory(const std::string& directory) {
    std::vector<std::string> names;
    DIR* dir = ::opendir(directory.c_str());
    if (dir == nullptr) return names;
    while (const dirent* entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        if (name != "." && name != "..") names.push_back(name);
    }
    ::closedir(dir);
    return names;
}

std::unique_ptr<FileLock> LocalFileOperations::Lock(const std::string& lockPath,
                                                    std::chrono::milliseconds wait,
                                                    WriteResult& failure) {
    using Clock = std::chrono::steady_clock;
    const Clock::time_point deadline = Clock::now() + wait;
    // A link planted at the lock file's name is removed, never followed;
    // a few rounds of that end in a failure rather than a loop.
    int linksRemoved = 0;
    std::chrono::milliseconds nap(1);
    while (true) {
        // Read-only is enough for flock; O_NONBLOCK keeps a planted FIFO
        // from hanging the open.
        const int fd = ::open(lockPath.c_str(),
                              O_RDONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
        if (fd < 0) {
            struct stat info {};
            if (errno == ELOOP && linksRemoved < 3 && ::lstat(lockPath.c_str(), &info) == 0 &&
                S_ISLNK(info.st_mode)) {
                ::unlink(lockPath.c_str());
                ++linksRemoved;
                continue;
            }
            failure = WriteFailureFor(errno, WriteResult::OpenFailed);
            return nullptr;
        }
        Descriptor file(fd);
        struct stat held {};
        if (::fstat(fd, &held) != 0 || !S_ISREG(held.st_mode)) {
            failure = WriteResult::OpenFailed;
            return nullptr;
        }
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
            struct stat named {};
            if (::lstat(lockPath.c_str(), &named) == 0 && named.st_dev == held.st_dev &&
                named.st_ino == held.st_ino) {
                file.fd = -1;
                return std::make_unique<LocalLock>(fd, lockPath);
            }
            continue;  // the holder before us removed it: lock the new one
        }
        if (errno != EWOULDBLOCK && errno != EINTR) {
            failure = WriteFailureFor(errno, WriteResult::OpenFailed);
            return nullptr;
        }
        if (Clock::now() >= deadline) {
            failure = WriteResult::Locked;
            return nullptr;
        }
        // Short naps first: most saves take a few milliseconds.
        std::this_thread::sleep_for(nap);
        nap = std::min(nap * 2, std::chrono::milliseconds(16));
    }
}

bool LocalFileOperations::MayWrite(const std::string& path) {
    return ::access(path.c_str(), W_OK) == 0 || errno == ENOENT;
}

std::uint32_t LocalFileOperations::UserId() {
    return static_cast<std::uint32_t>(::geteuid());
}

std::int64_t LocalFileOperations::Now() {
    using namespace std::chrono;
    return duration_cast<nanoseconds>(system_clock::now().time_since_epoch()).count();
}

bool FileOperations::GetStatus(const std::string&, FileStatus&) { return false; }
bool FileOperations::GetTargetStatus(const std::string&, FileStatus&) { return false; }
std::string FileOperations::ResolvePath(const std::string&) { return {}; }
std::string FileOperations::ReadLink(const std::string&) { return {}; }
std::vector<std::string> FileOperations::ListDirectory(const std::string&) { return {}; }
std::unique_ptr<FileLock> FileOperations::Lock(const std::string&, std::chrono::milliseconds,
                                               WriteResult&) {
    return std::make_unique<FileLock>();
}
WriteResult FileOperations::AppendToFile(const std::string&, std::span<const std::uint8_t>) {
    return WriteResult::OpenFailed;
}
bool FileOperations::MayWrite(const std::string&) { return true; }
std::uint32_t FileOperations::UserId() { return 0; }
std::int64_t FileOperations::Now() { return 0; }

WriteResult WriteFailureFor(int error, WriteResult otherwise) {
    switch (error) {
        case ENOSPC:
        case EDQUOT:
            return WriteResult::DiskFull;
        case EACCES:
        case EPERM:
        case EROFS:
            return WriteResult::PermissionDenied;
        default:
            return otherwise;
    }
}

}  // namespace kestu
