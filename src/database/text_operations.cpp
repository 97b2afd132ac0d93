// Small text operations shared by the database and the conversion engine.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "database/text_operations.h"

#include <algorithm>

namespace kestu {

bool IsWhiteSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

bool NextWord(std::string_view text, std::string_view delimiters, std::string& out,
              std::size_t& position, std::size_t* start) {
    std::size_t first = text.find_first_not_of(delimiters, std::min(position, text.size()));
    if (first == std::string_view::npos) {
        position = text.size();
        return false;
    }
    std::size_t end = text.find_first_of(delimiters, first);
    if (end == std::string_view::npos) end = text.size();
    out.assign(text.substr(first, end - first));
    position = end;
    if (start != nullptr) *start = first;
    return true;
}

std::optional<std::string> TrimText(std::string_view text) {
    const std::string_view trimmed = TrimView(text);
    if (trimmed.empty()) return std::nullopt;
    return std::string(trimmed);
}

std::string_view TrimView(std::string_view text) {
    std::size_t first = 0;
    while (first < text.size() && IsWhiteSpace(text[first])) ++first;
    std::size_t last = text.size();
    while (last > first && IsWhiteSpace(text[last - 1])) --last;
    return text.substr(first, last - first);
}

bool ListHasPiece(std::string_view list, std::string_view wanted, bool skipSpaces) {
    std::size_t begin = 0;
    while (true) {
        std::size_t end = list.find('|', begin);
        std::string_view piece =
            list.substr(begin, end == std::string_view::npos ? std::string_view::npos : end - begin);
        if (skipSpaces) piece = SkipSpaces(piece);
        if (piece == wanted) return true;
        if (end == std::string_view::npos) return false;
        begin = end + 1;
    }
}

std::string_view SkipSpaces(std::string_view text) {
    std::size_t first = 0;
    while (first < text.size() && IsWhiteSpace(text[first])) ++first;
    return text.substr(first);
}

bool DeleteText(std::string& text, std::size_t position, std::size_t length) {
    // Written so that a huge length cannot overflow the sum.
    if (position > text.size() || length > text.size() - position) return false;
    text.erase(position, length);
    return true;
}

bool ReplaceText(std::string& text, std::size_t position, std::size_t length,
                 std::string_view with) {
    if (!DeleteText(text, position, length)) return false;
    text.insert(position, with);
    return true;
}

std::string ListPiece(std::string_view list, std::size_t index) {
    std::size_t begin = 0;
    for (std::size_t piece = 0; piece < index; ++piece) {
        std::size_t bar = list.find('|', begin);
        if (bar == std::string_view::npos) break;
        begin = bar + 1;
    }
    std::size_t end = list.find('|', begin);
    if (end == std::string_view::npos) end = list.size();
    return std::string(list.substr(begin, end - begin));
}

std::vector<std::string> SplitList(std::string_view list) {
    std::vector<std::string> pieces;
    std::size_t start = 0;
    while (start < list.size()) {
        const std::size_t bar = list.find('|', start);
        if (bar == std::string_view::npos) {
            pieces.emplace_back(list.substr(start));
            break;
        }
        pieces.emplace_back(list.substr(start, bar - start));
        start = bar + 1;
    }
    return pieces;
}

std::string TsvField(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        switch (c) {
            case '\\': out += "\\\\"; break;
            case '\t': out += "\\t"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            default: out += c;
        }
    }
    return out;
}

}  // namespace kestu
