// Reader and writer of the database files' byte layout: little-endian fields and counted strings.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace kestu {

// Raised by ArchiveReader on every short read or impossible length, and by
// ArchiveWriter for a text too long for the format. The loader turns it into
// its one "could not read" message.
class ArchiveError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Reads fields from a byte buffer that holds a whole file. Every length is
// checked against the bytes left before anything is allocated, so a hostile
// file cannot make the reader allocate more than the file holds.
class ArchiveReader {
public:
    explicit ArchiveReader(std::span<const std::uint8_t> bytes) : data(bytes) {}

    std::uint8_t ReadByte() {
        if (position >= data.size()) Fail();
        return data[position++];
    }
    std::uint16_t ReadWord() {
        if (data.size() - position < 2) Fail();
        const auto value = static_cast<std::uint16_t>(data[position] | (data[position + 1] << 8));
        position += 2;
        return value;
    }
    std::uint32_t ReadDword();
    // A counted string: 8-bit Windows-1252 bytes or the wide UTF-16LE form,
    // returned as UTF-8.
    std::string ReadString();
    // A counted string's bytes as they stand in the buffer, checked like
    // ReadString but not decoded: Windows-1252 bytes, or UTF-16LE code units
    // when `wide` comes back set. The view points into the reader's buffer.
    std::string_view ReadRawString(bool& wide) {
        // Most texts of a database are 8-bit and shorter than 255 bytes:
        // their one length byte is read here, and every other form by the
        // general reader. A walk over the whole file reads tens of thousands.
        if (position < data.size()) {
            const std::size_t length = data[position];
            if (length < 0xFF && length < data.size() - position) {
                const auto* begin = reinterpret_cast<const char*>(data.data()) + position + 1;
                position += length + 1;
                wide = false;
                return std::string_view(begin, length);
            }
        }
        return ReadRawStringSlowly(wide);
    }

    std::size_t Remaining() const { return data.size() - position; }
    std::size_t Position() const { return position; }

private:
    [[noreturn]] static void Fail();
    std::span<const std::uint8_t> Take(std::size_t count);
    std::uint32_t ReadLength(bool& wide);
    std::string_view ReadRawStringSlowly(bool& wide);

    std::span<const std::uint8_t> data;
    std::size_t position = 0;
};

// The UTF-8 text of a wide string's UTF-16LE bytes, as ReadRawString gives them.
std::string WideBytesToUtf8(std::string_view bytes);

// Appends fields to a byte buffer in the same layout.
class ArchiveWriter {
public:
    void WriteByte(std::uint8_t value);
    void WriteWord(std::uint16_t value);
    void WriteDword(std::uint32_t value);
    // Writes Windows-1252 bytes when every character of the UTF-8 text has
    // one, otherwise the wide form, so no character is lost.
    void WriteString(std::string_view text);

    const std::vector<std::uint8_t>& Bytes() const { return bytes; }
    std::vector<std::uint8_t> TakeBytes() { return std::move(bytes); }

private:
    void WriteLength(std::size_t length);

    std::vector<std::uint8_t> bytes;
};

}  // namespace kestu
