// Normalises search text and measures how far apart two names are.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "search/search_text.h"

#include <algorithm>

namespace kestu {
namespace {

// Appends the lower-case form of one code point as UTF-8.
void AppendFolded(std::string& out, char32_t c) {
    if (c >= 'A' && c <= 'Z') c += 'a' - 'A';
    // Latin-1 capitals À to Þ, except the multiplication sign.
    else if (c >= 0xC0 && c <= 0xDE && c != 0xD7) c += 0x20;
    else if (c == 0xB5 || c == 0x3BC) c = 'u';
    else if (c == '-' || c == '_' || c == '\t') c = ' ';
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// Marks a byte that does not start a well-formed UTF-8 sequence.
constexpr char32_t brokenByte = 0xFFFFFFFF;

// The code point starting at `i`, advancing `i` past it; brokenByte for a
// byte that starts no well-formed sequence (it is then kept as it is, so
// no text is refused).
char32_t NextCodePoint(std::string_view text, std::size_t& i) {
    const auto byte = [&](std::size_t at) { return static_cast<unsigned char>(text[at]); };
    const unsigned char lead = byte(i);
    if (lead < 0x80) {
        ++i;
        return lead;
    }
    const std::size_t length = (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
    if (length == 0 || i + length > text.size()) return brokenByte;
    char32_t c = lead & (0xFF >> (length + 1));
    for (std::size_t k = 1; k < length; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80) return brokenByte;
        c = (c << 6) | (byte(i + k) & 0x3F);
    }
    i += length;
    return c;
}

}  // namespace

std::string NormaliseForSearch(std::string_view text) {
    std::string folded;
    folded.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const char32_t c = NextCodePoint(text, i);
        if (c == brokenByte)
            folded += text[i++];
        else
            AppendFolded(folded, c);
    }
    std::string out;
    out.reserve(folded.size());
    for (char c : folded) {
        if (c == ' ' && (out.empty() || out.back() == ' ')) continue;
        out += c;
    }
    if (!out.empty() && out.back() == ' ') out.pop_back();
    return out;
}

std::vector<std::string> QueryForms(const std::string& normalised) {
    std::vector<std::string> forms{normalised};
    const auto endsWith = [&](std::string_view ending) {
        return normalised.size() > ending.size() + 1 &&
               normalised.compare(normalised.size() - ending.size(), ending.size(), ending) == 0;
    };
    if (endsWith("s")) forms.push_back(normalised.substr(0, normalised.size() - 1));
    if (endsWith("es")) forms.push_back(normalised.substr(0, normalised.size() - 2));
    return forms;
}

int EditDistance(std::string_view a, std::string_view b, int limit) {
    const int n = static_cast<int>(a.size());
    const int m = static_cast<int>(b.size());
    if (std::abs(n - m) >= limit) return limit;
    // Three rows of the optimal string alignment table.
    std::vector<int> before(static_cast<std::size_t>(m) + 1), previous(before.size()), current(before.size());
    for (int j = 0; j <= m; ++j) previous[static_cast<std::size_t>(j)] = j;
    for (int i = 1; i <= n; ++i) {
        current[0] = i;
        int rowBest = current[0];
        for (int j = 1; j <= m; ++j) {
            const auto uj = static_cast<std::size_t>(j);
            const int cost = a[static_cast<std::size_t>(i - 1)] == b[uj - 1] ? 0 : 1;
            int value = std::min({previous[uj] + 1, current[uj - 1] + 1, previous[uj - 1] + cost});
            if (i > 1 && j > 1 && a[static_cast<std::size_t>(i - 1)] == b[uj - 2] &&
                a[static_cast<std::size_t>(i - 2)] == b[uj - 1])
                value = std::min(value, before[uj - 2] + 1);
            current[uj] = value;
            rowBest = std::min(rowBest, value);
        }
        if (rowBest >= limit) return limit;
        std::swap(before, previous);
        std::swap(previous, current);
    }
    return std::min(previous[static_cast<std::size_t>(m)], limit);
}

}  // namespace kestu
