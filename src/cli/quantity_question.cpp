// Typed quantities on the command line: reading, resolving and answering them.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/quantity_question.h"

#include <algorithm>
#include <cmath>

#include "cli/cli_options.h"
#include "platform/message_display.h"
#include "quantity/mixed_answer.h"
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

// Each line of a reciprocal answer says so, each being read alone.
std::string MarkedReciprocal(const std::string& answer) {
    constexpr std::string_view mark = " (reciprocal)";
    std::string marked;
    std::size_t start = 0;
    for (std::size_t end = answer.find('\n'); ; end = answer.find('\n', start)) {
        std::string_view line = std::string_view(answer).substr(start, end == std::string::npos ? end : end - start);
        const bool carriageReturn = line.ends_with('\r');
        if (carriageReturn) line.remove_suffix(1);
        marked += line;
        marked += mark;
        if (carriageReturn) marked += '\r';
        if (end == std::string::npos) break;
        marked += '\n';
        start = end + 1;
    }
    return marked;
}

}  // namespace

QuantityQuestions::QuantityQuestions(CliSession& session, const UnitResolver& resolver)
    : session_(session), arithmetic_(resolver, session.converter), reading_(resolver, session.converter) {}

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
    if (std::optional<QuantityOutcome> outcome = AskIfQuestion(text, bareNumber, alternatives))
        return std::move(*outcome);
    return Failure(exitUsage,
                   "'" + std::string(text) + "' is not a question: ask QUANTITY to UNIT, as in \"5 ft 3 in to cm\"");
}

std::optional<QuantityOutcome> QuantityQuestions::AskIfQuestion(std::string_view text, bool bareNumber,
                                                                bool alternatives) {
    // The rightmost split whose sides resolve; when there is none, the
    // split a reader would take first, to say what is wrong with it.
    const QuestionCheck resolves = [this](std::string_view quantity, std::string_view to) {
        const ExpressionForm form = arithmetic_.FormOf(quantity);
        if (form != ExpressionForm::Quantity && Evaluate(quantity, to).error == QuantityError::None) return true;
        if (form == ExpressionForm::Arithmetic) return false;
        std::optional<TypedQuantity> typed = reading_.Read(quantity);
        const QuantityResolution* kept = typed ? reading_.Kept(*typed, to) : nullptr;
        if (kept != nullptr || (typed && reading_.Resolves(*typed, to))) {
            if (form == ExpressionForm::Quantity) {
                splitText_.assign(quantity);
                splitRead_ = std::move(typed);
                splitKept_ = kept;
            }
            return true;
        }
        const std::optional<NamedValuePair>& named = reading_.ResolveNamed(quantity, to);
        return named && named->error == ResolveError::None;
    };
    splitRead_.reset();
    // One outcome, returned on every path, is built in the caller's place,
    // and the answer is built inside it: a batch comes here for every line.
    std::optional<QuantityOutcome> outcome;
    // Nothing only where no split exists at all: the checks are asked of
    // splits alone.
    const std::optional<Question> question = reading_.Split(text, nullptr, &resolves);
    if (!question) return outcome;
    if (splitRead_ && splitText_ == question->quantity) {
        AnswerReadInto(*splitRead_, question->quantity, question->to, bareNumber, alternatives, outcome.emplace(),
                       splitKept_);
        return outcome;
    }
    outcome = AskQuantity(question->quantity, question->to, bareNumber, alternatives);
    return outcome;
}

QuantityOutcome QuantityQuestions::AskQuantity(std::string_view quantity, std::string_view to, bool bareNumber,
                                               bool alternatives) {
    // A text with operators is arithmetic alone: the quantity reader would
    // take "2 m * 3 m" for the sum of "2 m *" and "3 m", its names being
    // found without their stray signs. A sum the arithmetic cannot answer
    // (units without dimensions) the reader may.
    const ExpressionForm form = arithmetic_.FormOf(quantity);
    if (form == ExpressionForm::Arithmetic) return AnswerArithmetic(quantity, to, bareNumber, alternatives);
    if (form == ExpressionForm::Sum) {
        if (Evaluate(quantity, to).error == QuantityError::None)
            return AnswerArithmetic(quantity, to, bareNumber, alternatives);
        const std::optional<TypedQuantity> typed = reading_.Read(quantity);
        if (!typed || reading_.Resolve(*typed, to).error != QuantityError::None)
            return AnswerArithmetic(quantity, to, bareNumber, alternatives);
        return Answer(*typed, to, bareNumber, alternatives);
    }
    const std::optional<TypedQuantity> typed = reading_.Read(quantity);
    if (!typed) {
        if (std::optional<QuantityOutcome> named = AskNamedValue(quantity, to)) return std::move(*named);
        return Failure(exitUsage, NotAQuantity(quantity));
    }
    return AnswerRead(*typed, quantity, to, bareNumber, alternatives);
}

QuantityOutcome QuantityQuestions::AnswerRead(const TypedQuantity& typed, std::string_view text, std::string_view to,
                                              bool bareNumber, bool alternatives) {
    QuantityOutcome outcome;
    AnswerReadInto(typed, text, to, bareNumber, alternatives, outcome);
    return outcome;
}

