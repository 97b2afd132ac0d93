// Reading questions through the resolver, and every answer a typed question has.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "quantity/question_answers.h"

#include <algorithm>
#include <cmath>

#include "quantity/quantity_arithmetic.h"

namespace kestu {

namespace {

// How far a name had to be read from what was typed, as a weight of the
// answer's relevance.
double StepWeight(LookupStep step) {
    switch (step) {
        case LookupStep::Exact:
        case LookupStep::Alternative: return 1.0;
        case LookupStep::Normalised: return 0.95;
        case LookupStep::Plural: return 0.9;
        case LookupStep::Unqualified:
        case LookupStep::BareQualifier: return 0.85;
    }
    return 0.85;
}

std::string JoinNames(const QuestionReading& reading, const std::vector<ResolvedUnit>& units,
                      std::string_view separator) {
    std::string joined;
    for (const ResolvedUnit& unit : units) {
        if (!joined.empty()) joined += separator;
        joined += reading.UnitName(*unit.unit);
    }
    return joined;
}

// "60 mile per hour → kilometre per hour", "5 foot 3 inch → centimetre".
std::string ReadingText(const QuestionReading& reading, const QuantityResolution& asked) {
    std::string text = asked.quantity.negative ? "-" : "";
    for (std::size_t i = 0; i < asked.terms.size() && i < asked.quantity.terms.size(); ++i) {
        if (i > 0) text += ' ';
        text += asked.quantity.terms[i].numberText;
        text += ' ';
        text += reading.UnitName(*asked.terms[i].unit);
    }
    return text + " \u2192 " + JoinNames(reading, asked.to, "; ");
}

// The quantity as a reader takes it again, with the unit texts it holds.
std::string QuantityText(const TypedQuantity& quantity) {
    std::string text = quantity.negative ? "-" : "";
    for (std::size_t i = 0; i < quantity.terms.size(); ++i) {
        if (i > 0) text += ' ';
        text += quantity.terms[i].numberText + ' ' + quantity.terms[i].unit;
    }
    return text;
}

std::string JoinAnswerUnits(const std::vector<std::string>& units) {
    std::string joined;
    for (const std::string& unit : units) {
        if (!joined.empty()) joined += ';';
        joined += unit;
    }
    return joined;
}

double Relevance(const QuantityResolution& asked) {
    double weight = 1.0;
    for (const ResolvedUnit& unit : asked.terms) weight = std::min(weight, StepWeight(unit.step));
    for (const ResolvedUnit& unit : asked.to) weight = std::min(weight, StepWeight(unit.step));
    return weight;
}

// The split of a quantity and the unit texts after its last blank ("175 cm
// ft;in") whose sides resolve, trying the rightmost blank first.
std::optional<Question> SplitAtBlank(QuestionReading& reading, std::string_view text) {
    std::size_t end = text.find_last_not_of(' ');
    if (end == std::string_view::npos) return std::nullopt;
    text = text.substr(0, end + 1);
    for (std::size_t blank = text.rfind(' '); blank != std::string_view::npos && blank > 0;
         blank = text.rfind(' ', blank - 1)) {
        const std::string_view quantity = text.substr(0, blank);
        const std::string_view to = text.substr(blank + 1);
        const std::optional<TypedQuantity> typed = reading.Read(quantity);
        if (typed && reading.Resolve(*typed, to).error == QuantityError::None)
            return Question{std::string(quantity), std::string(to)};
    }
    return std::nullopt;
}

// Gathers the answers of one question, each once.
class Answers {
public:
    Answers(QuestionReading& reading, MessageCapture& messages, std::size_t limit)
        : reading_(reading), messages_(messages), limit_(limit) {}

    bool Full() const { return answers_.size() >= limit_; }

