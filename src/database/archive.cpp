// Reader and writer of the database files' byte layout: little-endian fields and counted strings.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "database/archive.h"

#include <limits>

#include "database/windows1252.h"

namespace kestu {
namespace {

// A 16-bit length field with this value announces the wide form.
constexpr std::uint16_t wideMarker = 0xFFFE;

}  // namespace

void ArchiveReader::Fail() {
    throw ArchiveError("the data ends early or holds an impossible length");
}

std::span<const std::uint8_t> ArchiveReader::Take(std::size_t count) {
    if (count > Remaining()) Fail();
    std::span<const std::uint8_t> piece = data.subspan(position, count);
    position += count;
    return piece;
}

std::uint32_t ArchiveReader::ReadDword() {
    auto piece = Take(4);
    return static_cast<std::uint32_t>(piece[0]) | (static_cast<std::uint32_t>(piece[1]) << 8) |
           (static_cast<std::uint32_t>(piece[2]) << 16) |
           (static_cast<std::uint32_t>(piece[3]) << 24);
}

// length -> byte<255 | 0xFF (word<0xFFFF | 0xFFFF dword) ; the word 0xFFFE
// instead announces the wide form, whose own length follows in the same
// shape (there a word 0xFFFE is simply the length 65534).
std::uint32_t ArchiveReader::ReadLength(bool& wide) {
    std::uint8_t shortLength = ReadByte();
    if (shortLength < 0xFF) return shortLength;
    std::uint16_t mediumLength = ReadWord();
    if (mediumLength == wideMarker && !wide) {
        wide = true;
        return ReadLength(wide);
    }
    if (mediumLength < 0xFFFF) return mediumLength;
    return ReadDword();
}

std::string_view ArchiveReader::ReadRawStringSlowly(bool& wide) {
    wide = false;
    std::uint32_t length = ReadLength(wide);
    if (wide && length > Remaining() / 2) Fail();
    auto piece = Take(wide ? std::size_t{length} * 2 : std::size_t{length});
    return std::string_view(reinterpret_cast<const char*>(piece.data()), piece.size());
}

std::string ArchiveReader::ReadString() {
    bool wide = false;
    std::string_view raw = ReadRawString(wide);
    return wide ? WideBytesToUtf8(raw) : Windows1252ToUtf8(raw);
}

std::string WideBytesToUtf8(std::string_view bytes) {
    const std::size_t length = bytes.size() / 2;
    std::u16string units(length, u'\0');
    for (std::size_t i = 0; i < length; ++i) {
        const auto low = static_cast<unsigned char>(bytes[2 * i]);
        const auto high = static_cast<unsigned char>(bytes[2 * i + 1]);
        units[i] = static_cast<char16_t>(low | (high << 8));
    }
    return Utf16ToUtf8(units);
}

void ArchiveWriter::WriteByte(std::uint8_t value) {
    bytes.push_back(value);
}

void ArchiveWriter::WriteWord(std::uint16_t value) {
    bytes.push_back(static_cast<std::uint8_t>(value & 0xFF));
    bytes.push_back(static_cast<std::uint8_t>(value >> 8));
}

void ArchiveWriter::WriteDword(std::uint32_t value) {
    for (int shift = 0; shift < 32; shift += 8)
        bytes.push_back(static_cast<std::uint8_t>((value >> shift) & 0xFF));
}

void ArchiveWriter::WriteLength(std::size_t length) {
    if (length < 0xFF) {
        WriteByte(static_cast<std::uint8_t>(length));
    } else if (length < wideMarker) {
        WriteByte(0xFF);
        WriteWord(static_cast<std::uint16_t>(length));
    } else {
        if (length > std::numeric_limits<std::uint32_t>::max())
            throw ArchiveError("a text is too long for the database format");
        WriteByte(0xFF);
        WriteWord(0xFFFF);
        WriteDword(static_cast<std::uint32_t>(length));
    }
}

void ArchiveWriter::WriteString(std::string_view text) {
    if (std::optional<std::string> narrow = Utf8ToWindows1252(text)) {
        WriteLength(narrow->size());
        bytes.insert(bytes.end(), narrow->begin(), narrow->end());
        return;
    }
    std::u16string units = Utf8ToUtf16(text);
    WriteByte(0xFF);
    WriteWord(wideMarker);
    WriteLength(units.size());
    for (char16_t unit : units) WriteWord(static_cast<std::uint16_t>(unit));
}

}  // namespace kestu
