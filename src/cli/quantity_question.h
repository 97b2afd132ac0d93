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
#include "conversion/fraction_format.h"
#include "quantity/fraction_answer.h"
#include "quantity/quantity_answer.h"
#include "quantity/quantity_arithmetic.h"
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
    const CategoryPage* category = nullptr;  // the category answered in, composed units too
    std::string input;                       // the quantity or VALUE as given
    std::optional<double> value;
    struct Part {
        std::string unit;   // the unit's first name
        double value = 0;   // signed as the quantity is
        std::string text;   // this unit's number and abbreviation as the answer shows them
    };
    std::vector<Part> parts;
    std::optional<FractionAnswer> fraction;  // with a fraction asked for, the answer's
    bool reciprocal = false;  // the answer is the reciprocal of the quantity ("2 s" in Hz)
    // The quantity was a named value ("US 10 men"): `from` is it, and `to`
    // the named value asked in, or null with `group` the system asked in.
    bool named = false;
    std::string group;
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
    // AskQuestion for a text that may be no question at all: nothing, with
    // nothing done, when the text holds no "to", "->", "in" or other
    // question word where a question is split.
    std::optional<QuantityOutcome> AskIfQuestion(std::string_view text, bool bareNumber, bool alternatives);
    // A quantity ("5 ft 3 in") in TO, which may list units ("ft;in").
    QuantityOutcome AskQuantity(std::string_view quantity, std::string_view to, bool bareNumber,
                                bool alternatives);
    // VALUE FROM TO with a mixed TO ("175 cm ft;in").
    QuantityOutcome AskValue(std::string_view value, std::string_view from, std::string_view to,
                             bool bareNumber, bool alternatives);
    // Whether later outcomes carry `value`, which only --json shows (they do
    // unless told otherwise): it costs each answer another evaluation.
    void SetValuesWanted(bool wanted) { valuesWanted_ = wanted; }
    // Later answers rounded to this fraction (tovix-cli --fraction); none: as they are.
    void SetFraction(std::optional<FractionChoice> choice) { fraction_ = choice; }
    // The reciprocal of a quantity in TO, for sides of inverse dimensions
    // that no category holds together ("2 s" in Hz); nothing when that is
    // not so.
    std::optional<QuantityOutcome> AskReciprocal(std::string_view quantity, std::string_view to, bool bareNumber,
                                                 bool alternatives);

private:
    QuantityOutcome Answer(const TypedQuantity& quantity, std::string_view to, bool bareNumber,
                           bool alternatives);
    // Answer, built in `outcome`, which is fresh: a batch answers every line
    // in the place its caller keeps. `kept`, when known, is the resolution
    // kept for the quantity's units in `to` (QuestionReading::Kept).
    void AnswerInto(const TypedQuantity& quantity, std::string_view to, bool bareNumber, bool alternatives,
                    QuantityOutcome& outcome, const QuantityResolution* kept = nullptr);
    // A quantity text that names a named value, asked in a system or
    // another named value of its category; nothing when it names none.
    std::optional<QuantityOutcome> AskNamedValue(std::string_view quantity, std::string_view to);
    // AskQuantity for a plain quantity already read from `text`.
    QuantityOutcome AnswerRead(const TypedQuantity& typed, std::string_view text, std::string_view to,
                               bool bareNumber, bool alternatives);
    // AnswerRead, built in `outcome` as AnswerInto builds it.
    void AnswerReadInto(const TypedQuantity& typed, std::string_view text, std::string_view to, bool bareNumber,
                        bool alternatives, QuantityOutcome& outcome, const QuantityResolution* kept = nullptr);
    // FindPair for a one-term quantity, kept for the same unit texts.
    const std::optional<UnitPair>& FindPair(const std::string& from, const std::string& to);

    // A text of arithmetic on quantities ("100 W * 3 h") in TO.
    QuantityOutcome AnswerArithmetic(std::string_view text, std::string_view to, bool bareNumber, bool alternatives);
    // The answer to what the arithmetic computed; `shown` is the count of
    // messages before it.
    QuantityOutcome AnswerComputed(const ArithmeticAnswer& computed, int shown, bool bareNumber, bool alternatives);
    // QuantityArithmetic::Evaluate, the last answer kept: a question is
    // evaluated when it is split and again when it is answered.
    const ArithmeticAnswer& Evaluate(std::string_view text, std::string_view to);
    // Replaces the outcome's answer by its fraction in `units`, from BASE;
    // false after the converter has shown a message.
    bool RoundToFraction(QuantityOutcome& outcome, const CategoryPage& category,
                         const std::vector<const Unit*>& units);

    CliSession& session_;
    std::optional<FractionChoice> fraction_;
    bool valuesWanted_ = true;
    QuantityArithmetic arithmetic_;
    std::string evaluatedKey_;
    ArithmeticAnswer evaluated_;
    // The database cannot change during a run, so what the resolver said of
    // a text holds for every later line that has it.
    QuestionReading reading_;
    // The quantity of the last split AskQuestion found to resolve, as read
    // from `splitText_`, and the resolution kept for its units when there
    // was one: the answer needs no second reading or look-up.
    std::string splitText_;
    std::optional<TypedQuantity> splitRead_;
    const QuantityResolution* splitKept_ = nullptr;
    std::unordered_map<std::string, std::optional<UnitPair>> pairs_;
    std::string key_;
};

}  // namespace kestu
