// The file operations on the local file system, through POSIX calls.
#include "database/file_operations.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <system_error>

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

ReadResult LocalFileOperations::ReadFile(const std::string& path,
                                         std::vector<std::uint8_t>& bytes) {
    // O_NONBLOCK so that opening a FIFO returns at once instead of waiting
    // for a writer; the file type is then checked before anything is read.
    Descriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
    if (file.fd < 0) return errno == ENXIO ? ReadResult::NotRegularFile : ReadResult::OpenFailed;
    bytes.clear();
    struct stat status {};
    if (::fstat(file.fd, &status) != 0) return ReadResult::ReadFailed;
    if (!S_ISREG(status.st_mode)) return ReadResult::NotRegularFile;
    if (static_cast<std::uint64_t>(status.st_size) > maximumReadBytes) return ReadResult::ReadFailed;
    // Room for the whole file at once: growing piece by piece copied the
    // database several times over while it was read.
    bytes.reserve(static_cast<std::size_t>(status.st_size));
    std::uint8_t buffer[65536];
    while (true) {
        ssize_t got = ::read(file.fd, buffer, sizeof buffer);
        if (got < 0) {
            if (errno == EINTR) continue;
            return ReadResult::ReadFailed;
        }
        if (got == 0) break;
        // A file that grows while it is read is held to the same limit.
        if (bytes.size() + static_cast<std::size_t>(got) > maximumReadBytes) return ReadResult::ReadFailed;
        bytes.insert(bytes.end(), buffer, buffer + got);
    }
    return ReadResult::Ok;
}

WriteResult LocalFileOperations::WriteFile(const std::string& path,
                                           std::span<const std::uint8_t> bytes) {
    Descriptor file(::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666));
    if (file.fd < 0) return WriteResult::OpenFailed;
    std::size_t done = 0;
    while (done < bytes.size()) {
        ssize_t put = ::write(file.fd, bytes.data() + done, bytes.size() - done);
        if (put < 0) {
            if (errno == EINTR) continue;
            return WriteResult::WriteFailed;
        }
        done += static_cast<std::size_t>(put);
    }
    if (::fsync(file.fd) != 0) return WriteResult::WriteFailed;
    if (!file.Close()) return WriteResult::WriteFailed;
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

}  // namespace kestu
