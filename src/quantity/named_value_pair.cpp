// Reading a named value and the sizing system or named value it is asked in.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "quantity/named_value_pair.h"

#include <algorithm>

#include "conversion/named_values.h"
#include "database/text_operations.h"
#include "platform/string_table.h"
#include "quantity/name_forms.h"

namespace kestu {

namespace {

constexpr int noConversionString = 305;

// Calls `visit` with each "|" piece of a unit's systems.
template <typename Visit>
void ForEachGroup(const Unit& unit, Visit visit) {
    std::string_view systems = unit.systems;
    while (!systems.empty()) {
        const std::size_t bar = systems.find('|');
        visit(systems.substr(0, bar));
        if (bar == std::string_view::npos) return;
        systems.remove_prefix(bar + 1);
    }
}

bool InGroup(const Unit& unit, std::string_view group) {
    bool found = false;
    ForEachGroup(unit, [&](std::string_view piece) { found = found || piece == group; });
    return found;
}

// A group's name as people type it: letter case, blanks and full stops aside.
std::string LooseGroupName(std::string_view text) {
    std::string loose;
    for (const char c : text)
        if (c != '.' && c != ' ') loose += c;
    FoldLetterCase(loose);
    return loose;
}

}  // namespace

std::string GroupNamed(const CategoryPage& category, std::string_view typed) {
    const std::string_view wanted = TrimView(typed);
    if (wanted.empty()) return {};
    const std::string loose = LooseGroupName(wanted);
    std::vector<std::string_view> close;
    bool exact = false;
    for (const auto& unit : category.units)
        ForEachGroup(*unit, [&](std::string_view group) {
            if (group == wanted) exact = true;
            if (!group.empty() && LooseGroupName(group) == loose &&
                std::find(close.begin(), close.end(), group) == close.end())
                close.push_back(group);
        });
    if (exact) return std::string(wanted);
    return close.size() == 1 ? std::string(close.front()) : std::string();
}

std::optional<NamedValuePair> ResolveNamedValue(const UnitResolver& resolver, UnitConverter& converter,
                                                std::string_view from, std::string_view to) {
    std::vector<UnitCandidate> named = resolver.FindCandidates(from);
    std::erase_if(named, [](const UnitCandidate& candidate) { return candidate.unit->numeric != 0; });
    if (named.empty()) return std::nullopt;

    // A named value of the same category, chosen as any pair is.
    const PairResolution listed = resolver.ResolvePair(from, to, converter);
    if (listed.error == ResolveError::None && listed.from.unit != nullptr && listed.to.unit != nullptr) {
        if (listed.from.unit->numeric != 0) return std::nullopt;
        if (listed.to.unit->numeric == 0) {
            NamedValuePair pair;
            pair.category = listed.category;
            pair.from = listed.from.unit;
            pair.step = listed.from.step;
            pair.to = listed.to.unit;
            return pair;
        }
    }
    // Else a system or group of the named value's category. Every reading
    // of FROM whose category has one so named answers; two or more are the
    // user's to choose between.
    std::vector<NamedValuePair> answering;
    for (const UnitCandidate& candidate : named) {
        std::string group = GroupNamed(*candidate.category, to);
        if (group.empty()) continue;
        NamedValuePair pair;
        pair.category = candidate.category;
        pair.from = candidate.unit;
        pair.step = candidate.step;
        pair.toGroup = std::move(group);
        answering.push_back(std::move(pair));
    }
    if (answering.size() == 1) return std::move(answering.front());
    NamedValuePair refused;
    if (answering.size() > 1) {
        for (const NamedValuePair& pair : answering) refused.candidates.push_back({pair.category, pair.from, pair.step});
        refused.error = ResolveError::Ambiguous;
        refused.message = AmbiguousMessage(TrimView(from), refused.candidates);
        return refused;
    }
    refused.error = listed.error != ResolveError::None ? listed.error : ResolveError::NotSameCategory;
    refused.message = !listed.message.empty()
                          ? listed.message
                          : "'" + std::string(TrimView(to)) + "' is no size or sizing system of " +
                                named.front().category->name;
    return refused;
}

const Unit* NamedValuePartner(const CategoryPage& category, const Unit& from, const Unit* to,
                              std::string_view toGroup) {
    if (to != nullptr) return SameNamedValue(from, *to) ? to : nullptr;
    for (const auto& unit : category.units)
        if (InGroup(*unit, toGroup) && SameNamedValue(from, *unit)) return unit.get();
    return nullptr;
}

std::string NoConversionText() {
    // A box never stands empty where the message belongs, string table or not.
    const std::string& text = StringText(noConversionString);
    return text.empty() ? std::string("No conversion available.") : text;
}

}  // namespace kestu
