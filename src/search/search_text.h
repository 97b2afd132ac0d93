// The normal form in which typed search text and unit names are compared.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kestu {

// Letter case folded (ASCII and the Latin-1 letters), "µ" and "μ" read as
// "u", "-" and "_" read as blanks, runs of blanks made one and blanks at
// either end dropped. Other characters, "/" and "°" among them, stay.
std::string NormaliseForSearch(std::string_view text);

// The forms a normalised query is also tried in, the query itself first:
// without a plural ending "s" or "es" ("inches" also as "inche" and "inch").
std::vector<std::string> QueryForms(const std::string& normalised);

// How far apart two texts are: the least number of characters inserted,
// removed, changed or two neighbours swapped that makes one into the other.
// Counting stops at `limit`, which is returned for anything farther.
int EditDistance(std::string_view a, std::string_view b, int limit);

}  // namespace kestu
