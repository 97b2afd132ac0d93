// Chooses the From and To units of a page shown for the first time.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "database/starting_units.h"

#include <algorithm>
#include <vector>

#include "database/text_operations.h"

namespace kestu {
namespace {

bool SharesASystem(const Unit& unit, const std::vector<std::string>& systems) {
    for (const std::string& piece : SplitList(unit.systems))
        if (std::find(systems.begin(), systems.end(), piece) != systems.end()) return true;
    return false;
}

// The steps for the To unit, tried in this order: each is a test on a unit
// other than the base unit.
const Unit* FirstWhere(const CategoryPage& category, const Unit* base, auto&& test) {
    for (const auto& unit : category.units)
        if (unit.get() != base && unit->infrequentPrefix == 0 && test(*unit)) return unit.get();
    return nullptr;
}

}  // namespace

StartingUnits ChooseStartingUnits(const CategoryPage& category, const std::string& commonUnitName) {
    StartingUnits chosen;
    if (category.units.empty()) return chosen;
    for (const auto& unit : category.units)
        if (unit->isBase != 0 && chosen.from == nullptr) chosen.from = unit.get();
    if (chosen.from == nullptr) chosen.from = category.units.front().get();
    const Unit* base = chosen.from;

    if (!commonUnitName.empty()) chosen.to = category.FindUnit(commonUnitName, true);
    const std::vector<std::string> baseSystems = SplitList(base->systems);
    const bool related = category.systemsRelated != 0;
    auto foreign = [&](const Unit& unit) {
        if (related) return !SharesASystem(unit, baseSystems);
        bool extra = false;
        for (const std::string& piece : SplitList(unit.systems))
            extra = extra || std::find(baseSystems.begin(), baseSystems.end(), piece) == baseSystems.end();
        return extra && SharesASystem(unit, baseSystems);
    };
    if (chosen.to == nullptr)
        chosen.to = FirstWhere(category, base, [&](const Unit& unit) {
            return foreign(unit) && !unit.subunits.empty() && !unit.superunits.empty();
        });
    if (chosen.to == nullptr) chosen.to = FirstWhere(category, base, foreign);
    if (chosen.to == nullptr)
        chosen.to = FirstWhere(category, base, [&](const Unit& unit) { return related || SharesASystem(unit, baseSystems); });
    if (chosen.to == nullptr) chosen.to = base;

    const std::vector<std::string> toSystems = SplitList(chosen.to->systems);
    if (!baseSystems.empty()) chosen.fromSystem = baseSystems.front();
    if (!toSystems.empty()) chosen.toSystem = toSystems.front();
    if (!related) {
        for (const std::string& piece : baseSystems) {
            if (std::find(toSystems.begin(), toSystems.end(), piece) != toSystems.end()) {
                chosen.fromSystem = piece;
                break;
            }
        }
        chosen.toSystem = chosen.fromSystem;
    }
    return chosen;
}

}  // namespace kestu
