// Typed quantities on the command line: reading, resolving and answering them.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/quantity_question.h"

#include <cmath>

#include "cli/cli_options.h"
#include "platform/message_display.h"
#include "quantity/question_reader.h"

namespace kestu {

namespace {

// An outcome without an answer: the status and the message to print
// (empty when the engine has printed its own).
QuantityOutcome Failure(int status, std::string message = {}) {
    QuantityOutcome outcome;
    outcome.status = status;
    outcome.error = std::move(message);
    return outcome;
}

// A successful outcome with its answer text.
QuantityOutcome Success(std::string answer) {
    QuantityOutcome outcome;
    outcome.status = exitSuccess;
    outcome.answer = std::move(answer);
    return outcome;
}

std::string NotAQuantity(std::string_view text) {
    return "'" + std::string(text) + "' is not a quantity: give numbers with units, as in \"5 ft 3 in\"";
}

}  // namespace

QuantityQuestions::QuantityQuestions(CliSession& session, const UnitResolver& resolver)
    : session_(session), reading_(resolver, session.converter) {}

bool QuantityQuestions::LooksLikeQuestion(std::string_view text) {
    return SplitQuestion(text, [](std::string_view, std::string_view) { return true; }).has_value();
}

const std::optional<UnitPair>& QuantityQuestions::FindPair(const std::string& from, const std::string& to) {
    key_.assign(from);
    key_ += '\0';
    key_ += to;
    const auto [entry, added] = pairs_.try_emplace(key_);
    if (added) {
        UnitPair pair;
        if (session_.FindPair(from, to, pair) == PairLookup::Found && pair.to != nullptr && pair.from->numeric != 0)
            entry->second = std::move(pair);
    }
    return entry->second;
}

QuantityOutcome QuantityQuestions::AskQuestion(std::string_view text, bool bareNumber, bool alternatives) {
    // The rightmost split whose sides resolve; when there is none, the
    // split a reader would take first, to say what is wrong with it.
    const std::optional<Question> question = reading_.Split(text);
    if (!question)
        return Failure(exitUsage,
                       "'" + std::string(text) + "' is not a question: ask QUANTITY to UNIT, as in \"5 ft 3 in to cm\"");
    return AskQuantity(question->quantity, question->to, bareNumber, alternatives);
}

QuantityOutcome QuantityQuestions::AskQuantity(std::string_view quantity, std::string_view to, bool bareNumber,
                                               bool alternatives) {
    const std::optional<TypedQuantity> typed = reading_.Read(quantity);
    if (!typed) return Failure(exitUsage, NotAQuantity(quantity));
    return Answer(*typed, to, bareNumber, alternatives);
}

QuantityOutcome QuantityQuestions::AskValue(std::string_view value, std::string_view from, std::string_view to,
                                            bool bareNumber, bool alternatives) {
    // The value is read again by SetInput, which reports what is wrong with it.
    TypedQuantity quantity;
    QuantityTerm term;
    term.number = 0.0;
    term.numberText.assign(value);
    term.unit.assign(from);
    quantity.terms.push_back(std::move(term));
    return Answer(quantity, to, bareNumber, alternatives);
}

QuantityOutcome QuantityQuestions::Answer(const TypedQuantity& quantity, std::string_view to, bool bareNumber,
                                          bool alternatives) {
    // A value in one unit asked in one unit is the pair VALUE FROM TO finds,
    // so that both forms give the same answer.
    if (quantity.terms.size() == 1 && to.find(';') == std::string_view::npos) {
        const QuantityTerm& term = quantity.terms[0];
        if (const std::optional<UnitPair>& found = FindPair(term.unit, std::string(to))) {
            const UnitPair& pair = *found;
            const int shown = session_.messages.count;
            if (!session_.converter.SetInput(*pair.from, (quantity.negative ? "-" : "") + term.numberText))
                return Failure(exitFailure);
            std::string answer = session_.converter.FormatQuantity(*pair.to, bareNumber, alternatives);
            if (answer.empty() || session_.messages.count != shown) return Failure(exitFailure);
            QuantityOutcome outcome = Success(std::move(answer));
            outcome.from = pair.from;
            outcome.to = pair.to;
            if (pair.to->numeric != 0) outcome.value = session_.converter.GetValueInUnit(*pair.to);
            return outcome;
        }
    }
    const QuantityResolution asked = reading_.Resolve(quantity, to);
    switch (asked.error) {
        case QuantityError::None: break;
        case QuantityError::InvalidValue:
        case QuantityError::ValueRange:
            // Said as SetInput says it.
            session_.messages.ShowMessage(asked.message, MessageButtons::Ok, MessageIcon::Stop);
            return Failure(exitFailure);
        case QuantityError::NotAQuantity:
        case QuantityError::Unit:
        case QuantityError::Mixed: return Failure(exitUsage, asked.message);
    }
    // Any message the engine prints (a bad value, a factor it cannot
    // evaluate) makes the answer untrustworthy, so none is given.
    const int shown = session_.messages.count;
    const std::optional<std::string> answer =
        AnswerQuantity(session_.converter, session_.messages, asked, bareNumber, alternatives);
    if (!answer || session_.messages.count != shown) return Failure(exitFailure);
    QuantityOutcome outcome = Success(*answer);
    if (!asked.terms.empty()) outcome.from = asked.terms.front().unit;
    if (!asked.to.empty()) outcome.to = asked.to.front().unit;
    if (asked.to.size() == 1) {
        outcome.value = session_.converter.GetValueInUnit(*asked.to.front().unit);
    } else {
        const std::vector<AnswerUnit> units = MixedAnswerUnits(session_.converter, asked);
        const int digits = session_.converter.Options().significantDigits;
        const MixedParts split = SplitMixedAnswer(session_.converter.BaseValue(), units, digits);
        for (std::size_t i = 0; i < split.values.size() && i < units.size(); ++i) {
            const bool last = i + 1 == split.values.size();
            // Shown as in the answer: whole numbers in full, the last part
            // with the significant digits.
            const std::string number = session_.converter.FormatNumber(split.values[i], last ? digits : 17);
            const std::string& piece = units[i].piece;
            const std::size_t at = piece.find('@');
            const std::string text = at == std::string::npos
                                         ? number + piece
                                         : piece.substr(0, at) + number + piece.substr(at + 1);
            // The rest after the subtractions may miss a whole number by a
            // few units in the last place: 2.999 999 999 999 999 6 is 3.
            double part = split.values[i];
            if (std::fabs(part - std::round(part)) <= 1e-12 * std::fmax(1.0, std::fabs(part))) part = std::round(part);
            outcome.parts.push_back({asked.to[i].unit->GetName(0, false), split.negative ? -part : part, text});
        }
    }
    return outcome;
}

}  // namespace kestu
