// Resolving a typed quantity and its answer units in one category, and answering it.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "quantity/quantity_answer.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "conversion/input_number.h"
#include "platform/string_table.h"
#include "quantity/mixed_answer.h"
#include "quantity/quantity_arithmetic.h"

namespace kestu {

namespace {

constexpr int messageInvalidInput = 300;
constexpr int messageInputRange = 301;

std::string_view Trim(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// A unit text that starts with the rest of a number ("1,5 ft" leaves ",5
// ft", "1 5 ft" leaves "5 ft") means a number that the grouping rule
// refused, not a unit. "1/s" is a unit.
bool StartsWithNumberLeft(std::string_view unit) {
    if (unit.size() >= 2 && (unit[0] == ',' || unit[0] == '.') && IsDigit(unit[1])) return true;
    if (unit.empty() || !IsDigit(unit[0])) return false;
    std::size_t end = 0;
    while (end < unit.size() && IsDigit(unit[end])) ++end;
    return end == unit.size() || unit[end] != '/';
}

bool ByFactor(const Unit& unit) { return unit.numeric != 0 && unit.useExpressions == 0; }

QuantityResolution Failure(QuantityError error, std::string message) {
    QuantityResolution failed;
    failed.error = error;
    failed.message = std::move(message);
    return failed;
}

// The side of a pair that answers in `category`: the pair as asked when its
// own choice is that category, else the pair within that category alone.
// `fromSide` picks FROM, else TO.
std::optional<ResolvedUnit> SideIn(const UnitResolver& resolver, const UnitResolver& restricted,
                                   UnitConverter& converter, const CategoryPage& category,
                                   std::string_view from, std::string_view to, bool fromSide,
                                   QuantityResolution& failure) {
    const PairResolution pair = resolver.ResolvePair(from, to, converter);
    if (pair.error != ResolveError::None) {
        failure = Failure(QuantityError::Unit, pair.message);
        return std::nullopt;
    }
    const ResolvedUnit& side = fromSide ? pair.from : pair.to;
    if (pair.category == &category && side.unit != nullptr) return side;
    const PairResolution within = restricted.ResolvePair(from, to, converter);
    const ResolvedUnit& sideWithin = fromSide ? within.from : within.to;
    if (within.error == ResolveError::None && within.category == &category && sideWithin.unit != nullptr)
        return sideWithin;
    failure = Failure(QuantityError::Mixed,
                      "'" + std::string(fromSide ? from : to) + "' is not in the category " + category.name);
    return std::nullopt;
}

}  // namespace

std::vector<std::string> SplitAnswerUnits(std::string_view to) {
    std::vector<std::string> units;
    for (;;) {
        const std::size_t semicolon = to.find(';');
        units.emplace_back(Trim(to.substr(0, semicolon)));
        if (semicolon == std::string_view::npos) return units;
        to.remove_prefix(semicolon + 1);
    }
}

std::optional<TypedQuantity> ReadTypedQuantity(std::string_view text, const FormatOptions& numbers,
                                               const UnitResolver& resolver) {
    return SplitQuantity(text, numbers,
                         [&resolver](std::string_view unit) { return !resolver.FindCandidates(unit).empty(); });
}

QuantityResolution ResolveQuantity(const UnitResolver& anyCategory, UnitConverter& converter,
                                   const TypedQuantity& typed, std::string_view to) {
    if (typed.terms.empty()) return Failure(QuantityError::NotAQuantity, "no quantity");
    // An ingredient named after the last unit ("3 cups flour") is the one
    // category the whole quantity answers in.
    TypedQuantity quantity = typed;
    UnitResolver resolver = anyCategory;
    if (const CategoryPage* named = anyCategory.NamedCategoryOf(quantity.terms.back().unit))
        resolver.RestrictTo(named->name);
    for (const QuantityTerm& term : quantity.terms) {
        if (StartsWithNumberLeft(term.unit)) return Failure(QuantityError::InvalidValue, StringText(messageInvalidInput));
        if (!std::isfinite(term.number)) {
            // The range message, or the denominator's for a fraction over 0.
            const int message = InputNumberMessage(ReadInputNumber(term.numberText, converter.Options()));
            return Failure(QuantityError::ValueRange, StringText(message != 0 ? message : messageInputRange));
        }
    }
    const std::vector<std::string> answerUnits = SplitAnswerUnits(to);
    for (const std::string& unit : answerUnits)
        if (unit.empty()) return Failure(QuantityError::Unit, "a unit is missing in '" + std::string(to) + "'");

    // Every term and every answer unit choose the category together ("h"
    // alone may be Planck's constant; beside "min" it is the hour), by the
    // rule a conversion's FROM and TO are chosen by. Where no category lists
    // them all (a composed term), the first term and the first answer unit
    // choose.
    UnitResolver together = resolver;
    if (quantity.terms.size() > 1 || answerUnits.size() > 1) {
        std::vector<std::string> texts;
        for (const QuantityTerm& term : quantity.terms) texts.push_back(term.unit);
        texts.insert(texts.end(), answerUnits.begin(), answerUnits.end());
        if (const CategoryPage* all = resolver.CategoryOfAll(texts)) together.RestrictTo(all->name);
    }
    const PairResolution first = together.ResolvePair(quantity.terms[0].unit, answerUnits[0], converter);
    if (first.error != ResolveError::None) return Failure(QuantityError::Unit, first.message);
    if (first.category == nullptr || first.from.unit == nullptr)
        return Failure(QuantityError::Unit, "no category holds '" + quantity.terms[0].unit + "' and '" +
                                                answerUnits[0] + "'");
    if (first.to.unit == nullptr || first.from.unit->numeric == 0)
        return Failure(QuantityError::NotAQuantity,
                       "'" + quantity.terms[0].unit + "' is a named value, not a unit of a quantity");
    QuantityResolution asked;
    asked.category = first.category;
    asked.quantity = quantity;
    asked.terms.push_back(first.from);
    asked.to.push_back(first.to);

    UnitResolver restricted = resolver;
    restricted.RestrictTo(first.category->name);
    QuantityResolution failure;
    for (std::size_t i = 1; i < quantity.terms.size(); ++i) {
        std::optional<ResolvedUnit> unit = SideIn(resolver, restricted, converter, *first.category,
                                                  quantity.terms[i].unit, answerUnits[0], true, failure);
        if (!unit) {
            // A term of another kind than the first: "'5 ft 3 kg' mixes a
            // length and a mass".
            const std::vector<UnitCandidate> firstKinds = resolver.FindCandidates(quantity.terms[0].unit);
            const std::vector<UnitCandidate> other = resolver.FindCandidates(quantity.terms[i].unit);
            bool shared = false;
            for (const UnitCandidate& one : firstKinds)
                for (const UnitCandidate& two : other) shared = shared || one.category == two.category;
            if (!firstKinds.empty() && !other.empty() && !shared) {
                failure.error = QuantityError::Mixed;
                std::string written = quantity.negative ? "-" : "";
                for (const QuantityTerm& term : quantity.terms)
                    written += (written.size() > 1 ? " " : "") + term.numberText + " " + term.unit;
                const bool firstAsChosen = std::any_of(firstKinds.begin(), firstKinds.end(), [&](const UnitCandidate& c) {
                    return c.category == first.category;
                });
                failure.message = "'" + written + "' mixes " +
                                  KindWords(firstAsChosen ? *first.category : *firstKinds.front().category) + " and " +
                                  KindWords(*other.front().category);
            }
            return failure;
        }
        asked.terms.push_back(std::move(*unit));
    }
    for (std::size_t i = 1; i < answerUnits.size(); ++i) {
        std::optional<ResolvedUnit> unit = SideIn(resolver, restricted, converter, *first.category,
                                                  quantity.terms[0].unit, answerUnits[i], false, failure);
        if (!unit) return failure;
        asked.to.push_back(std::move(*unit));
    }

    // A sum is taken in base units through the factors, and a mixed answer
    // divides through them: a unit converted by expressions has none.
    if (asked.terms.size() > 1) {
        for (std::size_t i = 0; i < asked.terms.size(); ++i)
            if (!ByFactor(*asked.terms[i].unit))
                return Failure(QuantityError::Mixed, "'" + quantity.terms[i].unit +
                                                         "' is converted by expressions and cannot be added to other units");
    }
    if (asked.to.size() > 1) {
        for (std::size_t i = 0; i < asked.to.size(); ++i)
            if (!ByFactor(*asked.to[i].unit))
                return Failure(QuantityError::Mixed, "'" + answerUnits[i] +
                                                         "' is converted by expressions and cannot be part of a mixed answer");
    }
    return asked;
}

std::optional<ResolvedQuestion> ResolveQuestion(const UnitResolver& resolver, UnitConverter& converter,
                                                std::string_view text) {
    std::optional<QuantityResolution> asked;
    const QuestionCheck resolves = [&](std::string_view quantity, std::string_view to) {
        // Arithmetic on quantities is no typed quantity: the reader would
        // take "2 m * 3 m" for a sum.
        if (QuantityArithmetic(resolver, converter).FormOf(quantity) == ExpressionForm::Arithmetic) return false;
        const std::optional<TypedQuantity> typed = ReadTypedQuantity(quantity, converter.Options(), resolver);
        if (!typed) return false;
        QuantityResolution resolution = ResolveQuantity(resolver, converter, *typed, to);
        if (resolution.error != QuantityError::None) return false;
        asked = std::move(resolution);
        return true;
    };
    std::optional<Question> question = SplitQuestion(text, resolves);
    if (!question || !asked) return std::nullopt;
    return ResolvedQuestion{std::move(*question), std::move(*asked)};
}

std::optional<std::string> AnswerQuantity(UnitConverter& converter, MessageDisplay& messages,
                                          const QuantityResolution& asked, bool bareNumber,
                                          bool alternatives) {
    return AnswerQuantity(converter, messages, asked, asked.quantity, bareNumber, alternatives);
}

std::optional<std::string> AnswerQuantity(UnitConverter& converter, MessageDisplay& messages,
                                          const QuantityResolution& asked, const TypedQuantity& quantity,
                                          bool bareNumber, bool alternatives) {
    if (quantity.terms.size() == 1) {
        // One term converts exactly as VALUE FROM TO, through the From
        // expression where the unit has one.
        const std::string typed = (quantity.negative ? "-" : "") + quantity.terms[0].numberText;
        if (!converter.SetInput(*asked.terms[0].unit, typed)) return std::nullopt;
    } else {
        double base = 0.0;
        for (std::size_t i = 0; i < quantity.terms.size(); ++i)
            base += quantity.terms[i].number * converter.GetFactorValue(*asked.terms[i].unit);
        if (!std::isfinite(base)) {
            messages.ShowMessage(StringText(messageInputRange), MessageButtons::Ok, MessageIcon::Stop);
            return std::nullopt;
        }
        converter.SetBaseValue(quantity.negative ? -base : base);
    }

    if (asked.to.size() == 1) {
        std::string text = converter.FormatQuantity(*asked.to[0].unit, bareNumber, alternatives);
        if (text.empty()) return std::nullopt;
        if (const std::optional<std::string> range = AnswerRangeError(converter, *asked.to[0].unit, text)) {
            messages.ShowMessage(*range, MessageButtons::Ok, MessageIcon::Stop);
            return std::nullopt;
        }
        return text;
    }
    return FormatMixedAnswer(converter.BaseValue(), MixedAnswerUnits(converter, asked), converter.Options());
}

std::optional<std::string> AnswerRangeError(double base, double answer, const Unit& to) {
    if (!std::isfinite(base) || !std::isfinite(answer)) return std::string("The answer is too large to show.");
    // A unit by expressions may well be 0 where the base is not (0 degrees
    // Celsius); by factor, 0 from a base that is not means the quotient
    // underflowed.
    if (answer == 0.0 && base != 0.0 && to.useExpressions == 0)
        return std::string("The answer is too small to show.");
    return std::nullopt;
}

std::optional<std::string> AnswerRangeError(UnitConverter& converter, const Unit& to, std::string_view answer) {
    if (to.numeric == 0) return std::nullopt;
    const double base = converter.BaseValue();
    if (!std::isfinite(base)) return AnswerRangeError(base, base, to);
    // The answer's number as FormatQuantity wrote it: one that is no number
    // shows as "inf" or "nan", one that underflowed as a bare "0".
    std::size_t lineEnd = 0;
    while (lineEnd < answer.size() && answer[lineEnd] != '\r' && answer[lineEnd] != '\n') ++lineEnd;
    const std::string_view first = answer.substr(0, lineEnd);
    // Past its sign, an answer mostly starts with a digit other than 0,
    // which none of the checks below can find fault with.
    const std::string_view unsignedText = first.starts_with('-') ? first.substr(1) : first;
    if (unsignedText.starts_with("inf") || unsignedText.starts_with("nan")) return AnswerRangeError(base, HUGE_VAL, to);
    // Digits are grouped with blanks, so the number is not cut at one: a
    // line with no other digit than 0 ("0 km", "0.000 000 m") is 0. A unit
    // written with digits ("L/100 km") is left unchecked: never refused.
    const bool zero = unsignedText.starts_with('0') && first.find_first_of("123456789") == std::string_view::npos;
    if (zero) return AnswerRangeError(base, 0.0, to);
    return std::nullopt;
}

std::vector<AnswerUnit> MixedAnswerUnits(UnitConverter& converter, const QuantityResolution& asked) {
    std::vector<AnswerUnit> units;
    for (const ResolvedUnit& to : asked.to) units.push_back(AnswerUnitOf(converter, *to.unit));
    return units;
}

AnswerUnit AnswerUnitOf(UnitConverter& converter, const Unit& unit) {
    AnswerUnit shown;
    shown.size = converter.GetFactorValue(unit);
    shown.piece = AnswerPieceOf(unit);
    return shown;
}

std::string AnswerPieceOf(const Unit& unit) {
    return unit.abbreviations.empty() ? " " + unit.GetName(0, false)
                                      : unit.abbreviations.substr(0, unit.abbreviations.find('|'));
}

PageQuantity AnswerPageQuantity(const UnitResolver& resolver, UnitConverter& converter,
                                MessageDisplay& messages, std::string_view text, const Unit& to) {
    PageQuantity page;
    const std::optional<TypedQuantity> typed = ReadTypedQuantity(text, converter.Options(), resolver);
    if (!typed) return page;
    const QuantityResolution asked = ResolveQuantity(resolver, converter, *typed, to.GetName(0, false));
    if (asked.error != QuantityError::None || asked.category != resolver.Restriction() ||
        asked.to.size() != 1 || asked.to[0].unit != &to)
        return page;
    page.isQuantity = true;
    page.answer = AnswerQuantity(converter, messages, asked, false, true);
    return page;
}

}  // namespace kestu
