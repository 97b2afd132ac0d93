// Matching named values by their keys and by the names typed for them.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "conversion/named_values.h"

#include <cstddef>

#include "database/windows1252.h"

namespace kestu {

bool SameNamedValue(const Unit& a, const Unit& b) { return UpperCase(a.factor) == UpperCase(b.factor); }

int PickNamedValue(const std::vector<std::string>& names, int current, std::string_view typed) {
    const std::string wanted = UpperCase(typed);
    std::vector<std::string> upper;
    upper.reserve(names.size());
    for (const std::string& name : names) upper.push_back(UpperCase(name));
    const int count = static_cast<int>(upper.size());
    if (current >= 0 && current < count && upper[static_cast<std::size_t>(current)] == wanted) return current;
    for (int i = 0; i < count; ++i)
        if (upper[static_cast<std::size_t>(i)] == wanted) return i;
    for (int i = 0; i < count; ++i)
        if (upper[static_cast<std::size_t>(i)].find(wanted) != std::string::npos) return i;
    return -1;
}

}  // namespace kestu
