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
#include "quantity/name_forms.h"
#include "quantity/pair_choice.h"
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

bool LooksComposed(std::string_view text) { return WrittenAsProduct(text); }

// The exact text of a double that the interpreter reads back as the same value.
std::string ExactText(double value) {
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%.17g", value);
    return buffer;
}

}  // namespace

std::string KindWords(const CategoryPage& category) { return WithArticle(category.name); }

std::string KindOf(const CategoryPage& category) { return KindWords(category) + " (" + category.name + ")"; }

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
    std::string message = "'" + std::string(name) + "' is ambiguous: " + JoinNames(names);
    // What settles it: a region, for a name of national forms whose forms
    // are among the candidates; else --category, where they are of several.
    if (NationalNameOfTyped(name)) {
        std::vector<std::string> regions;
        const std::pair<MeasurementRegion, const char*> all[] = {
            {MeasurementRegion::Us, "us"}, {MeasurementRegion::Uk, "uk"}, {MeasurementRegion::Metric, "metric"}};
        for (const auto& [region, word] : all) {
            bool settles = false;
            for (const UnitCandidate& candidate : candidates) {
                std::string folded = candidate.unit->names;
                FoldLetterCase(folded);
                for (const std::string_view qualifier : RegionQualifiers(region))
                    settles = settles || folded.find("[" + std::string(qualifier) + "]") != std::string::npos;
            }
            if (settles) regions.push_back(word);
        }
        if (!regions.empty()) {
            std::string choice;
            for (std::size_t i = 0; i < regions.size(); ++i)
                choice += (i == 0 ? "" : i + 1 == regions.size() ? " or " : ", ") + regions[i];
            return message + " (choose one, or give --region " + choice + ")";
        }
    }
    for (const UnitCandidate& candidate : candidates)
        if (candidate.category != candidates.front().category) return message + " (choose one, or give --category)";
    return message;
}

UnitResolver::UnitResolver(const std::vector<std::unique_ptr<CategoryPage>>& pages,
                           const CategoryMetadataTable* metadata)
    : pages_(pages), metadata_(metadata), index_(NameIndex::Build(pages)) {}

void UnitResolver::UseNameForms(std::shared_ptr<const NameFormsFile> forms) { index_->formsFile = std::move(forms); }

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

namespace {

// "C", "F" and "R" typed alone are the coulomb, the farad and the roentgen
// as symbols, and the degrees as people write temperatures ("25 C to F").
std::string_view TemperatureOfLetter(std::string_view text) {
    if (text == "C") return "\xC2\xB0" "C";
    if (text == "F") return "\xC2\xB0" "F";
    if (text == "R") return "\xC2\xB0" "R";
    return {};
}

// A side that may be read as a product of units: written as one, or words
// with blanks between them ("N m", "in lbf").
bool MayBeProduct(std::string_view text) {
    return WrittenAsProduct(text) || text.find(' ') != std::string_view::npos;
}

}  // namespace

PairResolution UnitResolver::ResolvePair(std::string_view from, std::string_view to,
                                         UnitConverter& converter) const {
    std::vector<UnitCandidate> fromCandidates = FindCandidates(from);
    std::vector<UnitCandidate> toCandidates = FindCandidates(to);
    if (fromCandidates.empty() || toCandidates.empty())
        return ResolveComposedPair(from, to, std::move(fromCandidates), std::move(toCandidates), converter);
    PairResolution listed = ResolveListedPair(from, to, fromCandidates, toCandidates);
    if (listed.error != ResolveError::NotSameCategory && listed.error != ResolveError::DimensionMismatch)
        return listed;
    // Two listed readings that share no category. A lone "C", "F" or "R"
    // is then a temperature, where that makes a pair.
    const std::string_view fromDegrees = TemperatureOfLetter(from);
    const std::string_view toDegrees = TemperatureOfLetter(to);
    if (!fromDegrees.empty() || !toDegrees.empty()) {
        const std::vector<UnitCandidate> fromTemperature = fromDegrees.empty() ? fromCandidates : FindCandidates(fromDegrees);
        const std::vector<UnitCandidate> toTemperature = toDegrees.empty() ? toCandidates : FindCandidates(toDegrees);
        if (!fromTemperature.empty() && !toTemperature.empty()) {
            PairResolution temperature = ResolveListedPair(from, to, fromTemperature, toTemperature);
            if (temperature.error == ResolveError::None) return temperature;
        }
    }
    // Two products: one is read as a composed unit in the category of the
    // other ("100 N·m to ft·lbf": the foot-pound listed is an energy, the
    // pair a torque). TO is composed first, so that the quantity keeps the
    // category it was typed in. A product beside a plain name ("N·m" and
    // "J") keeps its listed meaning: the name says which kind is meant.
    if (metadata_ != nullptr && MayBeProduct(from) && MayBeProduct(to)) {
        PairResolution composed = ResolveComposedPair(from, to, fromCandidates, {}, converter);
        if (composed.error == ResolveError::None) return composed;
        composed = ResolveComposedPair(from, to, {}, toCandidates, converter);
        if (composed.error == ResolveError::None) return composed;
    }
    return listed;
}

