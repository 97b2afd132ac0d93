// Joining what another program saved to a database file into this program's categories.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "database/database_merge.h"

#include <string_view>
#include <unordered_map>
#include <vector>

#include "database/archive.h"

namespace kestu {
namespace {

// The stored form of a unit record: two records are the same change when
// these bytes are.
std::vector<std::uint8_t> UnitRecord(const Unit& unit) {
    ArchiveWriter archive;
    archive.WriteString(unit.names);
    unit.SerializeUnit(archive);
    return archive.TakeBytes();
}

// The stored fields of a category record other than its units.
struct CategoryFields {
    std::string description;
    std::string iconFile;
    std::int32_t iconIndex;
    std::int32_t systemsRelated;
    bool operator==(const CategoryFields&) const = default;
};

CategoryFields FieldsOf(const CategoryPage& category) {
    return {category.description, category.iconFile, category.iconIndex & 0xFFFF,
            category.systemsRelated & 0xFF};
}

void TakeFields(CategoryPage& to, const CategoryPage& from) {
    to.description = from.description;
    to.iconFile = from.iconFile;
    to.iconIndex = from.iconIndex;
    to.systemsRelated = from.systemsRelated;
}

// The first entry of each name, so that a file of many categories or units
// is merged in time proportional to its size.
// The keys are copies: a unit's names are assigned while the index is used.
template <typename Item>
using NameIndex = std::unordered_map<std::string, Item*>;

template <typename Item, typename Name>
NameIndex<Item> IndexByName(const std::vector<std::unique_ptr<Item>>& items, Name name) {
    NameIndex<Item> index;
    index.reserve(items.size());
    for (const auto& item : items) index.emplace(std::string(name(*item)), item.get());
    return index;
}

template <typename Item>
Item* Lookup(const NameIndex<Item>& index, const std::string& name) {
    auto found = index.find(name);
    return found == index.end() ? nullptr : found->second;
}

std::unique_ptr<Unit> CopyUnit(const Unit& unit, CategoryPage* owner, std::int32_t state) {
    auto copy = std::make_unique<Unit>(unit);
    copy->category = owner;
    copy->editState = state;
    return copy;
}

// The other program's losing records, gathered per category.
class Conflicts {
public:
    CategoryPage& For(const CategoryPage& theirs) {
        // Their categories come one at a time: only the last can be it.
        if (!list.empty() && list.back()->name == theirs.name) return *list.back();
        auto category = std::make_unique<CategoryPage>();
        category->name = theirs.name;
        TakeFields(*category, theirs);
        list.push_back(std::move(category));
        return *list.back();
    }
    void AddUnit(const CategoryPage& theirs, const Unit& unit) {
        CategoryPage& category = For(theirs);
        category.units.push_back(CopyUnit(unit, &category, UserAdded));
    }
    void AddCategory(const CategoryPage& theirs) {
        CategoryPage& category = For(theirs);
        for (const auto& unit : theirs.units) category.units.push_back(CopyUnit(*unit, &category, UserAdded));
    }
    CategoryList list;
};

bool SameCategory(const CategoryPage& a, const CategoryPage& b) {
    if (!(FieldsOf(a) == FieldsOf(b)) || a.units.size() != b.units.size()) return false;
    for (std::size_t i = 0; i < a.units.size(); ++i)
        if (UnitRecord(*a.units[i]) != UnitRecord(*b.units[i])) return false;
    return true;
}

void MergeUnits(CategoryPage& ours, const CategoryPage* base, const CategoryPage& theirs,
                bool userOnly, Conflicts& conflicts) {
    auto unitNames = [](const Unit& unit) { return std::string_view(unit.names); };
    const NameIndex<Unit> baseUnits =
        base != nullptr ? IndexByName(base->units, unitNames) : NameIndex<Unit>{};
    // Ours: the units this program saves, and apart from them the units of
    // the main data file that a record of theirs may overwrite.
    NameIndex<Unit> ourUnits;
    NameIndex<Unit> mainUnits;
    for (const auto& unit : ours.units) {
        if (!userOnly || unit->editState != MainFile)
            ourUnits.emplace(unit->names, unit.get());
        else
            mainUnits.emplace(unit->names, unit.get());
    }
    std::vector<std::unique_ptr<Unit>> added;
    for (const auto& theirUnit : theirs.units) {
        const std::vector<std::uint8_t> theirRecord = UnitRecord(*theirUnit);
        const Unit* baseUnit = Lookup(baseUnits, theirUnit->names);
        if (baseUnit != nullptr && UnitRecord(*baseUnit) == theirRecord) continue;  // not theirs to give
        Unit* ourUnit = Lookup(ourUnits, theirUnit->names);
        if (ourUnit == nullptr) {
            Unit* mainUnit = Lookup(mainUnits, theirUnit->names);
            if (baseUnit != nullptr) {
                conflicts.AddUnit(theirs, *theirUnit);  // we deleted what they changed
            } else if (mainUnit != nullptr) {
                *mainUnit = *theirUnit;
                mainUnit->category = &ours;
                mainUnit->editState = Overwrite;
                mainUnits.erase(theirUnit->names);
                ourUnits.emplace(theirUnit->names, mainUnit);
            } else {
                added.push_back(CopyUnit(*theirUnit, &ours, UserAdded));
                ourUnits.emplace(added.back()->names, added.back().get());
            }
            continue;
        }
        const std::vector<std::uint8_t> ourRecord = UnitRecord(*ourUnit);
        if (ourRecord == theirRecord) continue;
        if (baseUnit != nullptr && ourRecord == UnitRecord(*baseUnit)) {
            const std::int32_t state = ourUnit->editState;
            *ourUnit = *theirUnit;
            ourUnit->category = &ours;
            ourUnit->editState = state;
        } else {
            conflicts.AddUnit(theirs, *theirUnit);
        }
    }
    for (auto& unit : added) ours.units.push_back(std::move(unit));
}

}  // namespace

CategoryList MergeSavedChanges(CategoryList& ours, const CategoryList& base,
                               const CategoryList& theirs, bool userOnly,
                               const std::function<void(std::unique_ptr<CategoryPage>)>& insert) {
    auto categoryName = [](const CategoryPage& category) { return std::string_view(category.name); };
    const NameIndex<CategoryPage> baseCategories = IndexByName(base, categoryName);
    const NameIndex<CategoryPage> ourCategories = IndexByName(ours, categoryName);
    Conflicts conflicts;
    std::vector<std::unique_ptr<CategoryPage>> added;
    NameIndex<CategoryPage> addedByName;
    for (const auto& theirCategory : theirs) {
        const CategoryPage* baseCategory = Lookup(baseCategories, theirCategory->name);
        CategoryPage* ourCategory = Lookup(ourCategories, theirCategory->name);
        if (ourCategory == nullptr) ourCategory = Lookup(addedByName, theirCategory->name);
        if (ourCategory == nullptr) {
            if (baseCategory == nullptr) {
                auto category = std::make_unique<CategoryPage>();
                category->name = theirCategory->name;
                TakeFields(*category, *theirCategory);
                category->isUserCategory = 1;
                category->pendingPage = 1;
                for (const auto& unit : theirCategory->units)
                    category->units.push_back(CopyUnit(*unit, category.get(), UserAdded));
                addedByName.emplace(category->name, category.get());
                added.push_back(std::move(category));
            } else if (!SameCategory(*baseCategory, *theirCategory)) {
                conflicts.AddCategory(*theirCategory);
            }
            continue;
        }
        const CategoryFields theirFields = FieldsOf(*theirCategory);
        const bool theyChangedFields =
            baseCategory == nullptr || !(FieldsOf(*baseCategory) == theirFields);
        if (theyChangedFields && !(FieldsOf(*ourCategory) == theirFields)) {
            if (baseCategory != nullptr && FieldsOf(*ourCategory) == FieldsOf(*baseCategory))
                TakeFields(*ourCategory, *theirCategory);
            else
                conflicts.For(*theirCategory);
        }
        MergeUnits(*ourCategory, baseCategory, *theirCategory, userOnly, conflicts);
    }
    // Handed over only now: the index of ours points into its list.
    for (auto& category : added) insert(std::move(category));
    return std::move(conflicts.list);
}

}  // namespace kestu
