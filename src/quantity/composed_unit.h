// A product or quotient of units with integer powers, and its reading from text.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "quantity/dimension.h"

namespace kestu {

class Unit;

// One factor of a composed unit: a listed unit raised to a power.
struct ComposedTerm {
    const Unit* unit = nullptr;
    int power = 1;
};

// A unit written as a product of powers of listed units ("kW*h",
// "W/(m^2*K)"). `siValue` is its size in coherent SI units, computed from
// the terms' factors when it was read; `dimension` is the product of theirs.
struct ComposedUnit {
    std::string text;
    std::vector<ComposedTerm> terms;
    Dimension dimension;
    double siValue = 1.0;
};

}  // namespace kestu
