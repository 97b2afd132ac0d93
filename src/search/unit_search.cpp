// Finds units and categories by any part of their names and reads conversion questions.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "search/unit_search.h"

#include <algorithm>
#include <limits>
#include <unordered_map>

#include "database/text_operations.h"
#include "quantity/name_forms.h"
#include "quantity/unit_resolver.h"

namespace kestu {
namespace {

// An abbreviation piece as a reader sees it: "@" (where the number goes)
// taken out, blanks at either end dropped. Names are trimmed the same way.
std::string ShownAbbreviation(std::string piece) {
    piece.erase(std::remove(piece.begin(), piece.end(), '@'), piece.end());
    const std::size_t start = piece.find_first_not_of(' ');
    if (start == std::string::npos) return {};
    return piece.substr(start, piece.find_last_not_of(' ') + 1 - start);
}

bool WordBoundaryBefore(const std::string& text, std::size_t at) {
    if (at == 0) return true;
    const char before = text[at - 1];
    return before == ' ' || before == '/' || before == '(' || before == '[' || before == '.';
}

// How `key` holds `query`, or nothing.
std::optional<MatchKind> Match(const std::string& key, const std::string& query) {
    std::size_t at = key.find(query);
    if (at == std::string::npos) return std::nullopt;
    if (at == 0) return key.size() == query.size() ? MatchKind::Exact : MatchKind::NameStart;
    for (; at != std::string::npos; at = key.find(query, at + 1))
        if (WordBoundaryBefore(key, at)) return MatchKind::WordStart;
    return MatchKind::Inside;
}

// How many System/Group entries list the unit: a unit of several systems is
// the more widely used one ("mph" is a mile per hour more often than a
// milliphot).
int SystemCount(const Unit* unit) {
    return unit == nullptr ? 0 : static_cast<int>(std::count(unit->systems.begin(), unit->systems.end(), '|')) + 1;
}

}  // namespace

int UnitSearch::CategorySize(const Entry& entry) { return static_cast<int>(entry.category->units.size()); }

UnitSearch::UnitSearch(const std::vector<std::unique_ptr<CategoryPage>>& pages,
                       const std::function<std::string(const CategoryPage&)>& shownCategoryName) {
    std::size_t order = 0;
    for (const auto& page : pages) {
        const std::string shown = shownCategoryName ? shownCategoryName(*page) : page->name;
        entries_.push_back({page.get(), nullptr, order++, shown, {}});
        AddKey(page->name, entries_.size() - 1);
        if (shown != page->name) AddKey(shown, entries_.size() - 1);
        for (const auto& unit : page->units) {
            const std::vector<std::string> abbreviations = SplitList(unit->abbreviations);
            std::string abbreviation =
                abbreviations.empty() ? std::string() : ShownAbbreviation(abbreviations.front());
            entries_.push_back({page.get(), unit.get(), order++, ShownAbbreviation(unit->GetName(0, true)),
                                std::move(abbreviation)});
            const std::size_t entry = entries_.size() - 1;
            unit->ForEachName(false, [&](std::string_view name) { AddKey(std::string(name), entry); });
            for (const std::string& piece : abbreviations) AddKey(ShownAbbreviation(piece), entry);
        }
    }
}

void UnitSearch::AddUnitNames(const std::vector<ExtraUnitName>& names) {
    std::unordered_map<const Unit*, std::size_t> entryOf;
    for (std::size_t i = 0; i < entries_.size(); ++i)
        if (entries_[i].unit != nullptr) entryOf.emplace(entries_[i].unit, i);
    for (const ExtraUnitName& name : names)
        if (const auto found = entryOf.find(name.unit); found != entryOf.end()) AddKey(name.text, found->second);
}

void UnitSearch::AddKey(std::string_view text, std::size_t entry) {
    std::string normalised = FoldForSearch(text);
    if (!normalised.empty()) keys_.push_back({std::move(normalised), entry});
}

SearchHit UnitSearch::HitOf(const Entry& entry, MatchKind kind, bool plural) const {
    return {kind, plural, entry.category, entry.unit, entry.name, entry.abbreviation};
}

std::vector<SearchHit> UnitSearch::Find(std::string_view query, const SearchLimits& limits) const {
    const std::string normalised = FoldForSearch(query);
    if (normalised.empty()) return {};
    std::vector<std::string> forms{normalised};
    for (std::string& stem : PluralStems(normalised)) forms.push_back(std::move(stem));
    // The best score of each entry: the match kind, then whether the plural
    // form was needed.
    constexpr int none = std::numeric_limits<int>::max();
    std::vector<int> best(entries_.size(), none);
    for (const Key& key : keys_) {
        const Entry& entry = entries_[key.entry];
        if (entry.unit != nullptr && entry.unit->infrequentPrefix != 0 && !limits.withInfrequentPrefixes) continue;
        for (std::size_t f = 0; f < forms.size(); ++f) {
            if (const std::optional<MatchKind> kind = Match(key.text, forms[f])) {
                const int score = static_cast<int>(*kind) * 2 + (f == 0 ? 0 : 1);
                best[key.entry] = std::min(best[key.entry], score);
                break;
            }
        }
    }
    std::vector<std::size_t> found;
    for (std::size_t i = 0; i < entries_.size(); ++i)
        if (best[i] != none) found.push_back(i);
    const auto rank = [&](std::size_t i) {
        const Entry& e = entries_[i];
        return std::make_tuple(best[i], e.unit != nullptr, -CategorySize(e), -SystemCount(e.unit),
                               e.unit != nullptr && e.unit->useExpressions != 0, e.name.size(), e.order);
    };
    const std::size_t kept = std::min(limits.limit, found.size());
    std::partial_sort(found.begin(), found.begin() + static_cast<std::ptrdiff_t>(kept), found.end(),
                      [&](std::size_t a, std::size_t b) { return rank(a) < rank(b); });
    std::vector<SearchHit> hits;
    hits.reserve(kept);
    for (std::size_t k = 0; k < kept; ++k) {
        const std::size_t i = found[k];
        hits.push_back(HitOf(entries_[i], static_cast<MatchKind>(best[i] / 2), best[i] % 2 != 0));
    }
    return hits;
}

std::vector<SearchHit> UnitSearch::Suggestions(std::string_view query, std::size_t count,
                                               const SearchLimits& limits) const {
    const std::string normalised = FoldForSearch(query);
    if (normalised.empty() || count == 0) return {};
    const std::size_t limit = std::max<std::size_t>(2, normalised.size() / 3) + 1;
    std::vector<std::size_t> best(entries_.size(), limit);
    for (const Key& key : keys_) {
        const Entry& entry = entries_[key.entry];
        if (entry.unit == nullptr || best[key.entry] == 0) continue;
        if (entry.unit->infrequentPrefix != 0 && !limits.withInfrequentPrefixes) continue;
        best[key.entry] = std::min(best[key.entry], EditDistance(key.text, normalised, best[key.entry] - 1));
    }
    std::vector<std::size_t> close;
    for (std::size_t i = 0; i < entries_.size(); ++i)
        if (best[i] < limit) close.push_back(i);
    std::stable_sort(close.begin(), close.end(), [&](std::size_t a, std::size_t b) { return best[a] < best[b]; });
    std::vector<SearchHit> hits;
    for (std::size_t i : close) {
        if (hits.size() == count) break;
        hits.push_back(HitOf(entries_[i], MatchKind::Suggestion, false));
    }
    return hits;
}

}  // namespace kestu
