// The recent conversions and the favourite pairs, kept in the settings file.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace kestu {

class ProfileStore;

// A category and its From and To units, by name (the units as their list
// entries read), so a pair survives database changes that move indices.
struct ConversionPair {
    std::string category;
    std::string from;
    std::string to;

    bool operator==(const ConversionPair&) const = default;
};

// An ordered list of pairs, newest first, without repeats and at most
// `capacity` long, kept under keys "1", "2", ... of one settings section as
// "category|from|to".
class ConversionPairs {
public:
    ConversionPairs(std::string section, std::size_t capacity) : section_(std::move(section)), capacity_(capacity) {}

    // Puts `pair` first; an equal pair already listed moves up, and the
    // oldest falls off the end. False when the list is full and
    // `dropOldest` is not set (nothing changes then).
    bool Add(const ConversionPair& pair, bool dropOldest);
    bool Remove(const ConversionPair& pair);
    bool Contains(const ConversionPair& pair) const;
    const std::vector<ConversionPair>& Pairs() const { return pairs_; }
    std::size_t Capacity() const { return capacity_; }

    // Reads the section; a value that is not three non-empty pieces is
    // skipped. Writing replaces every key of the list, emptying the ones
    // no longer used.
    void Read(const ProfileStore& profile);
    void Write(ProfileStore& profile) const;

    // "category|from|to" and back; nothing when the text is not three
    // non-empty pieces.
    static std::string Encode(const ConversionPair& pair);
    static std::optional<ConversionPair> Decode(const std::string& text);

    static constexpr std::size_t recentCount = 10;
    static constexpr std::size_t favouriteCount = 20;

private:
    std::string section_;
    std::size_t capacity_;
    std::vector<ConversionPair> pairs_;
};

}  // namespace kestu