namespace {

// The normalised words of a text: "All-purpose flour" gives "all",
// "purpose", "flour".
std::vector<std::string> NormalisedWords(std::string_view text) {
    std::vector<std::string> words;
    const std::string normalised = NormaliseName(text);
    std::size_t start = 0;
    while (start < normalised.size()) {
        std::size_t end = normalised.find(' ', start);
        if (end == std::string::npos) end = normalised.size();
        if (end > start) words.push_back(normalised.substr(start, end - start));
        start = end + 1;
    }
    return words;
}

}  // namespace

const CategoryPage* UnitResolver::NamedCategoryOf(std::string& unitText) const {
    if (metadata_ == nullptr || !FindCandidates(unitText).empty()) return nullptr;
    // The words as typed, where each starts, and their normalised words.
    std::vector<std::size_t> starts;
    std::vector<std::vector<std::string>> words;
    for (std::size_t i = 0; i < unitText.size();) {
        while (i < unitText.size() && unitText[i] == ' ') ++i;
        const std::size_t begin = i;
        while (i < unitText.size() && unitText[i] != ' ') ++i;
        if (i > begin) {
            starts.push_back(begin);
            words.push_back(NormalisedWords(std::string_view(unitText).substr(begin, i - begin)));
        }
    }
    std::vector<std::pair<const CategoryPage*, std::vector<std::string>>> named;
    for (const auto& page : pages_)
        if ((only_ == nullptr || only_ == page.get()) && IsNamedOnly(metadata_, page->name))
            named.emplace_back(page.get(), NormalisedWords(page->name));
    // From the earliest word on which every later word belongs to one name;
    // the unit keeps at least its first word.
    for (std::size_t first = 1; first < words.size(); ++first) {
        for (const auto& [category, name] : named) {
            bool all = true;
            for (std::size_t w = first; w < words.size() && all; ++w)
                for (const std::string& word : words[w])
                    all = all && std::find(name.begin(), name.end(), word) != name.end();
            if (!all) continue;
            std::size_t end = starts[first];
            while (end > 0 && unitText[end - 1] == ' ') --end;
            unitText.erase(end);
            return category;
        }
    }
    return nullptr;
}

