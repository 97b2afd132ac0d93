// The steps that find the units a typed name stands for, and the closest names for one found nowhere.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <algorithm>
#include <array>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <unordered_map>

#include "database/text_operations.h"
#include "quantity/name_forms.h"
#include "quantity/name_index.h"

namespace kestu {

namespace {

using NameIndex = UnitResolver::NameIndex;
using Entry = NameIndex::Entry;

std::string FoldCase(std::string_view text) {
    std::string folded(text);
    for (char& c : folded)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return folded;
}

// What a step compares, worked out once per typed name.
struct Query {
    std::string typed;                     // trimmed
    std::string normalised;
    std::vector<std::string> stems;        // PluralStems(typed)
    std::vector<std::string> normalisedStems;
};

using AddCandidate = std::function<void(const Entry&)>;
// The one category lookups are restricted to, or null for all but those
// that answer only when named.
struct ScopeTest {
    const CategoryPage* only;
    const CategoryMetadataTable* metadata;
    bool operator()(const CategoryPage& category) const {
        return only != nullptr ? only == &category : !IsNamedOnly(metadata, category.name);
    }
};

// Step 1: FindUnit with abbreviations, category by category.
void ExactStep(const NameIndex& index, const Query& query, const ScopeTest& inScope, const AddCandidate& add) {
    const CategoryPage* last = nullptr;
    for (const Entry& entry : index.entries) {
        if (entry.category == last || !inScope(*entry.category)) continue;
        last = entry.category;
        if (const Unit* unit = entry.category->FindUnit(query.typed, true)) {
            for (const Entry& match : index.entries)
                if (match.unit == unit) {
                    add(match);
                    break;
                }
        }
    }
}

// Step 2: the alternatives stored after "@".
void AlternativeStep(const NameIndex& index, const Query& query, const ScopeTest& inScope,
                     const AddCandidate& add) {
    for (const Entry& entry : index.entries)
        if (entry.kind == NameIndex::Kind::Alternative && entry.text == query.typed && inScope(*entry.category))
            add(entry);
}

// Step 3: normalised forms of every name, abbreviation and alternative.
void NormalisedStep(const NameIndex& index, const Query& query, const ScopeTest& inScope,
                    const AddCandidate& add) {
    if (query.normalised.empty()) return;
    for (const Entry& entry : index.entries)
        if (entry.normalised == query.normalised && inScope(*entry.category)) add(entry);
}

// Step 4: the typed name without a plural ending, as written or normalised.
void PluralStep(const NameIndex& index, const Query& query, const ScopeTest& inScope, const AddCandidate& add) {
    for (std::size_t i = 0; i < query.stems.size(); ++i)
        for (const Entry& entry : index.entries)
            if ((entry.text == query.stems[i] || entry.normalised == query.normalisedStems[i]) &&
                inScope(*entry.category))
                add(entry);
}

// Step 5: names without their bracketed qualifier, for the name and its stems.
void UnqualifiedStep(const NameIndex& index, const Query& query, const ScopeTest& inScope,
                     const AddCandidate& add) {
    for (const Entry& entry : index.entries) {
        if (entry.unqualified.empty() || !inScope(*entry.category)) continue;
        bool match = entry.unqualified == query.normalised;
        for (const std::string& stem : query.normalisedStems) match = match || entry.unqualified == stem;
        if (match) add(entry);
    }
}

using Step = void (*)(const NameIndex&, const Query&, const ScopeTest&, const AddCandidate&);
// The order of the steps; each is tried only while none before it matched
// as written (steps 1 and 2) or the name is still unknown.
constexpr std::array<std::pair<LookupStep, Step>, 5> steps = {{
    {LookupStep::Exact, ExactStep},
    {LookupStep::Alternative, AlternativeStep},
    {LookupStep::Normalised, NormalisedStep},
    {LookupStep::Plural, PluralStep},
    {LookupStep::Unqualified, UnqualifiedStep},
}};

std::string_view TrimView(std::string_view text) {
    while (!text.empty() && IsWhiteSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsWhiteSpace(text.back())) text.remove_suffix(1);
    return text;
}

void AddEntry(NameIndex& index, const CategoryPage& category, const Unit& unit, int page, int position,
              NameIndex::Kind kind, std::string_view text) {
    if (text.empty()) return;
    Entry& entry = index.entries.emplace_back();
    entry.category = &category;
    entry.unit = &unit;
    entry.page = page;
    entry.position = position;
    entry.kind = kind;
    entry.text = text;
    entry.normalised = NormaliseName(text);
    if (kind == NameIndex::Kind::Name && text.find('[') != std::string_view::npos) {
        const std::string unqualified = WithoutQualifier(text);
        if (!unqualified.empty()) entry.unqualified = NormaliseName(unqualified);
    }
}

// Calls `visit` with every "|" piece of a list.
template <typename Visit>
void ForEachPiece(std::string_view list, Visit visit) {
    while (!list.empty()) {
        const std::size_t bar = list.find('|');
        visit(list.substr(0, bar));
        if (bar == std::string_view::npos) return;
        list.remove_prefix(bar + 1);
    }
}

}  // namespace

std::shared_ptr<const NameIndex> NameIndex::Build(const std::vector<std::unique_ptr<CategoryPage>>& pages) {
    auto index = std::make_shared<NameIndex>();
    std::size_t units = 0;
    for (const auto& page : pages) units += page->units.size();
    index->entries.reserve(units * 4);
    for (std::size_t page = 0; page < pages.size(); ++page) {
        const CategoryPage& category = *pages[page];
        for (std::size_t position = 0; position < category.units.size(); ++position) {
            const Unit& unit = *category.units[position];
            const int pageNumber = static_cast<int>(page);
            const int unitNumber = static_cast<int>(position);
            ForEachPiece(unit.names, [&](std::string_view piece) {
                AddEntry(*index, category, unit, pageNumber, unitNumber, Kind::Name, TrimView(piece));
            });
            ForEachPiece(unit.abbreviations, [&](std::string_view piece) {
                std::string_view text = TrimView(piece);
                // "@" marks where the number goes; at the start it marks an
                // alternative that answers are never shown with.
                const bool alternative = text.starts_with('@');
                if (alternative) text.remove_prefix(1);
                if (text.ends_with('@')) text.remove_suffix(1);
                AddEntry(*index, category, unit, pageNumber, unitNumber,
                         alternative ? Kind::Alternative : Kind::Abbreviation, TrimView(text));
            });
        }
    }
    return index;
}

void UnitResolver::AddNames(const std::vector<ExtraUnitName>& names) {
    // The place of each named unit, found in its own category: a few
    // hundred units are named, of thousands.
    std::unordered_map<const CategoryPage*, int> pageOf;
    for (std::size_t page = 0; page < pages_.size(); ++page) pageOf.emplace(pages_[page].get(), static_cast<int>(page));
    std::unordered_map<const Unit*, std::optional<std::pair<int, int>>> places;
    auto placeOf = [&](const ExtraUnitName& name) {
        auto [place, added] = places.try_emplace(name.unit);
        if (!added) return place->second;
        if (const auto page = pageOf.find(name.category); page != pageOf.end()) {
            const auto& units = name.category->units;
            for (std::size_t position = 0; position < units.size(); ++position)
                if (units[position].get() == name.unit) place->second = std::pair{page->second, static_cast<int>(position)};
        }
        return place->second;
    };
    auto index = std::make_shared<NameIndex>();
    index->entries.reserve(names.size());
    for (const ExtraUnitName& name : names) {
        if (name.category == nullptr) continue;
        const std::optional<std::pair<int, int>> place = placeOf(name);
        if (!place) continue;
        const std::string_view text = TrimView(index->ownTexts.emplace_back(name.text));
        AddEntry(*index, *name.category, *name.unit, place->first, place->second, NameIndex::Kind::Name, text);
    }
    extra_ = index->entries.empty() ? nullptr : std::move(index);
}

std::vector<UnitCandidate> UnitResolver::FindCandidatesAnywhere(std::string_view typed) const {
    return CollectCandidates(typed, nullptr);
}

std::vector<UnitCandidate> UnitResolver::FindCandidates(std::string_view typed) const {
    return CollectCandidates(typed, only_);
}

std::vector<UnitCandidate> UnitResolver::CollectCandidates(std::string_view typed, const CategoryPage* only) const {
    std::vector<UnitCandidate> candidates;
    Query query;
    query.typed = TrimText(typed).value_or(std::string());
    if (query.typed.empty()) return candidates;
    query.normalised = NormaliseName(query.typed);
    query.stems = PluralStems(query.typed);
    for (const std::string& stem : query.stems) query.normalisedStems.push_back(NormaliseName(stem));

    struct Found {
        int page;
        int position;
        UnitCandidate candidate;
    };
    std::vector<Found> found;
    LookupStep current = LookupStep::Exact;
    const AddCandidate add = [&](const Entry& entry) {
        for (const Found& earlier : found)
            if (earlier.candidate.unit == entry.unit) return;
        found.push_back({entry.page, entry.position, {entry.category, entry.unit, current}});
    };
    const ScopeTest inScope{only, metadata_};
    for (const auto& [step, run] : steps) {
        // A name that exists as written is never read in another form.
        if (step >= LookupStep::Normalised && !found.empty()) break;
        current = step;
        run(*index_, query, inScope, add);
        // Names beside the database are not the database's to find as written.
        if (extra_ != nullptr && step != LookupStep::Exact) run(*extra_, query, inScope, add);
    }
    std::stable_sort(found.begin(), found.end(), [](const Found& left, const Found& right) {
        return left.page != right.page ? left.page < right.page : left.position < right.position;
    });
    for (const Found& entry : found) candidates.push_back(entry.candidate);
    return candidates;
}

std::vector<std::string> UnitResolver::Suggestions(std::string_view typed, std::size_t count) const {
    const std::string wanted = FoldCase(TrimText(typed).value_or(std::string()));
    if (wanted.empty() || count == 0) return {};
    // One edit in three characters is still a slip of the keys; further
    // away, or as far as the whole of a short abbreviation, it is another word.
    const std::size_t maxDistance = std::max<std::size_t>(1, wanted.size() / 3);
    struct Near {
        std::size_t distance;
        std::size_t length;
        int page;
        int position;
        std::string firstName;
    };
    // Only the units at the smallest distance are offered, so the limit
    // shrinks to the best distance found so far.
    std::size_t limit = maxDistance;
    std::map<const Unit*, Near> nearest;
    const LetterCounts wantedLetters(wanted);
    // The entries come category by category: the scope is asked once for each.
    const CategoryPage* lastCategory = nullptr;
    bool lastInScope = false;
    auto consider = [&](const Entry& entry, bool extra) {
        if (entry.category != lastCategory) {
            lastCategory = entry.category;
            lastInScope = InScope(*entry.category);
        }
        if (!lastInScope) return;
        // Most names are ruled out by their length, and most others by
        // their letters, before the table of the distance.
        const std::size_t gap =
            wanted.size() > entry.text.size() ? wanted.size() - entry.text.size() : entry.text.size() - wanted.size();
        if (gap > limit || BagDistance(wantedLetters, entry.text) > limit) return;
        const std::size_t distance = EditDistance(wanted, entry.text, limit, true);
        if (distance > limit || distance >= entry.text.size()) return;
        if (distance < limit) {
            nearest.clear();
            limit = distance;
        }
        auto [place, inserted] = nearest.try_emplace(entry.unit);
        if (inserted) {
            // A name beside the database is offered as itself: one who
            // types "Zentimetr" reads German.
            const std::string firstName = extra ? std::string(entry.text) : entry.unit->GetName(0, false);
            place->second = Near{distance, firstName.size(), entry.page, entry.position, firstName};
        }
    };
    for (const Entry& entry : index_->entries) consider(entry, false);
    if (extra_ != nullptr) {
        lastCategory = nullptr;
        for (const Entry& entry : extra_->entries) consider(entry, true);
    }
    std::vector<Near> ranked;
    for (auto& [unit, near] : nearest) ranked.push_back(std::move(near));
    std::sort(ranked.begin(), ranked.end(), [](const Near& left, const Near& right) {
        if (left.distance != right.distance) return left.distance < right.distance;
        if (left.length != right.length) return left.length < right.length;
        if (left.page != right.page) return left.page < right.page;
        return left.position < right.position;
    });
    std::vector<std::string> names;
    std::set<std::string> seen;
    for (const Near& near : ranked) {
        if (names.size() == count) break;
        // Units of the same first name in several categories are offered once.
        if (seen.insert(near.firstName).second) names.push_back(near.firstName);
    }
    return names;
}

}  // namespace kestu
