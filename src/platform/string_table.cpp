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
    const char* one = nullptr;  // a text with a count: the English form for one
};

constexpr StringEntry stringEntries[] = {
#include "strings.inc"
};

struct TableRow {
    int id = 0;
    std::string text;
    const char* one = nullptr;
};

using Table = std::array<TableRow, std::size(stringEntries)>;

Table EnglishTable() {
    Table sorted{};
    for (std::size_t i = 0; i < std::size(stringEntries); ++i)
        sorted[i] = {stringEntries[i].id, stringEntries[i].text, stringEntries[i].one};
    std::sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) { return a.id < b.id; });
    return sorted;
}

Table& CurrentTable() {
    static Table table = EnglishTable();
    return table;
}

CountedTranslation& CurrentCountedTranslation() {
    static CountedTranslation translation;
    return translation;
}

// `text` with every "%" followed by `marker` replaced by `value`.
std::string ReplaceMarker(const std::string& text, char marker, const std::string& value) {
    std::string result;
    result.reserve(text.size() + value.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 1 < text.size() && text[i + 1] == marker) {
            result += value;
            ++i;
        } else {
            result += text[i];
        }
    }
    return result;
}

const TableRow* FindRow(int id) {
    const Table& table = CurrentTable();
    auto found = std::lower_bound(table.begin(), table.end(), id,
                                  [](const TableRow& row, int key) { return row.id < key; });
    return found == table.end() || found->id != id ? nullptr : &*found;
}

}  // namespace

void TranslateStringTable(const std::function<std::string(const std::string& english)>& translate,
                          CountedTranslation translateCounted) {
    Table& table = CurrentTable();
    table = EnglishTable();
    for (TableRow& row : table) {
        if (row.one != nullptr) continue;  // asked of translateCounted when shown
        std::string translated = translate(row.text);
        if (!translated.empty()) row.text = std::move(translated);
    }
    CurrentCountedTranslation() = std::move(translateCounted);
}

void ResetStringTable() {
    CurrentTable() = EnglishTable();
    CurrentCountedTranslation() = {};
}

const std::string& StringText(int id) {
    static const std::string empty;
    const TableRow* row = FindRow(id);
    return row == nullptr ? empty : row->text;
}

std::string CountedText(int id, int count) {
    const TableRow* row = FindRow(id);
    if (row == nullptr) return {};
    std::string form;
    if (const CountedTranslation& translate = CurrentCountedTranslation(); translate && row->one != nullptr)
        form = translate(row->text, count);
    if (form.empty()) form = count == 1 && row->one != nullptr ? row->one : row->text;
    return ReplaceMarker(form, 'n', std::to_string(count));
}

std::string FillArgument(const std::string& text, const std::string& argument) {
    return ReplaceMarker(text, '1', argument);
}

std::string FillFirst(std::string text, std::string_view marker, const std::string& value) {
    if (const std::size_t at = text.find(marker); at != std::string::npos) {
        // Built anew rather than replaced in place, which GCC 12 takes for
        // an overlapping copy (-Wrestrict).
        text = text.substr(0, at) + value + text.substr(at + marker.size());
    }
    return text;
}

}  // namespace kestu