const CategoryPage* UnitResolver::CategoryOfAll(const std::vector<std::string>& texts) const {
    std::vector<std::vector<UnitCandidate>> found;
    for (const std::string& text : texts) found.push_back(FindCandidates(text));
    std::vector<CategoryChoice> choices;
    for (const auto& page : pages_) {
        if (!InScope(*page)) continue;
        CategoryChoice choice{page.get(), 0, true};
        bool holdsAll = true;
        for (const std::vector<UnitCandidate>& candidates : found) {
            const UnitCandidate* best = nullptr;
            for (const UnitCandidate& candidate : candidates)
                if (candidate.category == page.get() && (best == nullptr || candidate.step < best->step))
                    best = &candidate;
            if (best == nullptr) {
                holdsAll = false;
                break;
            }
            choice.steps += static_cast<int>(best->step);
            choice.byFactor = choice.byFactor && ConvertsByFactor(*best->unit);
        }
        if (holdsAll) choices.push_back(choice);
    }
    if (choices.empty()) return nullptr;
    return choices[ChooseCategory(choices, [this](const CategoryPage& first, const CategoryPage& second) {
        return DifferentDimensions(first, second);
    })].category;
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
        // Each side as its closest reading names it, by factor before by
        // expressions, in page order.
        auto closest = [](const std::vector<UnitCandidate>& candidates) {
            const UnitCandidate* shown = &candidates.front();
            for (const UnitCandidate& candidate : candidates)
                if (candidate.step < shown->step || (candidate.step == shown->step &&
                                                     ConvertsByFactor(*candidate.unit) && !ConvertsByFactor(*shown->unit)))
                    shown = &candidate;
            return KindOf(*shown->category);
        };
        answer.message = "'" + std::string(from) + "' is " + closest(fromCandidates) + ", '" + std::string(to) +
                         "' " + closest(toCandidates) + "; they do not convert";
        return answer;
    }
    const DimensionsDiffer differ = [this](const CategoryPage& first, const CategoryPage& second) {
        return DifferentDimensions(first, second);
    };
    std::vector<CategoryChoice> summed;
    for (const Choice& choice : choices)
        summed.push_back({choice.category, choice.fromStep + choice.toStep, choice.byFactor});
    const Choice* best = &choices[ChooseCategory(summed, differ)];
    // Several units of one side at the chosen step are a choice left to the
    // user; the message lists them from every category that ties.
    auto ambiguity = [&](const std::vector<UnitCandidate>& candidates, bool fromSide) {
        const int step = fromSide ? best->fromStep : best->toStep;
        std::vector<UnitCandidate> tied;
        for (const Choice& choice : choices) {
            if (choice.fromStep + choice.toStep != best->fromStep + best->toStep ||
                (choice.byFactor != best->byFactor && DifferentDimensions(*choice.category, *best->category)))
                continue;
            for (const UnitCandidate& candidate :
                 atStep(candidates, choice.category, fromSide ? choice.fromStep : choice.toStep))
                tied.push_back(candidate);
        }
        if (atStep(candidates, best->category, step).size() < 2) tied.clear();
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

// A side of a pair that is either a list of candidates or a composed unit.
struct UnitResolver::PairSide {
    std::string_view text;
    std::vector<UnitCandidate> candidates;
    std::optional<ComposedUnit> composed;
};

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

// Reads a side without candidates as a composed unit. False when it is none,
// with the refusal in the answer.
bool UnitResolver::ComposeSide(PairSide& side, UnitConverter& converter, PairResolution& answer) const {
    if (!side.candidates.empty()) return true;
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
        return false;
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
        return false;
    }
    if (error != ResolveError::None) {
        answer.error = error;
        answer.message = message;
        return false;
    }
    side.composed = std::move(composed);
    return true;
}

// The categories of a dimension, in page order and in scope.
std::vector<const CategoryPage*> UnitResolver::CategoriesOfDimension(const Dimension& dimension,
                                                                     UnitConverter& converter) const {
    std::vector<const CategoryPage*> found;
    for (const auto& page : pages_) {
        const CategoryMetadata* metadata = MetadataOf(*page);
        if (InScope(*page) && metadata != nullptr && metadata->dimension && *metadata->dimension == dimension &&
            SiSizeOf(*page, converter))
            found.push_back(page.get());
    }
    return found;
}

