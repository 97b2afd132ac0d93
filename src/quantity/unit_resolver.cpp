// The choice of category and units for a pair, and the messages when there is none.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "quantity/unit_resolver.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <array>

#include "database/text_operations.h"
#include "quantity/composed_reader.h"
#include "quantity/name_index.h"

namespace kestu {

namespace {

bool ConvertsByFactor(const Unit& unit) { return unit.useExpressions == 0 && unit.numeric != 0; }

std::string JoinNames(const std::vector<std::string>& names) {
    std::string text;
    for (const std::string& name : names) {
        if (!text.empty()) text += ", ";
        text += name;
    }
    return text;
}

std::string WithArticle(const std::string& category) {
    std::string lower = category;
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    const bool vowel = !lower.empty() && std::string_view("aeiou").find(lower[0]) != std::string_view::npos;
    return (vowel ? "an " : "a ") + lower;
}

// True when the text is written as a product or quotient rather than a name.
bool LooksComposed(std::string_view text) {
    return text.find_first_of("/*^()") != std::string_view::npos || text.find("\xC2\xB7") != std::string_view::npos ||
           text.find("\xC2\xB2") != std::string_view::npos || text.find("\xC2\xB3") != std::string_view::npos;
}

// The exact text of a double that the interpreter reads back as the same value.
std::string ExactText(double value) {
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%.17g", value);
    return buffer;
}

}  // namespace

std::string UnknownUnitMessage(std::string_view name, const std::vector<std::string>& suggestions) {
    std::string message = "unknown unit '" + std::string(name) + "'";
    if (!suggestions.empty()) message += " (did you mean: " + JoinNames(suggestions) + "?)";
    return message;
}

std::string AmbiguousMessage(std::string_view name, const std::vector<UnitCandidate>& candidates) {
    // The same name in several categories (a gallon of volume and of
    // cooking) is one choice for the user.
    std::vector<std::string> names;
    for (const UnitCandidate& candidate : candidates) {
        std::string first = candidate.unit->GetName(0, false);
        if (std::find(names.begin(), names.end(), first) == names.end()) names.push_back(std::move(first));
    }
    return "'" + std::string(name) + "' is ambiguous: " + JoinNames(names);
}

UnitResolver::UnitResolver(const std::vector<std::unique_ptr<CategoryPage>>& pages,
                           const CategoryMetadataTable* metadata)
    : pages_(pages), metadata_(metadata), index_(NameIndex::Build(pages)) {}

bool UnitResolver::RestrictTo(std::string_view categoryName) {
    for (const auto& page : pages_)
        if (page->name == categoryName) {
            only_ = page.get();
            return true;
        }
    only_ = nullptr;
    return false;
}

const CategoryMetadata* UnitResolver::MetadataOf(const CategoryPage& category) const {
    return metadata_ == nullptr ? nullptr : metadata_->Find(category.name);
}

std::optional<double> UnitResolver::SiSizeOf(const CategoryPage& category, UnitConverter& converter) const {
    if (const auto cached = siSizes_.find(&category); cached != siSizes_.end()) return cached->second;
    std::optional<double> size;
    const CategoryMetadata* metadata = MetadataOf(category);
    if (metadata != nullptr && metadata->dimension && !metadata->siSize.empty()) {
        // A unit of no category: its factor is evaluated without expanding names.
        Unit sizeUnit(nullptr);
        sizeUnit.factor = metadata->siSize;
        const double value = converter.GetFactorValue(sizeUnit);
        if (std::isfinite(value) && value > 0) size = value;
    }
    siSizes_.emplace(&category, size);
    return size;
}

ComposedUnit UnitResolver::ParseComposed(std::string_view text, UnitConverter& converter, ResolveError& error,
                                         std::string& message) const {
    ComposedReader reader(*this, converter);
    return reader.Read(text, error, message);
}

std::optional<std::string> UnitResolver::MismatchMessage(std::string_view from, std::string_view to,
                                                         const std::vector<UnitCandidate>& fromCandidates,
                                                         const std::vector<UnitCandidate>& toCandidates) const {
    // Two names of listed units ("cup [US]" and "g") are simply not in one
    // category; the dimensions are named where a side is written as a
    // product or quotient ("m/s", "kg*m^2/s^2").
    if (!LooksComposed(from) && !LooksComposed(to)) return std::nullopt;
    // Every category of either side must have a dimension, and none of one
    // side may share it with one of the other.
    for (const UnitCandidate& one : fromCandidates)
        for (const UnitCandidate& other : toCandidates)
            if (!DifferentDimensions(*one.category, *other.category)) return std::nullopt;
    auto describe = [&](std::string_view text, const std::vector<UnitCandidate>& candidates) {
        // The closest reading, by factor before by expressions, in page order.
        const UnitCandidate* shown = &candidates.front();
        for (const UnitCandidate& candidate : candidates)
            if (candidate.step < shown->step ||
                (candidate.step == shown->step && ConvertsByFactor(*candidate.unit) && !ConvertsByFactor(*shown->unit)))
                shown = &candidate;
        std::string description = WithArticle(shown->category->name);
        if (LooksComposed(text)) description += " (" + DimensionWords(*MetadataOf(*shown->category)->dimension) + ")";
        return description;
    };
    return "'" + std::string(from) + "' is " + describe(from, fromCandidates) + ", '" + std::string(to) + "' is " +
           describe(to, toCandidates);
}

bool UnitResolver::DifferentDimensions(const CategoryPage& first, const CategoryPage& second) const {
    const CategoryMetadata* one = MetadataOf(first);
    const CategoryMetadata* other = MetadataOf(second);
    return one != nullptr && other != nullptr && one->dimension && other->dimension &&
           !(*one->dimension == *other->dimension);
}

UnitResolution UnitResolver::ResolveUnit(std::string_view text, UnitConverter& converter,
                                        const CategoryPage* category) const {
    UnitResolution answer;
    std::vector<UnitCandidate> candidates = FindCandidates(text);
    if (category != nullptr)
        std::erase_if(candidates, [&](const UnitCandidate& candidate) { return candidate.category != category; });
    if (!candidates.empty()) {
        std::vector<UnitCandidate> best;
        for (const UnitCandidate& candidate : candidates)
            if (best.empty() || candidate.step < best.front().step) best = {candidate};
            else if (candidate.step == best.front().step) best.push_back(candidate);
        if (best.size() > 1) {
            answer.error = ResolveError::Ambiguous;
            answer.message = AmbiguousMessage(text, best);
            answer.candidates = std::move(best);
            return answer;
        }
        answer.unit = ResolvedUnit{best.front().category, best.front().unit, best.front().step, std::nullopt, nullptr};
        return answer;
    }
    const std::string typed(text);
    const bool looksComposed = LooksComposed(text) || typed.find(' ') != std::string::npos ||
                               std::any_of(typed.begin(), typed.end(), [](char c) { return c >= '0' && c <= '9'; });
    if (!looksComposed || metadata_ == nullptr) {
        answer.error = looksComposed ? ResolveError::CompositionUnavailable : ResolveError::Unknown;
        answer.message = UnknownUnitMessage(text, Suggestions(text));
        if (looksComposed) answer.message += ": composed units are unavailable without the category metadata file";
        return answer;
    }
    ResolveError error = ResolveError::None;
    std::string message;
    ComposedUnit composed = ParseComposed(text, converter, error, message);
    if (error == ResolveError::Unknown && !LooksComposed(text)) message = UnknownUnitMessage(text, Suggestions(text));
    if (error != ResolveError::None) {
        answer.error = error;
        answer.message = std::move(message);
        return answer;
    }
    std::vector<const CategoryPage*> fitting;
    for (const auto& page : pages_) {
        const CategoryMetadata* metadata = MetadataOf(*page);
        if ((category == nullptr || category == page.get()) && InScope(*page) && metadata != nullptr &&
            metadata->dimension && *metadata->dimension == composed.dimension && SiSizeOf(*page, converter))
            fitting.push_back(page.get());
    }
    if (category != nullptr && fitting.empty()) {
        answer.error = ResolveError::DimensionMismatch;
        answer.message = "'" + typed + "' is " + DimensionWords(composed.dimension) + ", not " +
                         WithArticle(category->name);
        return answer;
    }
    if (fitting.size() > 1) {
        std::vector<std::string> names;
        for (const CategoryPage* page : fitting) names.push_back(page->name);
        answer.error = ResolveError::SharedDimension;
        answer.message = "'" + typed + "' fits several categories: " + JoinNames(names) + " (choose one with --category)";
        answer.categories = std::move(fitting);
        return answer;
    }
    const CategoryPage* chosen = fitting.empty() ? nullptr : fitting.front();
    answer.unit.category = chosen;
    answer.unit.made = MakeUnit(composed, chosen, converter);
    answer.unit.unit = answer.unit.made.get();
    answer.unit.composed = std::move(composed);
    return answer;
}

PairResolution UnitResolver::ResolvePair(std::string_view from, std::string_view to,
                                         UnitConverter& converter) const {
    std::vector<UnitCandidate> fromCandidates = FindCandidates(from);
    std::vector<UnitCandidate> toCandidates = FindCandidates(to);
    if (!fromCandidates.empty() && !toCandidates.empty())
        return ResolveListedPair(from, to, fromCandidates, toCandidates);
    return ResolveComposedPair(from, to, std::move(fromCandidates), std::move(toCandidates), converter);
}

PairResolution UnitResolver::ResolveListedPair(std::string_view from, std::string_view to,
                                               const std::vector<UnitCandidate>& fromCandidates,
                                               const std::vector<UnitCandidate>& toCandidates) const {
    PairResolution answer;
    // Each category that holds both sides, with the best step of each side in it.
    struct Choice {
        const CategoryPage* category;
        int fromStep;
        int toStep;
        bool byFactor;
    };
    auto bestStep = [](const std::vector<UnitCandidate>& candidates, const CategoryPage* category) {
        int step = 0;
        for (const UnitCandidate& candidate : candidates)
            if (candidate.category == category && (step == 0 || static_cast<int>(candidate.step) < step))
                step = static_cast<int>(candidate.step);
        return step;
    };
    auto atStep = [](const std::vector<UnitCandidate>& candidates, const CategoryPage* category, int step) {
        std::vector<UnitCandidate> units;
        for (const UnitCandidate& candidate : candidates)
            if (candidate.category == category && static_cast<int>(candidate.step) == step) units.push_back(candidate);
        return units;
    };
    std::vector<Choice> choices;
    for (const auto& page : pages_) {
        const CategoryPage* category = page.get();
        if (!InScope(*category)) continue;
        const int fromStep = bestStep(fromCandidates, category);
        const int toStep = bestStep(toCandidates, category);
        if (fromStep == 0 || toStep == 0) continue;
        bool byFactor = true;
        for (const UnitCandidate& candidate : atStep(fromCandidates, category, fromStep))
            byFactor = byFactor && ConvertsByFactor(*candidate.unit);
        for (const UnitCandidate& candidate : atStep(toCandidates, category, toStep))
            byFactor = byFactor && ConvertsByFactor(*candidate.unit);
        choices.push_back({category, fromStep, toStep, byFactor});
    }
    if (choices.empty()) {
        if (std::optional<std::string> message = MismatchMessage(from, to, fromCandidates, toCandidates)) {
            answer.error = ResolveError::DimensionMismatch;
            answer.message = std::move(*message);
            return answer;
        }
        answer.error = ResolveError::NotSameCategory;
        answer.message = "'" + std::string(from) + "' and '" + std::string(to) + "' are not in the same category";
        return answer;
    }
    // Fewest steps first; among equals a category where both convert by
    // factor over one where they convert by expressions, then page order.
    // The factor rule needs both dimensions and holds only when they differ:
    // there the expressions stand for a reciprocal (a speed on the pace
    // page), while in two categories of one dimension (a temperature and a
    // temperature difference) the unit's own expressions are its first
    // meaning.
    const Choice* best = &choices.front();
    for (const Choice& choice : choices) {
        const int sum = choice.fromStep + choice.toStep;
        const int bestSum = best->fromStep + best->toStep;
        if (sum < bestSum || (sum == bestSum && choice.byFactor && !best->byFactor &&
                              DifferentDimensions(*choice.category, *best->category)))
            best = &choice;
    }
    // Several units of one side at the chosen step are a choice left to the
    // user; the message lists them from every category that ties.
    auto ambiguity = [&](const std::vector<UnitCandidate>& candidates, bool fromSide) {
        const int step = fromSide ? best->fromStep : best->toStep;
        std::vector<UnitCandidate> tied;
        if (atStep(candidates, best->category, step).size() < 2) return tied;
        for (const Choice& choice : choices) {
            if (choice.fromStep + choice.toStep != best->fromStep + best->toStep ||
                (choice.byFactor != best->byFactor && DifferentDimensions(*choice.category, *best->category)))
                continue;
            for (const UnitCandidate& candidate :
                 atStep(candidates, choice.category, fromSide ? choice.fromStep : choice.toStep))
                tied.push_back(candidate);
        }
        return tied;
    };
    for (const bool fromSide : {true, false}) {
        std::vector<UnitCandidate> tied = ambiguity(fromSide ? fromCandidates : toCandidates, fromSide);
        if (tied.empty()) continue;
        answer.error = ResolveError::Ambiguous;
        answer.message = AmbiguousMessage(fromSide ? from : to, tied);
        answer.candidates = std::move(tied);
        return answer;
    }
    const UnitCandidate fromUnit = atStep(fromCandidates, best->category, best->fromStep).front();
    const UnitCandidate toUnit = atStep(toCandidates, best->category, best->toStep).front();
    answer.category = best->category;
    answer.from = ResolvedUnit{best->category, fromUnit.unit, fromUnit.step, std::nullopt, nullptr};
    answer.to = ResolvedUnit{best->category, toUnit.unit, toUnit.step, std::nullopt, nullptr};
    return answer;
}

namespace {

// A side of a pair that is either a list of candidates or a composed unit.
struct Side {
    std::string_view text;
    std::vector<UnitCandidate> candidates;
    std::optional<ComposedUnit> composed;
};

}  // namespace

std::shared_ptr<Unit> UnitResolver::MakeUnit(const ComposedUnit& composed, const CategoryPage* category,
                                             UnitConverter& converter) const {
    auto unit = std::make_shared<Unit>(nullptr);
    double size = 1.0;
    if (category != nullptr) size = SiSizeOf(*category, converter).value_or(1.0);
    unit->names = composed.text;
    unit->abbreviations = " " + composed.text;
    unit->factor = ExactText(composed.siValue / size);
    return unit;
}

PairResolution UnitResolver::ResolveComposedPair(std::string_view from, std::string_view to,
                                                 std::vector<UnitCandidate> fromCandidates,
                                                 std::vector<UnitCandidate> toCandidates,
                                                 UnitConverter& converter) const {
    PairResolution answer;
    std::array<Side, 2> sides = {Side{from, std::move(fromCandidates), {}}, Side{to, std::move(toCandidates), {}}};
    for (Side& side : sides) {
        if (!side.candidates.empty()) continue;
        const bool looksComposed = LooksComposed(side.text) || side.text.find(' ') != std::string_view::npos ||
                                   std::any_of(side.text.begin(), side.text.end(), [](char c) { return c >= '0' && c <= '9'; });
        if (!looksComposed || metadata_ == nullptr) {
            answer.error = ResolveError::Unknown;
            answer.suggestions = Suggestions(side.text);
            answer.message = UnknownUnitMessage(side.text, answer.suggestions);
            if (looksComposed && metadata_ == nullptr) {
                answer.error = ResolveError::CompositionUnavailable;
                answer.message += ": composed units are unavailable without the category metadata file";
            }
            return answer;
        }
        ResolveError error = ResolveError::None;
        std::string message;
        ComposedUnit composed = ParseComposed(side.text, converter, error, message);
        if (error == ResolveError::Unknown && !LooksComposed(side.text)) {
            // Words and numbers only ("UK dress 99") were more likely meant
            // as one name than as a product.
            answer.error = error;
            answer.suggestions = Suggestions(side.text);
            answer.message = UnknownUnitMessage(side.text, answer.suggestions);
            return answer;
        }
        if (error != ResolveError::None) {
            answer.error = error;
            answer.message = message;
            return answer;
        }
        side.composed = std::move(composed);
    }
    // The categories of a dimension, in page order and in scope.
    auto categoriesOf = [&](const Dimension& dimension) {
        std::vector<const CategoryPage*> found;
        for (const auto& page : pages_) {
            const CategoryMetadata* metadata = MetadataOf(*page);
            if (InScope(*page) && metadata != nullptr && metadata->dimension && *metadata->dimension == dimension &&
                SiSizeOf(*page, converter))
                found.push_back(page.get());
        }
        return found;
    };
    auto describe = [&](const Side& side) {
        if (side.composed) {
            const std::vector<const CategoryPage*> categories = categoriesOf(side.composed->dimension);
            const std::string words = DimensionWords(side.composed->dimension);
            if (categories.size() == 1) return WithArticle(categories.front()->name) + " (" + words + ")";
            return words;
        }
        const UnitCandidate& first = side.candidates.front();
        std::string text = WithArticle(first.category->name);
        const CategoryMetadata* metadata = MetadataOf(*first.category);
        if (metadata != nullptr && metadata->dimension && LooksComposed(side.text))
            text += " (" + DimensionWords(*metadata->dimension) + ")";
        return text;
    };
    auto mismatch = [&] {
        answer.error = ResolveError::DimensionMismatch;
        answer.message = "'" + std::string(from) + "' is " + describe(sides[0]) + ", '" + std::string(to) + "' is " +
                         describe(sides[1]);
        return answer;
    };
    auto composedSide = [&](const Side& side, const CategoryPage* category) {
        ResolvedUnit resolved;
        resolved.category = category;
        resolved.composed = side.composed;
        resolved.made = MakeUnit(*side.composed, category, converter);
        resolved.unit = resolved.made.get();
        return resolved;
    };

    if (sides[0].composed && sides[1].composed) {
        if (!(sides[0].composed->dimension == sides[1].composed->dimension)) return mismatch();
        const std::vector<const CategoryPage*> categories = categoriesOf(sides[0].composed->dimension);
        if (categories.size() > 1) {
            answer.error = ResolveError::SharedDimension;
            answer.categories = categories;
            std::vector<std::string> names;
            for (const CategoryPage* category : categories) names.push_back(category->name);
            answer.message = "'" + std::string(from) + "' and '" + std::string(to) +
                             "' fit several categories: " + JoinNames(names) + " (choose one with --category)";
            return answer;
        }
        // Without a category of their dimension the two still convert, in
        // coherent SI units.
        const CategoryPage* category = categories.empty() ? nullptr : categories.front();
        answer.category = category;
        answer.from = composedSide(sides[0], category);
        answer.to = composedSide(sides[1], category);
        return answer;
    }
    // One side listed: its category decides, among those of the composed
    // side's dimension.
    const bool fromListed = !sides[0].composed;
    const Side& listed = sides[fromListed ? 0 : 1];
    const Side& composed = sides[fromListed ? 1 : 0];
    std::vector<UnitCandidate> fitting;
    for (const UnitCandidate& candidate : listed.candidates) {
        const CategoryMetadata* metadata = MetadataOf(*candidate.category);
        if (metadata != nullptr && metadata->dimension && *metadata->dimension == composed.composed->dimension &&
            SiSizeOf(*candidate.category, converter))
            fitting.push_back(candidate);
    }
    if (fitting.empty()) return mismatch();
    std::vector<UnitCandidate> best;
    for (const UnitCandidate& candidate : fitting)
        if (best.empty() || candidate.step < best.front().step) best = {candidate};
        else if (candidate.step == best.front().step) best.push_back(candidate);
    std::vector<UnitCandidate> inFirst;
    for (const UnitCandidate& candidate : best)
        if (candidate.category == best.front().category) inFirst.push_back(candidate);
    if (inFirst.size() > 1) {
        answer.error = ResolveError::Ambiguous;
        answer.message = AmbiguousMessage(listed.text, best);
        answer.candidates = best;
        return answer;
    }
    const UnitCandidate& chosen = best.front();
    answer.category = chosen.category;
    ResolvedUnit listedSide{chosen.category, chosen.unit, chosen.step, std::nullopt, nullptr};
    ResolvedUnit composedResolved = composedSide(composed, chosen.category);
    answer.from = fromListed ? listedSide : composedResolved;
    answer.to = fromListed ? composedResolved : listedSide;
    return answer;
}

}  // namespace kestu
