// Looks strings up in the table kept in resources/strings.inc.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "string_table.h"

#include <algorithm>
#include <array>
#include <iterator>

namespace kestu {
namespace {

struct StringEntry {
    int id;
    const char* text;
};

constexpr StringEntry stringEntries[] = {
#include "strings.inc"
};

using Table = std::array<std::pair<int, std::string>, std::size(stringEntries)>;

Table EnglishTable() {
    Table sorted{};
    for (std::size_t i = 0; i < std::size(stringEntries); ++i)
        sorted[i] = {stringEntries[i].id, stringEntries[i].text};
    std::sort(sorted.begin(), sorted.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    return sorted;
}

Table& CurrentTable() {
    static Table table = EnglishTable();
    return table;
}

}  // namespace

void TranslateStringTable(const std::function<std::string(const std::string& english)>& translate) {
    Table& table = CurrentTable();
    table = EnglishTable();
    for (auto& entry : table) {
        std::string translated = translate(entry.second);
        if (!translated.empty()) entry.second = std::move(translated);
    }
}

void ResetStringTable() { CurrentTable() = EnglishTable(); }

const std::string& StringText(int id) {
    const Table& table = CurrentTable();
    static const std::string empty;
    auto found = std::lower_bound(table.begin(), table.end(), id,
                                  [](const auto& entry, int key) { return entry.first < key; });
    if (found == table.end() || found->first != id) return empty;
    return found->second;
}

std::string FillArgument(const std::string& text, const std::string& argument) {
    std::string result;
    result.reserve(text.size() + argument.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 1 < text.size() && text[i + 1] == '1') {
            result += argument;
            ++i;
        } else {
            result += text[i];
        }
    }
    return result;
}

}  // namespace kestu
