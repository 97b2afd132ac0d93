// The one rule that chooses the category of a conversion among those holding all its units.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <functional>
#include <span>

#include "database/category_page.h"

namespace kestu {

// A category that holds every unit asked for: how closely they were read
// (the sum of their lookup steps) and whether all of them convert by factor.
struct CategoryChoice {
    const CategoryPage* category = nullptr;
    int steps = 0;
    bool byFactor = true;
};

// Whether two categories are of different dimensions (false when either has none).
using DimensionsDiffer = std::function<bool(const CategoryPage&, const CategoryPage&)>;

// The position of the chosen category among `choices`, given in page order:
// the fewest steps; among equals one where all convert by factor over one
// where some convert by expressions, when the two are of different
// dimensions (there the expressions stand for a reciprocal, a speed on the
// pace page, while in two categories of one dimension, a temperature and a
// temperature difference, the unit's own expressions are its first
// meaning); then page order. `choices` must not be empty.
std::size_t ChooseCategory(std::span<const CategoryChoice> choices, const DimensionsDiffer& differ);

}  // namespace kestu
