// The lines of the tab-separated data files read beside the database.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

namespace kestu {

// Calls `visit` with each line of `text` that holds data: a UTF-8 byte
// order mark at the start, the CR of a CRLF ending, blank lines and lines
// starting with "#" are left out. Stops at the first line `visit` refuses;
// false then, true when every line was taken.
template <typename Visit>
bool ForEachDataLine(std::string_view text, Visit&& visit) {
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        if (line.ends_with('\r')) line.remove_suffix(1);
        if (line.empty() || line.front() == '#') continue;
        if (!visit(line)) return false;
    }
    return true;
}

}  // namespace kestu
