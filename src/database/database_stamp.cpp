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
constexpr std::size_t hashDigits = 16;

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
    char hash[hashDigits + 1] = {};
    static constexpr char digits[] = "0123456789abcdef";
    for (std::size_t i = 0; i < hashDigits; ++i) hash[i] = digits[(stamp.hash >> (60 - 4 * i)) & 0xF];
    return std::string(stampWord) + std::to_string(stamp.size) + ' ' + hash;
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

}  // namespace kestu
