// Reading a one-line question such as "5 ft 3 in to cm" into its quantity and its unit.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace kestu {

// The two sides of a question, trimmed.
struct Question {
    std::string quantity;
    std::string to;
};

// Tells whether a quantity text and a unit text make a question that can be
// answered (both sides resolve).
using QuestionCheck = std::function<bool(std::string_view quantity, std::string_view to)>;

// question -> quantity ("to" | "->" | "in" | "nach" | "en" | "a") unit
//
// The words are words of their own, between blanks; "->" needs none. Unit
// names may hold these words themselves ("to [Japanese]", "in" for the
// inch, "a" for the are), so the text is split at the rightmost "to" or
// "->" for which `answers` accepts both sides, else at the rightmost "in",
// "nach", "en" or "a" so accepted: "5 ft 3 in in cm" asks for 5 ft 3 in in
// centimetres, "1 ha in a" for hectares in ares. The places are asked from
// the right, and none left of the first accepted. Nothing when no split is
// accepted.
std::optional<Question> SplitQuestion(std::string_view text, const QuestionCheck& answers);

// True when the text holds one of the words a question splits at, where a
// split could be: a cheap test before asking the resolver.
bool HoldsQuestionWord(std::string_view text);

}  // namespace kestu
