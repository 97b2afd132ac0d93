// The data of one category: its fields, its units and the lookups on them.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "database/unit.h"
#include "database/unit_name_table.h"
#include "platform/builtin_icons.h"

namespace kestu {

class ArchiveReader;
class ArchiveWriter;
class ProfileStore;

// How SerializeCategory reads one category record after its name.
struct CategoryReading {
    // Set for a record of the user additions file merged into a category
    // that already exists: a unit record replaces the unit it was saved from.
    bool merge = false;
    // The editState given to every unit the record creates.
    std::int32_t newUnitState = MainFile;
    // When given, the remembered selections are read from section
    // "<name> Category" of this profile.
    const ProfileStore* profile = nullptr;
    // Called with the names of each unit record as soon as they are read.
    std::function<void(const std::string& names)> unitRead;
    // Called once after the last unit record (also when there is none).
    std::function<void()> categoryRead;
};

// A category of units. The desktop program's page widget shows one of these;
// this class holds everything that does not need a window.
class CategoryPage {
public:
    CategoryPage() = default;
    CategoryPage(const CategoryPage&) = delete;
    CategoryPage& operator=(const CategoryPage&) = delete;

    // The first unit that answers to `name` (trimmed): by a name piece, and
    // when none does and `withAbbreviations` is set, by an abbreviation
    // piece with its leading white space skipped. nullptr when none. On a
    // category whose units are fixed (FixUnits) the answer comes from a
    // table of the names, built at the first lookups.
    Unit* FindUnit(std::string_view name, bool withAbbreviations) const;
    // FindUnit by a scan over the units, whatever FixUnits said.
    Unit* ScanForUnit(std::string_view name, bool withAbbreviations) const;

    // Promises that from now on neither `units` nor any unit's stored
    // fields change, so that FindUnit may answer from a table and what is
    // worked out from the units' texts may be kept (FixedText). A program
    // that edits the units (the desktop program) never calls it; AddUnit and
    // SerializeCategory withdraw the promise.
    void FixUnits();
    bool UnitsFixed() const { return unitsFixed_; }
    // True once FindUnit answers from its table.
    bool NameTableBuilt() const { return nameTable_ != nullptr; }
    // A text worked out from the texts of `unit` (one of ours) and of the
    // other units of this category alone, kept while the units are fixed:
    // the slot for it, empty until filled. Null when the units are not fixed.
    std::string* FixedText(const Unit& unit) const;

    // Creates a unit owned by this category, appended to `units`.
    Unit* AddUnit();

    // The unit of the main data file that a user additions record with these
    // names was saved from: the first unit still in state MainFile whose
    // whole `names` text is equal, else one that FindUnit finds by the
    // names, else one that answers to the record's first name piece.
    Unit* FindSavedUnit(const std::string& savedNames) const;

    // Reads the record body after the name: description, icon file, icon
    // index, systems-related flag, then the units. Raises ArchiveError when
    // the data ends early.
    void SerializeCategory(ArchiveReader& archive, const CategoryReading& reading);
    // Reads the remembered selections from section "<name> Category" of
    // `profile`. Indices without any name that pair a unit with itself are
    // what a page never opened used to leave behind: they count as no
    // choice.
    void ReadRememberedSelection(const ProfileStore& profile);
    // Writes them back; nothing for a page not touched in this run.
    void WriteRememberedSelection(ProfileStore& profile) const;
    // Writes the record body after the name; with `userOnly` only the units
    // whose editState is not MainFile. Raises ArchiveError when more than
    // 65535 units would be written.
    void SerializeCategory(ArchiveWriter& archive, bool userOnly) const;

    std::string name;
    std::string description;
    std::string iconFile = builtinIconFile;
    std::int32_t iconIndex = 0;
    std::int32_t systemsRelated = 1;
    std::int32_t fromSystemIndex = 0;
    std::int32_t toSystemIndex = 0;
    std::int32_t fromUnitIndex = 0;
    std::int32_t toUnitIndex = 0;
    // The same selections by name (a System/Group entry, a unit list
    // entry), kept beside the indices: a name still finds its entry after
    // units were added, the prefix option changed or the lists reordered.
    // Empty when not known.
    std::string fromSystemName;
    std::string fromUnitName;
    std::string toSystemName;
    std::string toUnitName;
    // Set when the settings held a remembered selection for this category;
    // a page without one starts from its base unit.
    bool selectionRemembered = false;
    // The Value box as the page last showed it, in its From unit; empty
    // when not known. A page opened again starts from it.
    std::string valueText;
    // Set once the page has been shown in this run, or its selections
    // were reset: only such a category writes its selections back, so a
    // page never opened leaves the settings as it found them.
    bool selectionTouched = false;
    std::int32_t pendingPage = 0;
    std::int32_t isUserCategory = 0;
    // 1 for a category made in memory at load (the Currency category from
    // the rates file); it is shown like any other but never written into a
    // database file.
    std::int32_t generated = 0;
    // Units in list order; unique_ptr so that a Unit* stays valid while
    // the list is reordered or grows.
    std::vector<std::unique_ptr<Unit>> units;

private:
    void DropNameTable();

    bool unitsFixed_ = false;
    // Lookups answered by the scan since FixUnits: a table costs a few
    // scans to build, so a category asked once or twice (a one-shot run)
    // never builds one.
    mutable int scans_ = 0;
    mutable std::unique_ptr<UnitNameTable> nameTable_;
    mutable std::unordered_map<const Unit*, std::string> fixedTexts_;
};

// Every stored field of the category and of its units, with each unit's
// edit state: two snapshots are equal exactly when nothing a save would
// write has changed but, at most, the order of the units.
std::vector<std::uint8_t> CategorySnapshot(const CategoryPage& category);

}  // namespace kestu
