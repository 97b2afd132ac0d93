// What every category page is given: the converter, the settings and the message display.
#pragma once

#include <memory>
#include <vector>

namespace kestu {

class CategoryMetadataTable;
class CategoryPage;
class MessageDisplay;
class UnitConverter;
struct AppSettings;

// Shared by all pages of one sheet; every member outlives the pages.
struct PageContext {
    UnitConverter& converter;
    MessageDisplay& messages;
    // The pages read "Show Prefixes" from here each time they fill a list.
    const AppSettings& settings;
    // The sheet's categories and their metadata, for reading a Value box
    // that holds a quantity such as "5 ft 3 in"; without them the box reads
    // plain numbers only.
    const std::vector<std::unique_ptr<CategoryPage>>* pages = nullptr;
    const CategoryMetadataTable* metadata = nullptr;
};

}  // namespace kestu