void QuantityQuestions::AnswerReadInto(const TypedQuantity& typed, std::string_view text, std::string_view to,
                                       bool bareNumber, bool alternatives, QuantityOutcome& outcome,
                                       const QuantityResolution* kept) {
    AnswerInto(typed, to, bareNumber, alternatives, outcome, kept);
    outcome.input.assign(text);
    if (outcome.status == exitUsage) {
        if (std::optional<QuantityOutcome> inverse = AskReciprocal(text, to, bareNumber, alternatives)) {
            outcome = std::move(*inverse);
            outcome.input.assign(text);
        } else if (std::optional<QuantityOutcome> named = AskNamedValue(text, to)) {
            outcome = std::move(*named);
        }
    }
}

std::optional<QuantityOutcome> QuantityQuestions::AskNamedValue(std::string_view quantity, std::string_view to) {
    const std::optional<NamedValuePair>& named = reading_.ResolveNamed(quantity, to);
    if (!named) return std::nullopt;
    if (named->error != ResolveError::None) return Failure(exitUsage, named->message);
    // Answered as VALUE FROM TO answers a named value: the partner's name,
    // or that there is none.
    const Unit* partner = NamedValuePartner(*named);
    QuantityOutcome outcome = Success(partner != nullptr ? partner->GetName(0, false) : NoConversionText());
    outcome.named = true;
    outcome.from = named->from;
    outcome.to = named->to;
    outcome.group = named->toGroup;
    outcome.category = named->category;
    return outcome;
}

const ArithmeticAnswer& QuantityQuestions::Evaluate(std::string_view text, std::string_view to) {
    key_.assign(text);
    key_ += '\0';
    key_ += to;
    if (key_ != evaluatedKey_) {
        evaluated_ = arithmetic_.Evaluate(text, to);
        evaluatedKey_ = key_;
    }
    return evaluated_;
}

QuantityOutcome QuantityQuestions::AnswerArithmetic(std::string_view text, std::string_view to, bool bareNumber,
                                                    bool alternatives) {
    const int shown = session_.messages.count;
    const ArithmeticAnswer computed = Evaluate(text, to);
    evaluatedKey_.clear();  // the converter's state is the answer's from here on
    return AnswerComputed(computed, shown, bareNumber, alternatives);
}

std::optional<QuantityOutcome> QuantityQuestions::AskReciprocal(std::string_view quantity, std::string_view to,
                                                                bool bareNumber, bool alternatives) {
    const int shown = session_.messages.count;
    const ArithmeticAnswer computed = arithmetic_.Evaluate(quantity, to, true);
    evaluatedKey_.clear();
    if (computed.error != QuantityError::None || !computed.reciprocal || session_.messages.count != shown)
        return std::nullopt;
    return AnswerComputed(computed, shown, bareNumber, alternatives);
}

QuantityOutcome QuantityQuestions::AnswerComputed(const ArithmeticAnswer& computed, int shown, bool bareNumber,
                                                  bool alternatives) {
    switch (computed.error) {
        case QuantityError::None: break;
        case QuantityError::InvalidValue:
            if (computed.message.empty() || session_.messages.count != shown) return Failure(exitFailure);
            [[fallthrough]];
        case QuantityError::ValueRange:
            session_.messages.ShowMessage(computed.message, MessageButtons::Ok, MessageIcon::Stop);
            return Failure(exitFailure);
        case QuantityError::NotAQuantity:
        case QuantityError::Unit:
        case QuantityError::Mixed: return Failure(exitUsage, computed.message);
    }
    UnitConverter& converter = session_.converter;
    converter.SetBaseValue(computed.base);
    std::string answer;
    if (computed.to.size() == 1) {
        answer = converter.FormatQuantity(*computed.to.front(), bareNumber, alternatives);
    } else {
        std::vector<AnswerUnit> units;
        for (const Unit* unit : computed.to) units.push_back(AnswerUnitOf(converter, *unit));
        answer = FormatMixedAnswer(computed.base, units, converter.Options());
    }
    if (answer.empty() || session_.messages.count != shown) return Failure(exitFailure);
    QuantityOutcome outcome = Success(std::move(answer));
    outcome.reciprocal = computed.reciprocal;
    outcome.to = computed.to.front();
    if (computed.to.size() == 1 && valuesWanted_) outcome.value = converter.GetValueInUnit(*computed.to.front());
    if (computed.category != nullptr && !RoundToFraction(outcome, *computed.category, computed.to))
        return Failure(exitFailure);
    if (computed.reciprocal) outcome.answer = MarkedReciprocal(outcome.answer);
    return outcome;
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
    QuantityOutcome outcome = Answer(quantity, to, bareNumber, alternatives);
    if (outcome.status == exitUsage) {
        const std::string asked = std::string(value) + " " + std::string(from);
        if (std::optional<QuantityOutcome> inverse = AskReciprocal(asked, to, bareNumber, alternatives)) {
            inverse->input.assign(value);
            return std::move(*inverse);
        }
    }
    outcome.input.assign(value);
    return outcome;
}

