// Normalised, singular and unqualified forms of unit names.
#include "quantity/name_forms.h"

#include <algorithm>

namespace kestu {

namespace {

bool IsAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The words and "/" marks of a name, before the word rules apply.
std::vector<std::string> NameTokens(std::string_view name) {
    std::vector<std::string> tokens;
    std::string word;
    auto endWord = [&] {
        if (!word.empty()) tokens.push_back(std::move(word));
        word.clear();
    };
    for (std::size_t i = 0; i < name.size(); ++i) {
        const char c = name[i];
        const std::string_view rest = name.substr(i);
        const char before = i > 0 ? name[i - 1] : '\0';
        const char after = i + 1 < name.size() ? name[i + 1] : '\0';
        if (rest.starts_with("\xC2\xB5") || rest.starts_with("\xCE\xBC")) {  // µ, μ
            word += 'u';
            ++i;
        } else if (rest.starts_with("\xC2\xB0")) {  // °
            endWord();
            tokens.emplace_back("deg");
            ++i;
        } else if (rest.starts_with("\xC2\xB2") || rest.starts_with("\xC2\xB3")) {  // ², ³
            word += rest[1] == '\xB2' ? "^2" : "^3";
            ++i;
        } else if (rest.starts_with("\xC2\xB7")) {  // ·
            endWord();
            ++i;
        } else if (c == '/') {
            endWord();
            tokens.emplace_back("/");
        } else if (c == ' ' || c == '\t' || c == '_' || c == '*' || (c == '-' && before != '^') ||
                   (c == '.' && !(IsDigit(before) && IsDigit(after)))) {
            endWord();
        } else {
            word += (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
        }
    }
    endWord();
    return tokens;
}

// "m2" and "m^2" as "m^2": a 2 or 3 that follows a letter is a power.
std::string WithPowerMark(std::string word) {
    if (word.size() >= 2 && (word.back() == '2' || word.back() == '3') && IsAsciiLetter(word[word.size() - 2]))
        word.insert(word.size() - 1, "^");
    return word;
}

}  // namespace

std::string NormaliseName(std::string_view name) {
    std::string result;
    std::string pendingPower;
    // A separator goes between two words; "deg" and "/" join their
    // neighbours directly, so that "°C", "degC" and "deg C" read alike.
    bool glue = true;
    for (std::string& token : NameTokens(name)) {
        if (token == "degree" || token == "degrees") token = "deg";
        if (token == "per") token = "/";
        if (token == "hr") token = "h";
        if (token == "sq" || token == "square") {
            pendingPower = "^2";
            continue;
        }
        if (token == "cu" || token == "cubic") {
            pendingPower = "^3";
            continue;
        }
        if (token == "/") {
            result += token;
            glue = true;
            continue;
        }
        if (!glue) result += ' ';
        glue = token == "deg";
        result += WithPowerMark(std::move(token));
        result += pendingPower;
        pendingPower.clear();
    }
    // "sq" or "cubic" at the end stays as typed: it was no prefix.
    if (!pendingPower.empty()) {
        if (!glue) result += ' ';
        result += pendingPower == "^2" ? "sq" : "cu";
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

std::size_t EditDistance(std::string_view a, std::string_view b, std::size_t limit) {
    const std::size_t gap = a.size() > b.size() ? a.size() - b.size() : b.size() - a.size();
    if (gap > limit) return limit + 1;
    std::vector<std::size_t> row(b.size() + 1);
    for (std::size_t j = 0; j <= b.size(); ++j) row[j] = j;
    for (std::size_t i = 1; i <= a.size(); ++i) {
        std::size_t diagonal = row[0];
        row[0] = i;
        std::size_t rowMinimum = row[0];
        for (std::size_t j = 1; j <= b.size(); ++j) {
            const std::size_t above = row[j];
            row[j] = std::min({above + 1, row[j - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
            diagonal = above;
            rowMinimum = std::min(rowMinimum, row[j]);
        }
        if (rowMinimum > limit) return limit + 1;
    }
    return std::min(row[b.size()], limit + 1);
}

}  // namespace kestu
