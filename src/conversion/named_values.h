// Matching named values: the units whose factor is a key, such as a size or a grade, rather than a number.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "database/unit.h"

namespace kestu {

// Whether `a` and `b` stand for one named value: their keys are compared
// ignoring case, since the key of a chart's row may be written in either case
// on the two sides of a page.
bool SameNamedValue(const Unit& a, const Unit& b);

// The entry of `names` (a list of named values as it is shown) that a typed
// text picks, or -1 when none does. Case is ignored. An entry named exactly so
// wins, `current` first, so that the name already shown keeps its own entry
// when two entries share it; else the first entry whose name holds the text.
int PickNamedValue(const std::vector<std::string>& names, int current, std::string_view typed);

}  // namespace kestu
