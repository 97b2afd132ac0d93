// The units a category page starts with when nothing is remembered for it.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "database/category_page.h"

namespace kestu {

struct StartingUnits {
    const Unit* from = nullptr;
    const Unit* to = nullptr;
    // The System/Group entries that list them.
    std::string fromSystem;
    std::string toSystem;
};

// From is the category's base unit (its first unit when none is marked).
// To is the unit named (or abbreviated) `commonUnitName` when the category
// has it (the category's common unit, given by the data). Otherwise the first unit, in
// the category's own order, that is not an infrequently used prefix and
// shares no System/Group with the base unit, preferring one that has both
// subunits and superunits (a unit in the middle of a customary chain, such
// as foot between inch and yard); failing that, the first other unit that
// is not an infrequently used prefix. In a category whose systems are not
// related, one System/Group governs both lists: there To must share one
// with the base unit, and "shares no System/Group" reads "has one that the
// base unit lacks"; that shared entry is the From system. A category of one unit converts it to
// itself: there is nothing else. Both are nullptr for a category without
// units.
StartingUnits ChooseStartingUnits(const CategoryPage& category, const std::string& commonUnitName);

}  // namespace kestu
