// Looks a unit's translated name up for the language in use.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "page/unit_texts.h"

#include "database/category_page.h"
#include "database/unit.h"
#include "platform/qt/qt_text.h"
#include "platform/qt/ui_language.h"
#include "quantity/unit_description_translations.h"
#include "quantity/unit_name_translations.h"

namespace kestu {

const UnitNameTranslation* ShownTranslation(const UnitNameTranslations* names, const Unit& unit) {
    if (names == nullptr || names->Empty() || unit.category == nullptr) return nullptr;
    return names->Find(ToStdString(CurrentUiLanguage()), unit.category->name, unit.GetName(0, false));
}

QString ShownUnitName(const UnitNameTranslations* names, const Unit& unit) {
    if (const UnitNameTranslation* row = ShownTranslation(names, unit)) return ToQString(row->name);
    return ToQString(unit.GetName(0, true)).trimmed();
}

QString EnglishNamesToolTip(const UnitNameTranslations* names, const Unit& unit) {
    if (ShownTranslation(names, unit) == nullptr) return {};
    return ToQString(unit.names).replace(QLatin1Char('|'), QStringLiteral(", "));
}

QString ShownUnitDescription(const UnitDescriptionTranslations* descriptions, const Unit& unit) {
    // A translation is of the shipped text: a unit the user added or edited
    // keeps the user's own.
    if (descriptions != nullptr && !descriptions->Empty() && unit.category != nullptr &&
        unit.editState == MainFile && descriptions->Language() == ToStdString(CurrentUiLanguage()))
        if (const std::string* translated = descriptions->Find(unit.category->name, unit.GetName(0, false)))
            return ToQString(*translated);
    return ToQString(unit.description);
}

}  // namespace kestu
