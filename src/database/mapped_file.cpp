// A regular file's bytes mapped read-only into memory for as long as the object lives.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "database/mapped_file.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>

#include "database/file_operations.h"

namespace kestu {

MappedFile::MappedFile(const std::string& path) {
    ReadResult failure = ReadResult::OpenFailed;
    std::uint64_t fileSize = 0;
    const int fd = OpenRegularFile(path, failure, &fileSize);
    if (fd < 0) return;
    if (fileSize > 0 && fileSize <= SIZE_MAX) {
        const auto size = static_cast<std::size_t>(fileSize);
        void* address = ::mmap(nullptr, size, PROT_READ, MAP_PRIVATE, fd, 0);
        if (address != MAP_FAILED) {
            address_ = address;
            size_ = size;
        }
    }
    // The mapping holds the file by itself.
    ::close(fd);
}

MappedFile::~MappedFile() {
    if (address_ != nullptr) ::munmap(address_, size_);
}

}  // namespace kestu