QuantityOutcome QuantityQuestions::Answer(const TypedQuantity& quantity, std::string_view to, bool bareNumber,
                                          bool alternatives) {
    QuantityOutcome outcome;
    AnswerInto(quantity, to, bareNumber, alternatives, outcome);
    return outcome;
}

void QuantityQuestions::AnswerInto(const TypedQuantity& quantity, std::string_view to, bool bareNumber,
                                   bool alternatives, QuantityOutcome& outcome, const QuantityResolution* kept) {
    // A value in one unit asked in one unit is the pair VALUE FROM TO finds,
    // so that both forms give the same answer.
    if (quantity.terms.size() == 1 && to.find(';') == std::string_view::npos) {
        const QuantityTerm& term = quantity.terms[0];
        if (const std::optional<UnitPair>& found = FindPair(term.unit, std::string(to))) {
            const UnitPair& pair = *found;
            const int shown = session_.messages.count;
            if (!session_.converter.SetInput(*pair.from, (quantity.negative ? "-" : "") + term.numberText)) {
                outcome = Failure(exitFailure);
                return;
            }
            std::string answer = session_.converter.FormatQuantity(*pair.to, bareNumber, alternatives);
            if (answer.empty() || session_.messages.count != shown) {
                outcome = Failure(exitFailure);
                return;
            }
            if (const std::optional<std::string> range = AnswerRangeError(session_.converter, *pair.to, answer)) {
                session_.messages.ShowMessage(*range, MessageButtons::Ok, MessageIcon::Stop);
                outcome = Failure(exitFailure);
                return;
            }
            outcome.status = exitSuccess;
            outcome.answer = std::move(answer);
            outcome.from = pair.from;
            outcome.to = pair.to;
            outcome.category = pair.category;
            if (pair.to->numeric != 0 && valuesWanted_) outcome.value = session_.converter.GetValueInUnit(*pair.to);
            if (pair.category != nullptr && !RoundToFraction(outcome, *pair.category, {pair.to}))
                outcome = Failure(exitFailure);
            return;
        }
    }
    // A batch asks the same units line after line: their kept resolution
    // is used as it stands, with this quantity's numbers.
    std::optional<QuantityResolution> resolved;
    if (kept == nullptr) kept = reading_.Kept(quantity, to);
    const QuantityResolution& asked = kept != nullptr ? *kept : resolved.emplace(reading_.Resolve(quantity, to));
    switch (asked.error) {
        case QuantityError::None: break;
        case QuantityError::InvalidValue:
        case QuantityError::ValueRange:
            // Said as SetInput says it.
            session_.messages.ShowMessage(asked.message, MessageButtons::Ok, MessageIcon::Stop);
            outcome = Failure(exitFailure);
            return;
        case QuantityError::NotAQuantity:
        case QuantityError::Unit:
        case QuantityError::Mixed:
            outcome = Failure(exitUsage, asked.message);
            return;
    }
    // Any message the engine prints (a bad value, a factor it cannot
    // evaluate) makes the answer untrustworthy, so none is given.
    const int shown = session_.messages.count;
    const std::optional<std::string> answer =
        AnswerQuantity(session_.converter, session_.messages, asked, quantity, bareNumber, alternatives);
    if (!answer || session_.messages.count != shown) {
        outcome = Failure(exitFailure);
        return;
    }
    outcome.status = exitSuccess;
    outcome.answer = *answer;
    outcome.category = asked.category;
    if (!asked.terms.empty()) outcome.from = asked.terms.front().unit;
    if (!asked.to.empty()) outcome.to = asked.to.front().unit;
    if (asked.to.size() == 1) {
        if (valuesWanted_) outcome.value = session_.converter.GetValueInUnit(*asked.to.front().unit);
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
    if (fraction_) {
        std::vector<const Unit*> units;
        for (const ResolvedUnit& unit : asked.to) units.push_back(unit.unit);
        if (!RoundToFraction(outcome, *asked.category, units)) outcome = Failure(exitFailure);
    }
}

bool QuantityQuestions::RoundToFraction(QuantityOutcome& outcome, const CategoryPage& category,
                                        const std::vector<const Unit*>& units) {
    if (!fraction_ || units.empty()) return true;
    for (const Unit* unit : units)
        if (unit->numeric == 0) return true;
    const int shown = session_.messages.count;
    std::optional<FractionAnswer> fraction =
        AnswerInFraction(session_.converter, category, reading_.Resolver().MetadataOf(category), units, *fraction_);
    if (!fraction || session_.messages.count != shown) return false;
    outcome.answer = fraction->text;
    for (std::size_t i = 0; i < outcome.parts.size() && i < fraction->partValues.size(); ++i) {
        outcome.parts[i].value = fraction->partValues[i];
        outcome.parts[i].text = fraction->partTexts[i];
    }
    outcome.fraction = std::move(fraction);
    return true;
}

}  // namespace kestu
