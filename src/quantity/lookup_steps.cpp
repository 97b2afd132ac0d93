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
#include "quantity/measurement_region.h"
#include "quantity/name_forms.h"
#include "quantity/name_index.h"

namespace kestu {

namespace {

using NameIndex = UnitResolver::NameIndex;
using Entry = NameIndex::Entry;

// How far past the next record of a category FillForms looks for an entry's
// text: the records skipped belong to names the user changed.
constexpr std::size_t recordLookAhead = 8;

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
    bool mixedCase = false;                // MixedLetterCase(typed)
};

// A symbol typed with upper and lower case letters ("Mb", "mW", "kWh") means
// exactly those letters: folded, "Mb" would be "MB", eight times as much.
// Names are folded freely ("Kilograms"), and a symbol typed all in one case
// ("kwh", "MHZ") may be folded too. So a mixed-case text matches an
// abbreviation's normalised form only when its letters are the same, case
// and all. They are compared from the end, as far as the shorter runs: the
// normalised forms are already equal, and only a "deg" may stand for a "°"
// ("degC", "°C").
bool SameLetters(std::string_view typed, std::string_view entry) {
    auto previous = [](std::string_view text, std::size_t& end) {
        while (end > 0 && !IsAsciiLetter(text[end - 1])) --end;
        return end > 0 ? text[--end] : '\0';
    };
    std::size_t i = typed.size();
    std::size_t j = entry.size();
    for (;;) {
        const char a = previous(typed, i);
        const char b = previous(entry, j);
        if (a == '\0' || b == '\0') return true;
        if (a != b) return false;
    }
}

bool MatchesAsTyped(const Query& query, const Entry& entry, std::string_view typed) {
    return !query.mixedCase || entry.kind == NameIndex::Kind::Name || SameLetters(typed, entry.text);
}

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

// Step 1: FindUnit with abbreviations, category by category. A category
// where FindUnit finds the name holds an entry of exactly that text (the
// entries are the trimmed pieces, and the typed name is trimmed), unless an
// "@" the entries leave out is part of the name; only such categories are
// asked.
void ExactStep(const NameIndex& index, const Query& query, const ScopeTest& inScope, const AddCandidate& add) {
    const bool everyCategory = query.typed.find('@') != std::string::npos;
    const CategoryPage* last = nullptr;
    // The entries come category by category; where the current one's begin.
    const CategoryPage* block = nullptr;
    std::size_t firstOfCategory = 0;
    for (std::size_t i = 0; i < index.entries.size(); ++i) {
        const Entry& entry = index.entries[i];
        if (entry.category != block) {
            block = entry.category;
            firstOfCategory = i;
        }
        if (entry.category == last || (!everyCategory && entry.text != query.typed)) continue;
        last = entry.category;
        if (!inScope(*entry.category)) continue;
        if (const Unit* unit = entry.category->FindUnit(query.typed, true)) {
            for (std::size_t k = firstOfCategory; k < index.entries.size(); ++k)
                if (index.entries[k].unit == unit) {
                    add(index.entries[k]);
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
        if (entry.normalised == query.normalised && inScope(*entry.category) &&
            MatchesAsTyped(query, entry, query.typed))
            add(entry);
}

// Step 4: the typed name without a plural ending, as written or normalised.
void PluralStep(const NameIndex& index, const Query& query, const ScopeTest& inScope, const AddCandidate& add) {
    for (std::size_t i = 0; i < query.stems.size(); ++i)
        for (const Entry& entry : index.entries)
            if ((entry.text == query.stems[i] ||
                 (entry.normalised == query.normalisedStems[i] && MatchesAsTyped(query, entry, query.stems[i]))) &&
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

// Step 6: a qualifier typed without its brackets after the name: "US 10
// men" for "US 10 [men]", "foot US survey" for "foot [US survey]". The
// words at the end are taken as the qualifier, the fewest first. A reading
// is taken only when it names one unit (under one name, in whichever
// categories hold it): words that could be read as two qualified names
// are no name at all.
void BareQualifierStep(const NameIndex& index, const Query& query, const ScopeTest& inScope,
                       const AddCandidate& add) {
    const std::string& typed = query.typed;
    if (typed.find_first_of("[]") != std::string::npos) return;
    // Each reading of the typed words as a name and its qualifier, the
    // fewest words of qualifier first.
    struct Reading {
        std::string unqualified;
        std::string wanted;
        std::vector<const Entry*> matches;
    };
    std::vector<Reading> readings;
    for (std::size_t blank = typed.rfind(' '); blank != std::string::npos && blank > 0;
         blank = typed.rfind(' ', blank - 1)) {
        const std::string_view rest = TrimView(std::string_view(typed).substr(0, blank));
        const std::string_view qualifier = TrimView(std::string_view(typed).substr(blank + 1));
        if (rest.empty() || qualifier.empty()) continue;
        readings.push_back({NormaliseName(rest),
                            NormaliseName(std::string(rest) + " [" + std::string(qualifier) + "]"), {}});
    }
    if (readings.empty()) return;
    // One pass over the names that have a qualifier.
    for (const Entry* entry : index.qualifiedNames)
        for (Reading& reading : readings)
            if (entry->unqualified == reading.unqualified && entry->normalised == reading.wanted &&
                inScope(*entry->category))
                reading.matches.push_back(entry);
    for (const Reading& reading : readings) {
        if (reading.matches.empty()) continue;
        const std::string name = FoldCase(reading.matches.front()->unit->GetName(0, false));
        for (const Entry* entry : reading.matches)
            if (FoldCase(entry->unit->GetName(0, false)) != name) return;
        for (const Entry* entry : reading.matches) add(*entry);
        return;
    }
}

// The names "<bare> [<qualifier>]" (and the unit's other names are the
// same unit) for each of `qualifiers`, or of any qualifier when null.
std::vector<const Entry*> NationalForms(const NameIndex& index, std::string_view bare,
                                        const std::vector<std::string_view>* qualifiers, const ScopeTest& inScope) {
    std::vector<std::string> wanted;
    if (qualifiers != nullptr)
        for (const std::string_view qualifier : *qualifiers)
            wanted.push_back(NormaliseName(std::string(bare) + " [" + std::string(qualifier) + "]"));
    const std::string unqualified = NormaliseName(bare);
    std::vector<const Entry*> forms;
    for (const Entry& entry : index.entries) {
        if (entry.kind != NameIndex::Kind::Name || !inScope(*entry.category)) continue;
        const bool match = qualifiers == nullptr
                               ? entry.unqualified == unqualified
                               : std::find(wanted.begin(), wanted.end(), entry.normalised) != wanted.end();
        if (match) forms.push_back(&entry);
    }
    return forms;
}

using Step = void (*)(const NameIndex&, const Query&, const ScopeTest&, const AddCandidate&);
// The order of the steps; each is tried only while none before it matched
// as written (steps 1 and 2) or the name is still unknown.
constexpr std::array<std::pair<LookupStep, Step>, 6> steps = {{
    {LookupStep::Exact, ExactStep},
    {LookupStep::Alternative, AlternativeStep},
    {LookupStep::Normalised, NormalisedStep},
    {LookupStep::Plural, PluralStep},
    {LookupStep::Unqualified, UnqualifiedStep},
    {LookupStep::BareQualifier, BareQualifierStep},
}};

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

void NameIndex::FillForms() const {
    std::call_once(formsFilled, [this] {
        // The file's records of a category come in the order of its
        // entries; an entry of another text (a unit the user added or
        // changed) is worked out, and the walk goes on from the record
        // after the one it last took.
        const CategoryPage* category = nullptr;
        std::span<const NameFormsFile::Record> records;
        std::size_t next = 0;
        for (const Entry& entry : entries) {
            if (entry.category != category) {
                category = entry.category;
                records = formsFile != nullptr ? formsFile->RecordsOf(category->name)
                                               : std::span<const NameFormsFile::Record>();
                next = 0;
            }
            std::size_t at = next;
            while (at < records.size() && at < next + recordLookAhead && records[at].text != entry.text) ++at;
            if (at < records.size() && records[at].text == entry.text) {
                entry.normalised.assign(records[at].normalised);
                if (entry.kind == Kind::Name) entry.unqualified.assign(records[at].unqualified);
                next = at + 1;
                ++formsFromFile;
                continue;
            }
            entry.normalised = NormaliseName(entry.text);
            if (entry.kind == Kind::Name) entry.unqualified = UnqualifiedForm(entry.text);
        }
        for (const Entry& entry : entries)
            if (entry.kind == Kind::Name && !entry.unqualified.empty()) qualifiedNames.push_back(&entry);
    });
}

std::string NameIndex::UnqualifiedForm(std::string_view text) {
    if (text.find('[') == std::string_view::npos) return {};
    const std::string unqualified = WithoutQualifier(text);
    return unqualified.empty() ? std::string() : NormaliseName(unqualified);
}

struct UnitResolver::PendingNames {
    std::function<std::vector<ExtraUnitName>()> names;
    std::function<bool(std::string_view)> mayHold;
    std::once_flag made;
};

void UnitResolver::AddNames(const std::vector<ExtraUnitName>& names) {
    pendingNames_.reset();
    extra_ = ExtraIndex(names);
}

void UnitResolver::AddNamesWhenNeeded(std::function<std::vector<ExtraUnitName>()> names,
                                      std::function<bool(std::string_view)> mayHold) {
    extra_.reset();
    pendingNames_ = std::make_shared<PendingNames>();
    pendingNames_->names = std::move(names);
    pendingNames_->mayHold = std::move(mayHold);
}

bool UnitResolver::ExtraMayHold(std::string_view form) const {
    return pendingNames_ == nullptr || !pendingNames_->mayHold || pendingNames_->mayHold(form);
}

const UnitResolver::NameIndex* UnitResolver::Extra() const {
    if (pendingNames_ != nullptr)
        std::call_once(pendingNames_->made, [this] { extra_ = ExtraIndex(pendingNames_->names()); });
    return extra_.get();
}

std::shared_ptr<const UnitResolver::NameIndex> UnitResolver::ExtraIndex(const std::vector<ExtraUnitName>& names) const {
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
    return index->entries.empty() ? nullptr : std::move(index);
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
    query.mixedCase = MixedLetterCase(query.typed);
    // A product or quotient ("A*s", "W*s") is never read as a plural: its
    // last letter belongs to its last unit.
    if (!WrittenAsProduct(query.typed)) query.stems = PluralStems(query.typed);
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
    // The names beside the database are compared in these forms of the
    // typed name only (see the steps from the normalised one on).
    auto extraMayMatch = [&] {
        if (ExtraMayHold(query.normalised)) return true;
        for (std::size_t i = 0; i < query.stems.size(); ++i)
            if (ExtraMayHold(query.stems[i]) || ExtraMayHold(query.normalisedStems[i])) return true;
        return false;
    };
    bool extraNeeded = false;
    for (const auto& [step, run] : steps) {
        // A name that exists as written is never read in another form.
        if (step >= LookupStep::Normalised && !found.empty()) break;
        const NameIndex* extra = nullptr;
        if (step >= LookupStep::Normalised) {
            index_->FillForms();
            if (step == LookupStep::Normalised) extraNeeded = extraMayMatch();
            if (extraNeeded) extra = Extra();
            if (extra != nullptr) extra->FillForms();
        }
        current = step;
        run(*index_, query, inScope, add);
        // Names beside the database are not the database's to find as
        // written, and they are all names, never the alternatives of the
        // second step: they take part from the normalised step on.
        if (extra != nullptr) run(*extra, query, inScope, add);
    }
    // A name of national forms ("gallon", "cup", "qt") is read in the
    // region's form, and a qualifier word in front ("US pint") chooses
    // whatever the region.
    // A plural ("pints") only where the name as typed is none ("pts" is no
    // plural of "pt" when a unit is written so).
    std::optional<NationalName> national = NationalNameOf(query.normalised);
    for (std::size_t i = 0; !national && i < query.normalisedStems.size(); ++i)
        national = NationalNameOf(query.normalisedStems[i]);
    std::vector<const Entry*> forms;
    // The forms compare normalised names, which are worked out only when a
    // lookup first needs them.
    if (national || found.empty()) index_->FillForms();
    if (national) {
        forms = NationalForms(*index_, national->bare, &RegionQualifiers(region_), inScope);
        if (forms.empty() && national->onlyTheForms) {
            // Every form is a reading: only the categories that hold the
            // most of them take part, so that a category holding one form
            // alone ("qt": the U.S. quart of cooking) does not settle it.
            forms = NationalForms(*index_, national->bare, nullptr, inScope);
            std::map<const CategoryPage*, std::size_t> held;
            std::size_t most = 0;
            for (const Entry* entry : forms) most = std::max(most, ++held[entry->category]);
            std::erase_if(forms, [&](const Entry* entry) { return held[entry->category] < most; });
        }
    } else if (found.empty()) {
        if (const std::optional<QualifierWord> word = LeadingQualifierWord(query.normalised)) {
            const std::optional<NationalName> named = NationalNameOf(word->rest);
            forms = NationalForms(*index_, named ? named->bare : word->rest, &word->qualifiers, inScope);
        }
    }
    if (!forms.empty()) {
        const LookupStep step = found.empty() ? LookupStep::Unqualified : found.front().candidate.step;
        found.clear();
        current = step;
        for (const Entry* entry : forms) add(*entry);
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
    auto consider = [&](const Entry& entry, bool extra, bool bareParts) {
        if (entry.category != lastCategory) {
            lastCategory = entry.category;
            lastInScope = InScope(*entry.category);
        }
        if (!lastInScope) return;
        const std::string_view text = bareParts ? std::string_view(entry.unqualified) : entry.text;
        if (text.empty()) return;
        // Most names are ruled out by their length, and most others by
        // their letters, before the table of the distance.
        const std::size_t gap = wanted.size() > text.size() ? wanted.size() - text.size() : text.size() - wanted.size();
        if (gap > limit || BagDistance(wantedLetters, text) > limit) return;
        const std::size_t distance = EditDistance(wanted, text, limit, true);
        if (distance > limit || distance >= text.size()) return;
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
    // The database's whole names first; only when none is near, the bare
    // parts of its qualified names ("galon" and "gallon [US]") and the names
    // in other languages beside it, so that a slip in an English name is
    // offered the English names it was meant to be.
    for (const bool secondPass : {false, true}) {
        if (secondPass && !nearest.empty()) break;
        lastCategory = nullptr;
        if (!secondPass) {
            for (const Entry& entry : index_->entries) consider(entry, false, false);
            continue;
        }
        index_->FillForms();
        for (const Entry& entry : index_->entries) consider(entry, false, true);
        if (const NameIndex* extra = Extra()) {
            lastCategory = nullptr;
            for (const Entry& entry : extra->entries) consider(entry, true, false);
        }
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