    // Adds the answer of `asked`, resolved; false when the converter
    // refused it.
    bool Add(const QuantityResolution& asked, std::string question, double weight) {
        if (Full()) return false;
        // Messages held back while reading the question do not count
        // against its answer: only those of the answer itself.
        const MessageCapture::Quiet quiet(messages_);
        const std::size_t before = quiet.HeldBack();
        const std::optional<std::string> answer =
            AnswerQuantity(reading_.Converter(), messages_, asked, false, false);
        if (!answer || answer->empty() || quiet.HeldBack() != before) return false;
        QuestionAnswer found;
        found.answer = answer->substr(0, answer->find_first_of("\r\n"));
        found.reading = ReadingText(reading_, asked);
        found.question = std::move(question);
        found.category = asked.category;
        found.quantity = QuantityText(asked.quantity);
        if (!asked.terms.empty() && !asked.terms[0].composed) found.from = asked.terms[0].unit;
        if (!asked.to.empty() && !asked.to[0].composed) found.to = asked.to[0].unit;
        found.relevance = Relevance(asked) * weight;
        return Keep(std::move(found));
    }

    // Adds the answer of a named value asked in a system or another named
    // value; false when it has no partner there.
    bool AddNamed(const NamedValuePair& pair, std::string question, double weight) {
        if (Full()) return false;
        const Unit* partner = NamedValuePartner(pair);
        if (partner == nullptr) return false;
        QuestionAnswer found;
        found.answer = partner->GetName(0, false);
        found.reading = reading_.UnitName(*pair.from) + " \u2192 " +
                        (pair.to != nullptr ? reading_.UnitName(*pair.to) : pair.toGroup);
        found.question = std::move(question);
        found.category = pair.category;
        found.quantity = pair.from->GetName(0, false);
        found.from = pair.from;
        found.to = partner;
        found.relevance = StepWeight(pair.step) * weight;
        return Keep(std::move(found));
    }

    std::vector<QuestionAnswer> Take() { return std::move(answers_); }

private:
    bool Keep(QuestionAnswer found) {
        for (const QuestionAnswer& earlier : answers_)
            if (earlier.answer == found.answer && earlier.reading == found.reading) return true;
        answers_.push_back(std::move(found));
        return true;
    }

