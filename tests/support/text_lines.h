// The lines of a program's text output, for tests that compare them one by one.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace kestu::test {

// The lines of `text` without their line feeds; a final line feed does not
// start another line, so an answer of two lines gives two.
inline std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t newline = text.find('\n', start);
        lines.push_back(text.substr(start, newline - start));
        if (newline == std::string::npos) break;
        start = newline + 1;
    }
    return lines;
}

}  // namespace kestu::test
