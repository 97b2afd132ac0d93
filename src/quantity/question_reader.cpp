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

}  // namespace

std::optional<Question> SplitQuestion(std::string_view text, const QuestionCheck& answers) {
    // "to" and "->" are tried together, rightmost first, before any "in".
    std::optional<Split> to = SplitAt(text, "to", true, answers);
    const std::optional<Split> arrow = SplitAt(text, "->", false, answers);
    if (arrow && (!to || arrow->at > to->at)) to = arrow;
    if (!to) to = SplitAt(text, "in", true, answers);
    if (!to) return std::nullopt;
    return std::move(to->question);
}

}  // namespace kestu
