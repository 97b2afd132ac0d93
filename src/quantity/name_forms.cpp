// Normalised, singular and unqualified forms of unit names.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "quantity/name_forms.h"

#include <algorithm>
#include <array>
#include <optional>

namespace kestu {

void FoldLetterCase(std::string& text, std::size_t from) {
    for (std::size_t k = from; k < text.size(); ++k) {
        if (text[k] >= 'A' && text[k] <= 'Z') text[k] = static_cast<char>(text[k] - 'A' + 'a');
        // The capitals of Latin-1, U+00C0 to U+00DE but for "×", are
        // "\xC3" and a byte 0x80 to 0x9E; their small letters lie 0x20
        // above. A lone "\xC3" at the end is kept as it is.
        if (text[k] == '\xC3' && k + 1 < text.size()) {
            const auto next = static_cast<unsigned char>(text[k + 1]);
            if (next >= 0x80 && next <= 0x9E && next != 0x97) text[k + 1] = static_cast<char>(next + 0x20);
            ++k;
        }
    }
}

std::string FoldForSearch(std::string_view text) {
    std::string folded(text);
    FoldLetterCase(folded, 0);
    std::string out;
    out.reserve(folded.size());
    for (std::size_t i = 0; i < folded.size(); ++i) {
        char c = folded[i];
        // "µ" and "μ" are typed as "u".
        if ((c == '\xC2' || c == '\xCE') && i + 1 < folded.size() &&
            folded[i + 1] == (c == '\xC2' ? '\xB5' : '\xBC')) {
            out += 'u';
            ++i;
            continue;
        }
        if (c == '-' || c == '_' || c == '\t') c = ' ';
        if (c == ' ' && (out.empty() || out.back() == ' ')) continue;
        out += c;
    }
    if (!out.empty() && out.back() == ' ') out.pop_back();
    return out;
}

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// "m2" and "m^2" as "m^2": a 2 or 3 that follows a letter is a power.
void AppendWithPowerMark(std::string& out, std::string_view word) {
    if (word.size() >= 2 && (word.back() == '2' || word.back() == '3') && IsAsciiLetter(word[word.size() - 2])) {
        out.append(word.substr(0, word.size() - 1));
        out += '^';
        out += word.back();
    } else {
        out.append(word);
    }
}

// Calls `visit` with each word and "/" mark of a name, before the word
// rules apply. The words are cut from one buffer, so a name costs no
// allocation beyond its longest word.
bool IsSeparator(char c, char before, char after) {
    return c == ' ' || c == '\t' || c == '_' || c == '*' || (c == '-' && before != '^') ||
           (c == '.' && !(IsDigit(before) && IsDigit(after)));
}

// The bytes that always continue a word: all but the separators, "/" and
// the lead bytes of the characters mapped below.
constexpr std::array<bool, 256> MakePlainBytes() {
    std::array<bool, 256> plain{};
    for (std::size_t c = 0; c < plain.size(); ++c) plain[c] = true;
    for (const char c : {' ', '\t', '_', '*', '-', '.', '/', '\xC2', '\xCE'}) plain[static_cast<unsigned char>(c)] = false;
    return plain;
}
constexpr std::array<bool, 256> plainBytes = MakePlainBytes();

// Calls `visit` with each word and "/" mark of a name, before the word
// rules apply. The words are cut from one buffer, so a name costs no
// allocation beyond its longest word.
template <typename Visit>
void ForEachNameToken(std::string_view name, Visit visit) {
    std::string word;
    word.reserve(name.size() + 4);
    auto endWord = [&] {
        if (!word.empty()) visit(std::string_view(word));
        word.clear();
    };
    std::size_t i = 0;
    while (i < name.size()) {
        // A run of plain bytes is copied at once, then lower-cased.
        std::size_t end = i;
        while (end < name.size()) {
            const char c = name[end];
            if (plainBytes[static_cast<unsigned char>(c)]) {
                ++end;
                continue;
            }
            // A "-" after "^" and a "." between digits belong to the word.
            if ((c == '-' || c == '.') &&
                !IsSeparator(c, end > 0 ? name[end - 1] : '\0', end + 1 < name.size() ? name[end + 1] : '\0')) {
                ++end;
                continue;
            }
            break;
        }
        if (end > i) {
            const std::size_t from = word.size();
            word.append(name.substr(i, end - i));
            FoldLetterCase(word, from);
            i = end;
            continue;
        }
        const std::string_view rest = name.substr(i);
        if (rest.starts_with("\xC2\xB5") || rest.starts_with("\xCE\xBC")) {  // µ, μ
            word += 'u';
            i += 2;
        } else if (rest.starts_with("\xC2\xB0")) {  // °
            endWord();
            visit(std::string_view("deg"));
            i += 2;
        } else if (rest.starts_with("\xC2\xB2") || rest.starts_with("\xC2\xB3")) {  // ², ³
            word += rest[1] == '\xB2' ? "^2" : "^3";
            i += 2;
        } else if (rest.starts_with("\xC2\xB7")) {  // ·
            endWord();
            i += 2;
        } else if (rest.front() == '/') {
            endWord();
            visit(std::string_view("/"));
            ++i;
        } else if (rest.front() == '\xC2' || rest.front() == '\xCE') {
            // Another character of these two-byte ranges is kept as it is.
            word.append(rest.substr(0, std::min<std::size_t>(2, rest.size())));
            i += std::min<std::size_t>(2, rest.size());
        } else {
            endWord();
            ++i;
        }
    }
    endWord();
}

}  // namespace