// What a side measures, as a mismatch message names it.
std::string UnitResolver::DescribeSide(const PairSide& side, UnitConverter& converter) const {
    if (side.composed) {
        const std::vector<const CategoryPage*> categories = CategoriesOfDimension(side.composed->dimension, converter);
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
}

PairResolution UnitResolver::MismatchAnswer(std::string_view from, std::string_view to, const PairSide& fromSide,
                                            const PairSide& toSide, UnitConverter& converter) const {
    PairResolution answer;
    answer.error = ResolveError::DimensionMismatch;
    answer.message = "'" + std::string(from) + "' is " + DescribeSide(fromSide, converter) + ", '" +
                     std::string(to) + "' is " + DescribeSide(toSide, converter);
    return answer;
}

ResolvedUnit UnitResolver::ComposedSideUnit(const PairSide& side, const CategoryPage* category,
                                            UnitConverter& converter) const {
    ResolvedUnit resolved;
    resolved.category = category;
    resolved.composed = side.composed;
    resolved.made = MakeUnit(*side.composed, category, converter);
    resolved.unit = resolved.made.get();
    return resolved;
}

// Two composed sides of one dimension convert in its one category, or in
// coherent SI units when there is none; several are a choice left to the user.
PairResolution UnitResolver::ResolveBothComposed(std::string_view from, std::string_view to,
                                                 const PairSide& fromSide, const PairSide& toSide,
                                                 UnitConverter& converter) const {
    if (!(fromSide.composed->dimension == toSide.composed->dimension))
        return MismatchAnswer(from, to, fromSide, toSide, converter);
    PairResolution answer;
    const std::vector<const CategoryPage*> categories = CategoriesOfDimension(fromSide.composed->dimension, converter);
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
    answer.from = ComposedSideUnit(fromSide, category, converter);
    answer.to = ComposedSideUnit(toSide, category, converter);
    return answer;
}

// One side listed: its category decides, among those of the composed
// side's dimension.
PairResolution UnitResolver::ResolveOneComposed(std::string_view from, std::string_view to,
                                                const PairSide& fromSide, const PairSide& toSide,
                                                UnitConverter& converter) const {
    const bool fromListed = !fromSide.composed;
    const PairSide& listed = fromListed ? fromSide : toSide;
    const PairSide& composed = fromListed ? toSide : fromSide;
    std::vector<UnitCandidate> fitting;
    for (const UnitCandidate& candidate : listed.candidates) {
        const CategoryMetadata* metadata = MetadataOf(*candidate.category);
        if (metadata != nullptr && metadata->dimension && *metadata->dimension == composed.composed->dimension &&
            SiSizeOf(*candidate.category, converter))
            fitting.push_back(candidate);
    }
    if (fitting.empty()) return MismatchAnswer(from, to, fromSide, toSide, converter);
    std::vector<UnitCandidate> best;
    for (const UnitCandidate& candidate : fitting)
        if (best.empty() || candidate.step < best.front().step) best = {candidate};
        else if (candidate.step == best.front().step) best.push_back(candidate);
    std::vector<UnitCandidate> inFirst;
    for (const UnitCandidate& candidate : best)
        if (candidate.category == best.front().category) inFirst.push_back(candidate);
    PairResolution answer;
    if (inFirst.size() > 1) {
        answer.error = ResolveError::Ambiguous;
        answer.message = AmbiguousMessage(listed.text, best);
        answer.candidates = best;
        return answer;
    }
    const UnitCandidate& chosen = best.front();
    answer.category = chosen.category;
    ResolvedUnit listedSide{chosen.category, chosen.unit, chosen.step, std::nullopt, nullptr};
    ResolvedUnit composedResolved = ComposedSideUnit(composed, chosen.category, converter);
    answer.from = fromListed ? listedSide : composedResolved;
    answer.to = fromListed ? composedResolved : listedSide;
    return answer;
}

PairResolution UnitResolver::ResolveComposedPair(std::string_view from, std::string_view to,
                                                 std::vector<UnitCandidate> fromCandidates,
                                                 std::vector<UnitCandidate> toCandidates,
                                                 UnitConverter& converter) const {
    PairResolution answer;
    std::array<PairSide, 2> sides = {PairSide{from, std::move(fromCandidates), {}},
                                     PairSide{to, std::move(toCandidates), {}}};
    for (PairSide& side : sides)
        if (!ComposeSide(side, converter, answer)) return answer;
    if (sides[0].composed && sides[1].composed) return ResolveBothComposed(from, to, sides[0], sides[1], converter);
    return ResolveOneComposed(from, to, sides[0], sides[1], converter);
}

}  // namespace kestu
