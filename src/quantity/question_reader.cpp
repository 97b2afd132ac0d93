// Splitting a question at the word that separates the quantity from the unit.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "quantity/question_reader.h"

#include <cstddef>
#include <utility>

namespace kestu {

namespace {

std::string_view Trim(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

struct Split {
    std::size_t at = 0;  // where the word stands
    Question question;
};

// Tries the places of `word`, from the right. A word that must stand alone
// needs a blank on each side.
std::optional<Split> SplitAt(std::string_view text, std::string_view word, bool alone,
                             const QuestionCheck& answers) {
    std::size_t from = std::string_view::npos;
    for (;;) {
        const std::size_t at = text.rfind(word, from);
        if (at == std::string_view::npos) return std::nullopt;
        const std::size_t after = at + word.size();
        const bool standsAlone = at > 0 && text[at - 1] == ' ' && after < text.size() && text[after] == ' ';
        if (!alone || standsAlone) {
            const std::string_view quantity = Trim(text.substr(0, at));
            const std::string_view to = Trim(text.substr(after));
            if (!quantity.empty() && !to.empty() && answers(quantity, to))
                return Split{at, Question{std::string(quantity), std::string(to)}};
        }
        if (at == 0) return std::nullopt;
        from = at - 1;
    }
}

// The words that ask for the answer's unit, in one table. Those of the
// first rank are tried together, rightmost first, before any of the second;
// the second rank's words are more often names of units themselves ("in"
// the inch, "a" the are) than "to" is ("to [Japanese]").
struct QuestionWord {
    std::string_view word;
    bool alone;  // stands between blanks
    int rank;
};
constexpr QuestionWord questionWords[] = {
    {"to", true, 0}, {"->", false, 0}, {"in", true, 1}, {"nach", true, 1}, {"en", true, 1}, {"a", true, 1},
};

}  // namespace

std::optional<Question> SplitQuestion(std::string_view text, const QuestionCheck& answers) {
    for (const int rank : {0, 1}) {
        std::optional<Split> best;
        for (const QuestionWord& word : questionWords) {
            if (word.rank != rank) continue;
            std::optional<Split> split = SplitAt(text, word.word, word.alone, answers);
            if (split && (!best || split->at > best->at)) best = std::move(split);
        }
        if (best) return std::move(best->question);
    }
    return std::nullopt;
}

bool HoldsQuestionWord(std::string_view text) {
    for (const QuestionWord& word : questionWords) {
        const std::string spaced = word.alone ? " " + std::string(word.word) + " " : std::string(word.word);
        if (text.find(spaced) != std::string_view::npos) return true;
    }
    return false;
}


}  // namespace kestu
