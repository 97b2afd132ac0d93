// Choosing the category of a conversion.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "quantity/pair_choice.h"

namespace kestu {

std::size_t ChooseCategory(std::span<const CategoryChoice> choices, const DimensionsDiffer& differ) {
    std::size_t best = 0;
    for (std::size_t i = 1; i < choices.size(); ++i) {
        const CategoryChoice& choice = choices[i];
        const CategoryChoice& chosen = choices[best];
        if (choice.steps < chosen.steps ||
            (choice.steps == chosen.steps && choice.byFactor && !chosen.byFactor &&
             differ(*choice.category, *chosen.category)))
            best = i;
    }
    return best;
}

}  // namespace kestu