    QuestionReading& reading_;
    MessageCapture& messages_;
    std::size_t limit_;
    std::vector<QuestionAnswer> answers_;
};

// The full name of a candidate when that name finds this very unit alone,
// so that asking by it is a reading of this unit and of no other.
std::optional<std::string> OwnName(const UnitResolver& resolver, const UnitCandidate& candidate) {
    std::string full = candidate.unit->GetName(0, false);
    const std::vector<UnitCandidate> exact = resolver.FindCandidates(full);
    if (exact.empty() || std::any_of(exact.begin(), exact.end(), [&](const UnitCandidate& other) {
            return other.unit->GetName(0, false) != full;
        }))
        return std::nullopt;
    return full;
}

// A question whose named value stands for several that each answer TO
// ("US 10 to UK"): each of them that has a partner there, asked by its own
// full name. False when the quantity is no such named value.
bool AnswerNamedCandidates(QuestionReading& reading, const Question& question, Answers& answers) {
    const std::optional<NamedValuePair> named = reading.ResolveNamed(question.quantity, question.to);
    if (!named || named->error != ResolveError::Ambiguous) return false;
    for (std::size_t i = 0; i < named->candidates.size() && !answers.Full(); ++i) {
        const std::optional<std::string> full = OwnName(reading.Resolver(), named->candidates[i]);
        if (!full) continue;
        const std::optional<NamedValuePair>& one = reading.ResolveNamed(*full, question.to);
        if (one && one->error == ResolveError::None)
            answers.AddNamed(*one, *full + " to " + question.to, 0.8 - 0.05 * static_cast<double>(i));
    }
    return true;
}

// A question that did not resolve because one of its names stands for
// several units: each candidate of the first such name that gives answers,
// asked by its own full name.
void AnswerCandidates(QuestionReading& reading, const Question& question, Answers& answers) {
    std::optional<TypedQuantity> typed = reading.Read(question.quantity);
    if (!typed) return;
    std::vector<std::string> to = SplitAnswerUnits(question.to);
    std::vector<std::string*> names;
    for (QuantityTerm& term : typed->terms) names.push_back(&term.unit);
    for (std::string& unit : to) names.push_back(&unit);
    const UnitResolver& resolver = reading.Resolver();
    for (std::string* name : names) {
        const std::vector<UnitCandidate> candidates = resolver.FindCandidates(*name);
        if (candidates.size() < 2) continue;
        const std::string typedName = *name;
        bool answered = false;
        for (std::size_t i = 0; i < candidates.size() && !answers.Full(); ++i) {
            std::optional<std::string> full = OwnName(resolver, candidates[i]);
            if (!full) continue;
            *name = std::move(*full);
            const std::string answerUnits = JoinAnswerUnits(to);
            const QuantityResolution asked = reading.Resolve(*typed, answerUnits);
            if (asked.error == QuantityError::None)
                answered |= answers.Add(asked, QuantityText(*typed) + " to " + answerUnits,
                                        0.8 - 0.05 * static_cast<double>(i));
            *name = typedName;
        }
        if (answered) return;
    }
}

}  // namespace

QuestionReading::QuestionReading(const UnitResolver& resolver, UnitConverter& converter)
    : resolver_(resolver), converter_(converter) {}

std::optional<TypedQuantity> QuestionReading::Read(std::string_view text) {
    return SplitQuantity(text, converter_.Options(), [this](std::string_view unit) {
        const auto [entry, added] = unitTexts_.try_emplace(std::string(unit), false);
        if (added) entry->second = !resolver_.FindCandidates(unit).empty();
        return entry->second;
    });
}

const std::string& QuestionReading::KeyOf(const TypedQuantity& quantity, std::string_view to) {
    key_.assign(to);
    for (const QuantityTerm& term : quantity.terms) {
        key_ += '\0';
        key_ += term.unit;
    }
    return key_;
}

bool QuestionReading::IsKeyOf(std::string_view key, const TypedQuantity& quantity, std::string_view to) {
    if (!key.starts_with(to)) return false;
    key.remove_prefix(to.size());
    for (const QuantityTerm& term : quantity.terms) {
        if (!key.starts_with('\0')) return false;
        key.remove_prefix(1);
        if (!key.starts_with(term.unit)) return false;
        key.remove_prefix(term.unit.size());
    }
    return key.empty();
}

QuantityResolution QuestionReading::Resolve(const TypedQuantity& quantity, std::string_view to) {
    if (const QuantityResolution* kept = Kept(quantity, to)) {
        QuantityResolution asked = *kept;
        asked.quantity = quantity;
        return asked;
    }
    // The numbers are checked anew: a number that is not finite is refused
    // even where its units were kept.
    QuantityResolution asked = ResolveQuantity(resolver_, converter_, quantity, to);
    if (asked.error == QuantityError::None) resolved_.emplace(KeyOf(quantity, to), asked);
    return asked;
}

const std::optional<NamedValuePair>& QuestionReading::ResolveNamed(std::string_view quantity, std::string_view to) {
    key_.assign(quantity);
    key_ += '\0';
    key_ += to;
    const auto [entry, added] = named_.try_emplace(key_);
    if (added) entry->second = ResolveNamedValue(resolver_, converter_, quantity, to);
    return entry->second;
}

const QuantityResolution* QuestionReading::Kept(const TypedQuantity& quantity, std::string_view to) {
    for (const QuantityTerm& term : quantity.terms)
        if (!std::isfinite(term.number)) return nullptr;
    if (lastKey_ != nullptr && IsKeyOf(*lastKey_, quantity, to)) return lastKept_;
    const auto found = resolved_.find(KeyOf(quantity, to));
    if (found == resolved_.end()) return nullptr;
    lastKey_ = &found->first;
    lastKept_ = &found->second;
    return lastKept_;
}

bool QuestionReading::Resolves(const TypedQuantity& quantity, std::string_view to) {
    // Only resolutions without an error are kept.
    return Kept(quantity, to) != nullptr || Resolve(quantity, to).error == QuantityError::None;
}

std::optional<Question> QuestionReading::Split(std::string_view text, bool* resolved, const QuestionCheck* answers) {
    const QuestionCheck resolves = [this](std::string_view quantity, std::string_view to) {
        const std::optional<TypedQuantity> typed = Read(quantity);
        if (typed && Resolve(*typed, to).error == QuantityError::None) return true;
        const std::optional<NamedValuePair>& named = ResolveNamed(quantity, to);
        return named && named->error == ResolveError::None;
    };
    std::optional<Question> question = SplitQuestion(text, answers != nullptr ? *answers : resolves);
    if (resolved != nullptr) *resolved = question.has_value();
    if (!question) question = SplitQuestion(text, [](std::string_view, std::string_view) { return true; });
    return question;
}

// The answer of a question whose quantity is arithmetic on quantities
// ("2 m * 3 m to ft^2"), in one TO unit; nothing when it does not compute
// or a message was held back. It leads to no pair of units.
std::optional<QuestionAnswer> ArithmeticAnswerOf(QuestionReading& reading, const MessageCapture::Quiet& quiet,
                                                 const Question& question, std::string_view text) {
    UnitConverter& converter = reading.Converter();
    const std::size_t before = quiet.HeldBack();
    QuantityArithmetic arithmetic(reading.Resolver(), converter);
    const ArithmeticAnswer computed = arithmetic.Evaluate(question.quantity, question.to);
    if (computed.error != QuantityError::None || computed.to.size() != 1 || computed.category == nullptr ||
        quiet.HeldBack() != before)
        return std::nullopt;
    converter.SetBaseValue(computed.base);
    const std::string answer = converter.FormatQuantity(*computed.to.front(), false, false);
    if (answer.empty() || quiet.HeldBack() != before) return std::nullopt;
    QuestionAnswer found;
    found.answer = answer.substr(0, answer.find_first_of("\r\n"));
    found.reading = question.quantity + " \u2192 " + reading.UnitName(*computed.to.front());
    const std::size_t first = text.find_first_not_of(' ');
    found.question = std::string(text.substr(first, text.find_last_not_of(' ') - first + 1));
    found.category = computed.category;
    found.quantity = question.quantity;
    return found;
}

bool MayBeQuestion(std::string_view text) {
    return std::any_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::vector<QuestionAnswer> AnswerReadings(QuestionReading& reading, MessageCapture& messages,
                                           std::string_view text, std::size_t limit) {
    if (limit == 0 || text.size() > longestQuestion || !MayBeQuestion(text)) return {};
    UnitConverter& converter = reading.Converter();
    const double base = converter.BaseValue();
    // Reading may evaluate factors too (the sizes of composed units), and a
    // launcher shows no message box.
    const MessageCapture::Quiet quiet(messages);
    Answers answers(reading, messages, limit);
    bool resolved = false;
    std::optional<Question> question = reading.Split(text, &resolved);
    if (!question) {
        question = SplitAtBlank(reading, text);
        resolved = question.has_value();
    }
    // Arithmetic on quantities is no quantity of the reader, which would
    // find "m *" as the metre and add "2 m * 3 m": it is answered by the
    // computation the command line uses, as one reading.
    const std::size_t first = text.find_first_not_of(' ');
    const std::string trimmed(text.substr(first, text.find_last_not_of(' ') - first + 1));
    // A named value ("US 10 men to EU") is no quantity of numbers and units.
    if (question && resolved) {
        const std::optional<TypedQuantity> typed = reading.Read(question->quantity);
        if (!typed || reading.Resolve(*typed, question->to).error != QuantityError::None) {
            if (const std::optional<NamedValuePair>& named = reading.ResolveNamed(question->quantity, question->to);
                named && named->error == ResolveError::None)
                answers.AddNamed(*named, trimmed, 1.0);
            converter.SetBaseValue(base);
            return answers.Take();
        }
    }
    if (question && !resolved && AnswerNamedCandidates(reading, *question, answers)) {
        converter.SetBaseValue(base);
        return answers.Take();
    }
    if (question && QuantityArithmetic(reading.Resolver(), converter).FormOf(question->quantity) ==
                        ExpressionForm::Arithmetic) {
        std::vector<QuestionAnswer> computedAnswers;
        if (std::optional<QuestionAnswer> computed = ArithmeticAnswerOf(reading, quiet, *question, text))
            computedAnswers.push_back(std::move(*computed));
        converter.SetBaseValue(base);
        return computedAnswers;
    }
    if (question && resolved) {
        const std::optional<TypedQuantity> typed = reading.Read(question->quantity);
        answers.Add(reading.Resolve(*typed, question->to), trimmed, 1.0);
    } else if (question) {
        AnswerCandidates(reading, *question, answers);
    }
    converter.SetBaseValue(base);
    return answers.Take();
}

}  // namespace kestu
