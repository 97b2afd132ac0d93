// The name and description of a shipped unit in the language the program shows, and the English names behind it.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace kestu {

class Unit;
class UnitDescriptionTranslations;
class UnitNameTranslations;
struct UnitNameTranslation;

// The row of `names` for the unit in the language installed last, or
// nullptr: English shows the stored names, and a unit the user made or
// renamed has no row. `names` may be null.
const UnitNameTranslation* ShownTranslation(const UnitNameTranslations* names, const Unit& unit);

// The name the desktop program shows for the unit: the translation, else
// the first stored name without its qualifier (as the lists show it).
QString ShownUnitName(const UnitNameTranslations* names, const Unit& unit);

// The tool tip of a translated name: the stored English names, "|" read as
// ", "; empty for a unit without a translation.
QString EnglishNamesToolTip(const UnitNameTranslations* names, const Unit& unit);

// The description the desktop program shows for the unit: the one of
// `descriptions` when they are of the language in use and have the unit
// as shipped, else the stored one. `descriptions` may be null.
QString ShownUnitDescription(const UnitDescriptionTranslations* descriptions, const Unit& unit);

}  // namespace kestu
