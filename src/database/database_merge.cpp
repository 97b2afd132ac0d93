// Joining what another program saved to a database file into this program's categories.
#include "database/database_merge.h"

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

const CategoryPage* FindByName(const CategoryList& list, const std::string& name) {
    for (const auto& category : list)
        if (category->name == name) return category.get();
    return nullptr;
}

CategoryPage* FindByName(CategoryList& list, const std::string& name) {
    for (auto& category : list)
        if (category->name == name) return category.get();
    return nullptr;
}

const Unit* FindUnit(const CategoryPage* category, const std::string& names) {
    if (category == nullptr) return nullptr;
    for (const auto& unit : category->units)
        if (unit->names == names) return unit.get();
    return nullptr;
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
        if (CategoryPage* found = FindByName(list, theirs.name)) return *found;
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
    auto counts = [userOnly](const Unit& unit) { return !userOnly || unit.editState != MainFile; };
    for (const auto& theirUnit : theirs.units) {
        const std::vector<std::uint8_t> theirRecord = UnitRecord(*theirUnit);
        const Unit* baseUnit = FindUnit(base, theirUnit->names);
        if (baseUnit != nullptr && UnitRecord(*baseUnit) == theirRecord) continue;  // not theirs to give
        Unit* ourUnit = nullptr;
        Unit* mainUnit = nullptr;
        for (const auto& unit : ours.units) {
            if (unit->names != theirUnit->names) continue;
            if (counts(*unit)) {
                ourUnit = unit.get();
                break;
            }
            if (mainUnit == nullptr) mainUnit = unit.get();
        }
        if (ourUnit == nullptr) {
            if (baseUnit != nullptr) {
                conflicts.AddUnit(theirs, *theirUnit);  // we deleted what they changed
            } else if (mainUnit != nullptr) {
                *mainUnit = *theirUnit;
                mainUnit->category = &ours;
                mainUnit->editState = Overwrite;
            } else {
                ours.units.push_back(CopyUnit(*theirUnit, &ours, UserAdded));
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
}

}  // namespace

CategoryList MergeSavedChanges(CategoryList& ours, const CategoryList& base,
                               const CategoryList& theirs, bool userOnly,
                               const std::function<void(std::unique_ptr<CategoryPage>)>& insert) {
    Conflicts conflicts;
    for (const auto& theirCategory : theirs) {
        const CategoryPage* baseCategory = FindByName(base, theirCategory->name);
        CategoryPage* ourCategory = FindByName(ours, theirCategory->name);
        if (ourCategory == nullptr) {
            if (baseCategory == nullptr) {
                auto added = std::make_unique<CategoryPage>();
                added->name = theirCategory->name;
                TakeFields(*added, *theirCategory);
                added->isUserCategory = 1;
                added->pendingPage = 1;
                for (const auto& unit : theirCategory->units)
                    added->units.push_back(CopyUnit(*unit, added.get(), UserAdded));
                insert(std::move(added));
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
    return std::move(conflicts.list);
}

}  // namespace kestu