namespace {

// The words that the rules of NormaliseName replace or move.
bool IsRuleWord(std::string_view word) {
    return word == "deg" || word == "degree" || word == "degrees" || word == "per" || word == "hr" || word == "sq" ||
           word == "square" || word == "cu" || word == "cubic";
}

// Bytes that the general rules copy into a word unchanged (letters after
// lower-casing): no separator, power mark, digit or character they map.
bool IsPlainWordByte(char c) {
    return (c >= 'a' && c <= 'z') || c == '[' || c == ']' || c == '(' || c == ')' || c == '\'' || c == ',';
}

// Most names are words of such bytes with single blanks between them
// ("inch", "nautical mile", "foot [US survey]"): unless a word is one the
// rules change, such a name normalises to itself in lower case. Building
// the resolver's index normalises every name of the database, and this
// spares the general path.
std::optional<std::string> NormalisePlainWords(std::string_view name) {
    if (name.empty() || name.front() == ' ' || name.back() == ' ') return std::nullopt;
    std::string result(name);
    std::size_t wordStart = 0;
    for (std::size_t i = 0; i <= result.size(); ++i) {
        if (i == result.size() || result[i] == ' ') {
            if (i == wordStart || IsRuleWord(std::string_view(result).substr(wordStart, i - wordStart)))
                return std::nullopt;
            wordStart = i + 1;
            continue;
        }
        char& c = result[i];
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        } else if (!IsPlainWordByte(c)) {
            return std::nullopt;
        }
    }
    return result;
}

}  // namespace

std::string NormaliseName(std::string_view name) {
    if (std::optional<std::string> plain = NormalisePlainWords(name)) return std::move(*plain);
    std::string result;
    result.reserve(name.size());
    const char* pendingPower = nullptr;
    // A separator goes between two words; "deg" and "/" join their
    // neighbours directly, so that "°C", "degC" and "deg C" read alike.
    bool glue = true;
    ForEachNameToken(name, [&](std::string_view token) {
        if (token == "degree" || token == "degrees") token = "deg";
        if (token == "per") token = "/";
        if (token == "hr") token = "h";
        if (token == "sq" || token == "square") {
            pendingPower = "^2";
            return;
        }
        if (token == "cu" || token == "cubic") {
            pendingPower = "^3";
            return;
        }
        if (token == "/") {
            result += '/';
            glue = true;
            return;
        }
        if (!glue) result += ' ';
        glue = token == "deg";
        AppendWithPowerMark(result, token);
        if (pendingPower != nullptr) result += pendingPower;
        pendingPower = nullptr;
    });
    // "sq" or "cubic" at the end stays as typed: it was no prefix.
    if (pendingPower != nullptr) {
        if (!glue) result += ' ';
        result += pendingPower[1] == '2' ? "sq" : "cu";
    }
    return result;
}

bool MixedLetterCase(std::string_view text) {
    bool upper = false;
    bool lower = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c >= 'A' && c <= 'Z') upper = true;
        else if (c >= 'a' && c <= 'z') lower = true;
        else if (c == '\xC3' && i + 1 < text.size()) {
            const auto next = static_cast<unsigned char>(text[++i]);
            if (next >= 0x80 && next <= 0x9E && next != 0x97) upper = true;
            else if (next >= 0xA0 && next <= 0xBF && next != 0xB7) lower = true;
        }
    }
    return upper && lower;
}

bool WrittenAsProduct(std::string_view text) {
    return text.find_first_of("/*^()") != std::string_view::npos || text.find("\xC2\xB7") != std::string_view::npos ||
           text.find("\xC2\xB2") != std::string_view::npos || text.find("\xC2\xB3") != std::string_view::npos;
}

