// Keeps the recent and favourite pairs in order and in the settings file.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/conversion_pairs.h"

#include <algorithm>

#include "database/profile_store.h"
#include "database/text_operations.h"

namespace kestu {

bool ConversionPairs::Add(const ConversionPair& pair, bool dropOldest) {
    const auto found = std::find(pairs_.begin(), pairs_.end(), pair);
    if (found != pairs_.end()) {
        pairs_.erase(found);
    } else if (pairs_.size() >= capacity_) {
        if (!dropOldest || capacity_ == 0) return false;
        pairs_.pop_back();
    }
    pairs_.insert(pairs_.begin(), pair);
    return true;
}

bool ConversionPairs::Remove(const ConversionPair& pair) {
    const auto found = std::find(pairs_.begin(), pairs_.end(), pair);
    if (found == pairs_.end()) return false;
    pairs_.erase(found);
    return true;
}

bool ConversionPairs::Contains(const ConversionPair& pair) const {
    return std::find(pairs_.begin(), pairs_.end(), pair) != pairs_.end();
}

std::string ConversionPairs::Encode(const ConversionPair& pair) {
    return pair.category + "|" + pair.from + "|" + pair.to;
}

std::optional<ConversionPair> ConversionPairs::Decode(const std::string& text) {
    // Unit names never hold "|" (it separates them in the database); a
    // category name may, so the units are taken from the end.
    const std::size_t last = text.rfind('|');
    if (last == std::string::npos || last == 0) return std::nullopt;
    const std::size_t middle = text.rfind('|', last - 1);
    if (middle == std::string::npos) return std::nullopt;
    // Units stored by older runs may carry the blank their list entry had.
    const auto unit = [](const std::string& piece) { return TrimText(piece).value_or(std::string()); };
    ConversionPair pair{text.substr(0, middle), unit(text.substr(middle + 1, last - middle - 1)), unit(text.substr(last + 1))};
    if (pair.category.empty() || pair.from.empty() || pair.to.empty()) return std::nullopt;
    return pair;
}

void ConversionPairs::Read(const ProfileStore& profile) {
    pairs_.clear();
    for (std::size_t i = 1; i <= capacity_; ++i) {
        const std::optional<std::string> value = profile.GetString(section_, std::to_string(i));
        if (!value) continue;
        const std::optional<ConversionPair> pair = Decode(*value);
        if (pair && !Contains(*pair)) pairs_.push_back(*pair);
    }
}

void ConversionPairs::Write(ProfileStore& profile) const {
    for (std::size_t i = 1; i <= capacity_; ++i) {
        const std::string key = std::to_string(i);
        if (i <= pairs_.size())
            profile.WriteString(section_, key, Encode(pairs_[i - 1]));
        else if (profile.GetString(section_, key))
            profile.WriteString(section_, key, "");
    }
}

}  // namespace kestu
