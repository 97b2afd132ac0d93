// Splitting a question at the word that separates the quantity from the unit.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "quantity/question_reader.h"

#include <array>
#include <cstddef>
#include <iterator>

namespace kestu {

namespace {

std::string_view Trim(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// The words that ask for the answer's unit, in one table. Those of the
// first rank are tried together, rightmost first, before any of the second;
// the second rank's words are more often names of units themselves ("in"
// the inch, "a" the are) than "to" is ("to [Japanese]"). No two words start
// with the same byte, so at most one stands at any place.
struct QuestionWord {
    std::string_view word;
    bool alone;  // stands between blanks
    int rank;
};
constexpr QuestionWord questionWords[] = {
    {"to", true, 0}, {"->", false, 0}, {"in", true, 1}, {"nach", true, 1}, {"en", true, 1}, {"a", true, 1},
};
constexpr int lowestRank = 1;

// The place in questionWords of the word that starts with each byte, -1
// for a byte that starts none: WordAt runs at every place of a line.
constexpr std::array<signed char, 256> wordStarting = [] {
    std::array<signed char, 256> starting{};
    starting.fill(-1);
    for (std::size_t i = 0; i < std::size(questionWords); ++i) {
        signed char& place = starting[static_cast<unsigned char>(questionWords[i].word[0])];
        // Two words of one first byte would need a list here.
        if (place >= 0) throw "two question words start with the same byte";
        place = static_cast<signed char>(i);
    }
    return starting;
}();

// The word of `rank` (of any rank when negative) that stands at `at` where
// a split could be, or nullptr. A word that must stand alone needs a blank
// on each side.
const QuestionWord* WordAt(std::string_view text, std::size_t at, int rank) {
    const int place = wordStarting[static_cast<unsigned char>(text[at])];
    if (place < 0) return nullptr;
    const QuestionWord& word = questionWords[place];
    if (rank >= 0 && word.rank != rank) return nullptr;
    const std::size_t after = at + word.word.size();
    if (after > text.size()) return nullptr;
    for (std::size_t i = 1; i < word.word.size(); ++i)
        if (text[at + i] != word.word[i]) return nullptr;
    if (word.alone && (at == 0 || text[at - 1] != ' ' || after >= text.size() || text[after] != ' ')) return nullptr;
    return &word;
}

}  // namespace

std::optional<Question> SplitQuestion(std::string_view text, const QuestionCheck& answers) {
    // The places of a rank's words from the right: the first split whose
    // sides are accepted is the rightmost, and no split left of it is asked.
    for (int rank = 0; rank <= lowestRank; ++rank) {
        for (std::size_t at = text.size(); at-- > 0;) {
            const QuestionWord* word = WordAt(text, at, rank);
            if (word == nullptr) continue;
            const std::string_view quantity = Trim(text.substr(0, at));
            const std::string_view to = Trim(text.substr(at + word->word.size()));
            if (!quantity.empty() && !to.empty() && answers(quantity, to))
                return Question{std::string(quantity), std::string(to)};
        }
    }
    return std::nullopt;
}

bool HoldsQuestionWord(std::string_view text) {
    for (std::size_t at = 0; at < text.size(); ++at)
        if (WordAt(text, at, -1) != nullptr) return true;
    return false;
}

}  // namespace kestu
