// Computing, writing and reading the stamp of a database file.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "database/database_stamp.h"

#include <bit>
#include <charconv>
#include <cstring>

#include "database/mapped_file.h"

namespace kestu {

namespace {

constexpr std::string_view stampWord = "database-stamp ";
constexpr std::string_view bodyWord = "body-hash ";
constexpr std::size_t hashDigits = 16;

std::string HexHash(std::uint64_t hash) {
    static constexpr char digits[] = "0123456789abcdef";
    std::string text(hashDigits, '0');
    for (std::size_t i = 0; i < hashDigits; ++i) text[i] = digits[(hash >> (60 - 4 * i)) & 0xF];
    return text;
}

// The next line of `text` without its line feed; nothing when none ends.
std::optional<std::string_view> TakeLine(std::string_view& text) {
    const std::size_t end = text.find('\n');
    if (end == std::string_view::npos) return std::nullopt;
    const std::string_view line = text.substr(0, end);
    text.remove_prefix(end + 1);
    return line;
}

std::span<const std::uint8_t> BytesOf(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

constexpr std::uint64_t RotateLeft(std::uint64_t value, int bits) {
    return (value << bits) | (value >> (64 - bits));
}

// The finishing mix of SplitMix64: every input bit reaches every output bit.
constexpr std::uint64_t Finish(std::uint64_t value) {
    value = (value ^ (value >> 30)) * 0xBF58476D1CE4E5B9u;
    value = (value ^ (value >> 27)) * 0x94D049BB133111EBu;
    return value ^ (value >> 31);
}

}  // namespace

DatabaseStamp StampOf(std::span<const std::uint8_t> bytes) {
    // Eight bytes a step: every run that needs a file beside the database
    // checks its stamp, and a byte-wise hash of the shipped database would
    // cost more than the rest of a conversion. The words are read as
    // little-endian, so the hash is the same on every machine.
    std::uint64_t hash = Finish(bytes.size() ^ 0x9E3779B97F4A7C15u);
    std::size_t position = 0;
    auto mix = [&hash](std::uint64_t word) {
        hash ^= word * 0x87C37B91114253D5u;
        hash = RotateLeft(hash, 31) * 0x4CF5AD432745937Fu;
    };
    for (; position + 8 <= bytes.size(); position += 8) {
        std::uint64_t word = 0;
        if constexpr (std::endian::native == std::endian::little) {
            std::memcpy(&word, bytes.data() + position, sizeof word);
        } else {
            for (std::size_t i = 8; i > 0; --i) word = (word << 8) | bytes[position + i - 1];
        }
        mix(word);
    }
    std::uint64_t last = 0;
    for (std::size_t i = bytes.size(); i > position; --i) last = (last << 8) | bytes[i - 1];
    mix(last);
    return {bytes.size(), Finish(hash)};
}

std::optional<DatabaseStamp> StampOfFile(const std::string& path) {
    const MappedFile file(path);
    if (!file.Mapped()) return std::nullopt;
    return StampOf(file.Bytes());
}

std::string StampLine(const DatabaseStamp& stamp) {
    return std::string(stampWord) + std::to_string(stamp.size) + ' ' + HexHash(stamp.hash);
}

std::optional<DatabaseStamp> ReadStampLine(std::string_view line) {
    if (!line.starts_with(stampWord)) return std::nullopt;
    line.remove_prefix(stampWord.size());
    const std::size_t blank = line.find(' ');
    if (blank == std::string_view::npos || blank == 0 || line.size() - blank - 1 != hashDigits) return std::nullopt;
    DatabaseStamp stamp;
    const std::string_view size = line.substr(0, blank);
    // Digits only, without a leading zero, so that one stamp has one text.
    if (size.size() > 1 && size.front() == '0') return std::nullopt;
    if (auto [end, error] = std::from_chars(size.data(), size.data() + size.size(), stamp.size);
        error != std::errc() || end != size.data() + size.size())
        return std::nullopt;
    for (char c : line.substr(blank + 1)) {
        const bool digit = c >= '0' && c <= '9';
        if (!digit && !(c >= 'a' && c <= 'f')) return std::nullopt;
        stamp.hash = (stamp.hash << 4) | static_cast<std::uint64_t>(digit ? c - '0' : c - 'a' + 10);
    }
    return stamp;
}

std::string PathBesideDatabase(const std::string& databasePath, std::string_view extension) {
    const std::size_t slash = databasePath.rfind('/');
    const std::size_t dot = databasePath.rfind('.');
    const bool hasExtension = dot != std::string::npos && (slash == std::string::npos || dot > slash + 1);
    return (hasExtension ? databasePath.substr(0, dot) : databasePath) + std::string(extension);
}

std::string StampedFile(std::string_view firstLine, const DatabaseStamp& database, std::string_view body) {
    std::string text(firstLine);
    text += '\n';
    text += StampLine(database);
    text += '\n';
    text += bodyWord;
    text += HexHash(StampOf(BytesOf(body)).hash);
    text += '\n';
    text += body;
    return text;
}

std::optional<std::string_view> StampedBody(std::string_view text, std::string_view firstLine,
                                            const DatabaseStamp& database) {
    if (TakeLine(text) != firstLine) return std::nullopt;
    const std::optional<std::string_view> stampLine = TakeLine(text);
    if (!stampLine || ReadStampLine(*stampLine) != database) return std::nullopt;
    const std::optional<std::string_view> bodyLine = TakeLine(text);
    if (!bodyLine || !bodyLine->starts_with(bodyWord) ||
        bodyLine->substr(bodyWord.size()) != HexHash(StampOf(BytesOf(text)).hash))
        return std::nullopt;
    return text;
}

}  // namespace kestu
