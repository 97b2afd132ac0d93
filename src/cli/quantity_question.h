// The conversion forms of tovix-cli that read a typed quantity: questions, QUANTITY TO and mixed answers.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <vector>
#include <string>
#include <string_view>
#include <unordered_map>

#include "cli/cli_session.h"
#include "quantity/quantity_answer.h"
#include "quantity/question_answers.h"
#include "quantity/unit_resolver.h"

namespace kestu {

// What asking a quantity came to.
struct QuantityOutcome {
    int status = 0;      // the exit status: exitSuccess, exitFailure or exitUsage
    std::string answer;  // with exitSuccess
    // The message to print for a failure; empty when the engine has printed
    // its own (an invalid value, a factor that does not evaluate).
    std::string error;
    // With exitSuccess, for --json: the units answered from and in (the
    // first term's and the first answer unit), the value in the answer unit
    // when there is one, and a mixed answer's parts.
    const Unit* from = nullptr;
    const Unit* to = nullptr;
    std::optional<double> value;
    struct Part {
        std::string unit;   // the unit's first name
        double value = 0;   // signed as the quantity is
        std::string text;   // this unit's number and abbreviation as the answer shows them
    };
    std::vector<Part> parts;
};

// Answers typed quantities on a session whose database is loaded, through
// the session's resolver.
class QuantityQuestions {
public:
    // `resolver` is the session's, which must have one.
    QuantityQuestions(CliSession& session, const UnitResolver& resolver);
    QuantityQuestions(const QuantityQuestions&) = delete;
    QuantityQuestions& operator=(const QuantityQuestions&) = delete;

    // "QUANTITY to TO" in one text (also "->" and "in" between).
    QuantityOutcome AskQuestion(std::string_view text, bool bareNumber, bool alternatives);
    // A quantity ("5 ft 3 in") in TO, which may list units ("ft;in").
    QuantityOutcome AskQuantity(std::string_view quantity, std::string_view to, bool bareNumber,
                                bool alternatives);
    // VALUE FROM TO with a mixed TO ("175 cm ft;in").
    QuantityOutcome AskValue(std::string_view value, std::string_view from, std::string_view to,
                             bool bareNumber, bool alternatives);
    // True when the text holds "to", "->" or "in" where a question is split.
    static bool LooksLikeQuestion(std::string_view text);

private:
    QuantityOutcome Answer(const TypedQuantity& quantity, std::string_view to, bool bareNumber,
                           bool alternatives);
    // FindPair for a one-term quantity, kept for the same unit texts.
    const std::optional<UnitPair>& FindPair(const std::string& from, const std::string& to);

    CliSession& session_;
    // The database cannot change during a run, so what the resolver said of
    // a text holds for every later line that has it.
    QuestionReading reading_;
    std::unordered_map<std::string, std::optional<UnitPair>> pairs_;
    std::string key_;
};

}  // namespace kestu
