// What every category page is given: the converter, the settings and the message display.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "quantity/measurement_region.h"

namespace kestu {

class CategoryMetadataTable;
class CategoryPage;
class UnitDescriptionTranslations;
class UnitNameTranslations;
class MessageCapture;
class MessageDisplay;
class UnitConverter;
struct AppSettings;
struct FormatOptions;

// Shared by all pages of one sheet; every member outlives the pages.
struct PageContext {
    UnitConverter& converter;
    MessageDisplay& messages;
    // The pages read "Show Prefixes" from here each time they fill a list.
    const AppSettings& settings;
    // The name of a category's common unit, given by the data; a page with
    // no remembered selection converts its base unit to it. Unset, or an
    // empty name, leaves the choice to ChooseStartingUnits' own rule.
    std::function<std::string(const CategoryPage&)> commonUnit = {};
    // The display the converter's messages go through, when it can hold
    // them back: converting as the user types needs it. Without one, the
    // page converts on Enter and Convert! only.
    MessageCapture* capture = nullptr;
    // The converter's format options, which Copy changes for the moment it
    // writes the plain number; without them Copy takes the answer as shown.
    FormatOptions* formatOptions = nullptr;
    // The sheet's categories and their metadata, for reading a Value box
    // that holds a quantity such as "5 ft 3 in"; without them the box reads
    // plain numbers only.
    const std::vector<std::unique_ptr<CategoryPage>>* pages = nullptr;
    const CategoryMetadataTable* metadata = nullptr;
    // Keeps the fraction chosen beside the Answers box ("16", "cook") in
    // the settings; without it the choice lasts while the page shows.
    std::function<void(const std::string&)> chooseFraction = {};
    // The national forms bare names take in such a quantity ("2 cups").
    MeasurementRegion region = MeasurementRegion::None;
    // The shipped units' names in other languages: shown in the lists in
    // the language in use, and read in the Value box in every language.
    // Null: English names only.
    const UnitNameTranslations* unitNames = nullptr;
    // The shipped units' descriptions in the language in use, shown in
    // place of the stored ones. Null: the stored descriptions.
    const UnitDescriptionTranslations* unitDescriptions = nullptr;
};

}  // namespace kestu
