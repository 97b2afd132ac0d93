// A regular file's bytes mapped read-only into memory for as long as the object lives.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace kestu {

// Mapping a file touches only the pages read, straight from the page cache,
// where reading it into a buffer copies every byte into fresh memory. A
// file that cannot be opened or mapped (missing, empty, not a regular file)
// leaves the object without bytes: Bytes() is empty and Mapped() false.
class MappedFile {
public:
    explicit MappedFile(const std::string& path);
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;
    ~MappedFile();

    bool Mapped() const { return address_ != nullptr; }
    std::span<const std::uint8_t> Bytes() const {
        return {static_cast<const std::uint8_t*>(address_), size_};
    }

private:
    void* address_ = nullptr;
    std::size_t size_ = 0;
};

}  // namespace kestu
