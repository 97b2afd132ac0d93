// The choice of category and units for a pair, and the messages when there is none.
#include "quantity/unit_resolver.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "database/text_operations.h"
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
    std::vector<std::string> names;
    for (const UnitCandidate& candidate : candidates) names.push_back(candidate.unit->GetName(0, false));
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
    (void)converter;
    error = ResolveError::Unknown;
    message = UnknownUnitMessage(text, Suggestions(text));
    return ComposedUnit{std::string(text), {}, {}, 1.0};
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
        answer.error = ResolveError::NotSameCategory;
        answer.message = "'" + std::string(from) + "' and '" + std::string(to) + "' are not in the same category";
        return answer;
    }
    // Fewest steps first; among equals a category where both convert by
    // factor over one where they convert by expressions, then page order.
    const Choice* best = &choices.front();
    for (const Choice& choice : choices) {
        const int sum = choice.fromStep + choice.toStep;
        const int bestSum = best->fromStep + best->toStep;
        if (sum < bestSum || (sum == bestSum && choice.byFactor && !best->byFactor)) best = &choice;
    }
    // Several units of one side at the chosen step are a choice left to the
    // user; the message lists them from every category that ties.
    auto ambiguity = [&](const std::vector<UnitCandidate>& candidates, bool fromSide) {
        const int step = fromSide ? best->fromStep : best->toStep;
        std::vector<UnitCandidate> tied;
        if (atStep(candidates, best->category, step).size() < 2) return tied;
        for (const Choice& choice : choices) {
            if (choice.fromStep + choice.toStep != best->fromStep + best->toStep || choice.byFactor != best->byFactor)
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

PairResolution UnitResolver::ResolveComposedPair(std::string_view from, std::string_view to,
                                                 std::vector<UnitCandidate> fromCandidates,
                                                 std::vector<UnitCandidate> toCandidates,
                                                 UnitConverter& converter) const {
    (void)converter;
    PairResolution answer;
    const bool fromUnknown = fromCandidates.empty();
    const std::string_view name = fromUnknown ? from : to;
    answer.error = ResolveError::Unknown;
    answer.suggestions = Suggestions(name);
    answer.message = UnknownUnitMessage(name, answer.suggestions);
    return answer;
}

}  // namespace kestu