std::vector<std::string> PluralStems(std::string_view text) {
    std::vector<std::string> stems;
    // After a capital, the ending is a capital too ("KILOGRAMS", "INCHES").
    const bool capitals = text.size() >= 2 && text[text.size() - 2] >= 'A' && text[text.size() - 2] <= 'Z';
    const std::string_view s = capitals ? "S" : "s";
    const std::string_view es = capitals ? "ES" : "es";
    if (text.ends_with(s) && text.size() >= 3) stems.emplace_back(text.substr(0, text.size() - 1));
    if (text.ends_with(es) && text.size() >= 4) stems.emplace_back(text.substr(0, text.size() - 2));
    return stems;
}

std::string WithoutQualifier(std::string_view piece) {
    const std::size_t open = piece.find('[');
    if (open == std::string_view::npos) return {};
    const std::size_t close = piece.find(']', open);
    std::string text(piece.substr(0, open));
    if (close != std::string_view::npos) text += piece.substr(close + 1);
    // Blanks left on either side of the qualifier fold into one.
    std::string folded;
    for (char c : text) {
        if (c == ' ' && (folded.empty() || folded.back() == ' ')) continue;
        folded += c;
    }
    while (!folded.empty() && folded.back() == ' ') folded.pop_back();
    return folded;
}

std::vector<std::string> ClosestNames(std::string_view typed, const std::vector<std::string>& names,
                                      std::size_t count) {
    const std::string wanted = FoldForSearch(typed);
    const std::size_t limit = std::max<std::size_t>(1, wanted.size() / 3);
    std::vector<std::pair<std::size_t, std::size_t>> near;  // distance, position
    for (std::size_t i = 0; i < names.size(); ++i) {
        const std::size_t distance = EditDistance(wanted, FoldForSearch(names[i]), limit);
        if (distance <= limit) near.emplace_back(distance, i);
    }
    std::stable_sort(near.begin(), near.end(),
                     [](const auto& left, const auto& right) { return left.first < right.first; });
    std::vector<std::string> closest;
    for (const auto& [distance, position] : near) {
        if (closest.size() == count) break;
        closest.push_back(names[position]);
    }
    return closest;
}

namespace {

std::size_t BucketOf(char c) {
    if (c >= 'a' && c <= 'z') return static_cast<std::size_t>(c - 'a');
    if (c >= 'A' && c <= 'Z') return static_cast<std::size_t>(c - 'A');
    return 26;
}

}  // namespace

LetterCounts::LetterCounts(std::string_view text) {
    for (const char c : text) ++counts[BucketOf(c)];
}

std::size_t BagDistance(const LetterCounts& counts, std::string_view b) {
    std::array<int, 27> left = counts.counts;
    for (const char c : b) --left[BucketOf(c)];
    std::size_t surplusA = 0;
    std::size_t surplusB = 0;
    for (const int n : left) {
        if (n > 0) surplusA += static_cast<std::size_t>(n);
        else surplusB += static_cast<std::size_t>(-n);
    }
    return std::max(surplusA, surplusB);
}

std::size_t EditDistance(std::string_view a, std::string_view b, std::size_t limit, bool foldCase) {
    const std::size_t gap = a.size() > b.size() ? a.size() - b.size() : b.size() - a.size();
    if (gap > limit) return limit + 1;
    const std::size_t beyond = limit + 1;
    auto letter = [foldCase](char c) {
        return foldCase && c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    };
    // Three rows of the table of the optimal string alignment: the one
    // before the previous is what a swap of two neighbours looks back to.
    // Names are short, so the rows mostly live on the stack.
    constexpr std::size_t shortLength = 64;
    std::array<std::size_t, 3 * shortLength> shortRows;
    std::vector<std::size_t> longRows;
    const std::size_t width = b.size() + 1;
    std::size_t* rows = shortRows.data();
    if (width > shortLength) {
        longRows.resize(3 * width);
        rows = longRows.data();
    }
    std::size_t* before = rows;
    std::size_t* previous = rows + width;
    std::size_t* current = rows + 2 * width;
    for (std::size_t j = 0; j < width; ++j) previous[j] = std::min(j, beyond);
    for (std::size_t i = 1; i <= a.size(); ++i) {
        current[0] = std::min(i, beyond);
        std::size_t rowMinimum = current[0];
        for (std::size_t j = 1; j < width; ++j) {
            const char other = letter(b[j - 1]);
            std::size_t cell = std::min({previous[j] + 1, current[j - 1] + 1,
                                         previous[j - 1] + (a[i - 1] == other ? 0 : 1)});
            if (i > 1 && j > 1 && a[i - 1] == letter(b[j - 2]) && a[i - 2] == other)
                cell = std::min(cell, before[j - 2] + 1);
            current[j] = std::min(cell, beyond);
            rowMinimum = std::min(rowMinimum, current[j]);
        }
        if (rowMinimum > limit) return beyond;
        std::swap(before, previous);
        std::swap(previous, current);
    }
    return std::min(previous[b.size()], beyond);
}

}  // namespace kestu
