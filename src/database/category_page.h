// The data of one category: its fields, its units and the lookups on them.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "database/unit.h"

namespace kestu {

// The file name that stands for the program's built-in icon set.
inline constexpr const char* builtinIconFile = "tovix.exe";

// A category of units. The desktop program's page widget shows one of these;
// this class holds everything that does not need a window.
class CategoryPage {
public:
    CategoryPage() = default;
    CategoryPage(const CategoryPage&) = delete;
    CategoryPage& operator=(const CategoryPage&) = delete;

    // The first unit that answers to `name` (trimmed): by a name piece, and
    // when none does and `withAbbreviations` is set, by an abbreviation
    // piece with its leading white space skipped. nullptr when none.
    Unit* FindUnit(const std::string& name, bool withAbbreviations) const;

    // Creates a unit owned by this category, appended to `units`.
    Unit* AddUnit();

    std::string name;
    std::string description;
    std::string iconFile = builtinIconFile;
    std::int32_t iconIndex = 0;
    std::int32_t systemsRelated = 1;
    std::int32_t fromSystemIndex = 0;
    std::int32_t toSystemIndex = 0;
    std::int32_t fromUnitIndex = 0;
    std::int32_t toUnitIndex = 0;
    std::int32_t pendingPage = 0;
    std::int32_t isUserCategory = 0;
    // Units in list order; unique_ptr so that a Unit* stays valid while
    // the list is reordered or grows.
    std::vector<std::unique_ptr<Unit>> units;
};

}  // namespace kestu
