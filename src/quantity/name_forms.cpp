// Normalised, singular and unqualified forms of unit names.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "quantity/name_forms.h"

#include <algorithm>
#include <array>
#include <optional>

namespace kestu {

namespace {

bool IsAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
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
            for (std::size_t k = from; k < word.size(); ++k)
                if (word[k] >= 'A' && word[k] <= 'Z') word[k] = static_cast<char>(word[k] - 'A' + 'a');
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

std::vector<std::string> PluralStems(std::string_view text) {
    std::vector<std::string> stems;
    if (text.ends_with('s') && text.size() >= 3) stems.emplace_back(text.substr(0, text.size() - 1));
    if (text.ends_with("es") && text.size() >= 4) stems.emplace_back(text.substr(0, text.size() - 2));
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
    // Only cells within `limit` of the diagonal can stay within the limit;
    // the others count as beyond it. One row of the table; names are short,
    // so it mostly lives on the stack.
    const std::size_t beyond = limit + 1;
    // Left uninitialised: the cells used are set below.
    std::array<std::size_t, 64> shortRow;
    std::vector<std::size_t> longRow;
    std::size_t* row = shortRow.data();
    if (b.size() + 1 > shortRow.size()) {
        longRow.resize(b.size() + 1);
        row = longRow.data();
    }
    for (std::size_t j = 0; j <= b.size(); ++j) row[j] = std::min(j, beyond);
    for (std::size_t i = 1; i <= a.size(); ++i) {
        const std::size_t first = i > limit ? i - limit : 1;
        const std::size_t last = std::min(b.size(), i + limit);
        std::size_t diagonal = row[first - 1];
        row[first - 1] = first == 1 ? std::min(i, beyond) : beyond;
        std::size_t rowMinimum = row[first - 1];
        for (std::size_t j = first; j <= last; ++j) {
            const std::size_t above = row[j];
            char other = b[j - 1];
            if (foldCase && other >= 'A' && other <= 'Z') other = static_cast<char>(other - 'A' + 'a');
            const std::size_t cell =
                std::min({above + 1, row[j - 1] + 1, diagonal + (a[i - 1] == other ? 0 : 1), beyond});
            row[j] = cell;
            diagonal = above;
            rowMinimum = std::min(rowMinimum, cell);
        }
        if (last < b.size()) row[last + 1] = beyond;
        if (rowMinimum > limit) return beyond;
    }
    return std::min(row[b.size()], beyond);
}

}  // namespace kestu
