// The category-level lookups and the creation of units.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "database/category_page.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "database/archive.h"
#include "database/profile_store.h"
#include "database/text_operations.h"

namespace kestu {
namespace {

// Lookups a fixed category answers by scanning before it builds its table.
constexpr int scansBeforeTable = 16;

}  // namespace

Unit* CategoryPage::FindUnit(std::string_view wanted, bool withAbbreviations) const {
    if (!unitsFixed_) return ScanForUnit(wanted, withAbbreviations);
    if (nameTable_ == nullptr) {
        if (scans_ < scansBeforeTable) {
            ++scans_;
            return ScanForUnit(wanted, withAbbreviations);
        }
        nameTable_ = std::make_unique<UnitNameTable>(*this);
    }
    const std::string_view trimmed = TrimView(wanted);
    if (trimmed.empty()) return nullptr;
    Unit* found = nameTable_->Find(trimmed, withAbbreviations);
#ifndef NDEBUG
    // Debug and sanitizer builds hold the table to its promise: a unit list
    // changed after FixUnits shows here instead of as a wrong unit.
    if (found != ScanForUnit(wanted, withAbbreviations)) {
        std::fprintf(stderr, "category '%s' changed its units after FixUnits\n", name.c_str());
        std::abort();
    }
#endif
    return found;
}

Unit* CategoryPage::ScanForUnit(std::string_view wanted, bool withAbbreviations) const {
    const std::string_view trimmed = TrimView(wanted);
    if (trimmed.empty()) return nullptr;
    // A names text without "|" is its own single piece, so one piece-wise
    // comparison covers both the whole-text and the piece case.
    for (const auto& unit : units)
        if (ListHasPiece(unit->names, trimmed, false)) return unit.get();
    if (!withAbbreviations) return nullptr;
    for (const auto& unit : units)
        if (!unit->abbreviations.empty() && ListHasPiece(unit->abbreviations, trimmed, true))
            return unit.get();
    return nullptr;
}

void CategoryPage::FixUnits() {
    unitsFixed_ = true;
    scans_ = 0;
    nameTable_.reset();
    fixedTexts_.clear();
}

void CategoryPage::DropNameTable() {
    unitsFixed_ = false;
    nameTable_.reset();
    fixedTexts_.clear();
}

std::string* CategoryPage::FixedText(const Unit& unit) const {
    if (!unitsFixed_ || unit.category != this) return nullptr;
    return &fixedTexts_[&unit];
}

Unit* CategoryPage::AddUnit() {
    DropNameTable();
    units.push_back(std::make_unique<Unit>(this));
    return units.back().get();
}

Unit* CategoryPage::FindSavedUnit(const std::string& savedNames) const {
    // Only units still as the main data file gave them are candidates, so
    // that two records with the same names (a main-file unit the user
    // changed and a unit the user added under the same name) both survive.
    auto fromMainFile = [](const Unit& unit) { return unit.editState == MainFile; };
    for (const auto& unit : units)
        if (fromMainFile(*unit) && unit->names == savedNames) return unit.get();
    std::vector<std::string> lookups = {savedNames, ListPiece(savedNames, 0)};
    for (const std::string& lookup : lookups) {
        std::optional<std::string> trimmed = TrimText(lookup);
        if (!trimmed) continue;
        for (const auto& unit : units)
            if (fromMainFile(*unit) && ListHasPiece(unit->names, *trimmed, false))
                return unit.get();
    }
    return nullptr;
}

void CategoryPage::ReadRememberedSelection(const ProfileStore& profile) {
    // Every key absent (the command line's own store): what the readings
    // below would give, without asking for each key of each category.
    if (profile.Empty()) {
        fromSystemIndex = fromUnitIndex = toSystemIndex = toUnitIndex = 0;
        fromSystemName.clear();
        fromUnitName.clear();
        toSystemName.clear();
        toUnitName.clear();
        valueText.clear();
        selectionRemembered = false;
        return;
    }
    const std::string section = name + " Category";
    fromSystemIndex = profile.GetInt(section, "From System", 0);
    fromUnitIndex = profile.GetInt(section, "From Unit", 0);
    toSystemIndex = profile.GetInt(section, "To System", 0);
    toUnitIndex = profile.GetInt(section, "To Unit", 0);
    fromSystemName = profile.GetString(section, "From System Name", "");
    fromUnitName = profile.GetString(section, "From Unit Name", "");
    toSystemName = profile.GetString(section, "To System Name", "");
    toUnitName = profile.GetString(section, "To Unit Name", "");
    valueText = profile.GetString(section, "Value", "");
    const bool named = !fromSystemName.empty() || !fromUnitName.empty() || !toSystemName.empty() || !toUnitName.empty();
    const bool itself = fromSystemIndex == toSystemIndex && fromUnitIndex == toUnitIndex;
    if (!named && itself) {
        fromSystemIndex = fromUnitIndex = toSystemIndex = toUnitIndex = 0;
        selectionRemembered = false;
        return;
    }
    selectionRemembered = profile.GetString(section, "From Unit").has_value() || named;
}

void CategoryPage::WriteRememberedSelection(ProfileStore& profile) const {
    if (!selectionTouched) return;
    const std::string section = name + " Category";
    profile.WriteInt(section, "From System", fromSystemIndex);
    profile.WriteInt(section, "From Unit", fromUnitIndex);
    profile.WriteInt(section, "To System", toSystemIndex);
    profile.WriteInt(section, "To Unit", toUnitIndex);
    // Written only when known, so a reset leaves no stale names behind
    // it yet never blanks the names of an earlier run by accident.
    const std::pair<const char*, const std::string*> names[] = {{"From System Name", &fromSystemName},
                                                                {"From Unit Name", &fromUnitName},
                                                                {"To System Name", &toSystemName},
                                                                {"To Unit Name", &toUnitName},
                                                                {"Value", &valueText}};
    for (const auto& [key, value] : names)
        if (!value->empty()) profile.WriteString(section, key, *value);
}

void CategoryPage::SerializeCategory(ArchiveReader& archive, const CategoryReading& reading) {
    DropNameTable();
    description = archive.ReadString();
    iconFile = archive.ReadString();
    iconIndex = archive.ReadWord();
    systemsRelated = archive.ReadByte();
    if (reading.profile != nullptr) ReadRememberedSelection(*reading.profile);
    std::uint16_t count = archive.ReadWord();
    for (std::uint16_t i = 0; i < count; ++i) {
        std::string unitNames = archive.ReadString();
        if (reading.unitRead) reading.unitRead(unitNames);
        Unit* unit = reading.merge ? FindSavedUnit(unitNames) : nullptr;
        if (unit != nullptr) {
            unit->SerializeUnit(archive);
            unit->editState = Overwrite;
        } else {
            // The unit joins the list only once its record is complete, so a
            // file that ends inside a record leaves no half-read unit behind.
            auto created = std::make_unique<Unit>(this);
            created->SerializeUnit(archive);
            created->editState = reading.newUnitState;
            unit = created.get();
            units.push_back(std::move(created));
        }
        unit->names = std::move(unitNames);
    }
    if (reading.categoryRead) reading.categoryRead();
}

void CategoryPage::SerializeCategory(ArchiveWriter& archive, bool userOnly) const {
    auto written = [userOnly](const Unit& unit) { return !userOnly || unit.editState != MainFile; };
    std::size_t count = 0;
    for (const auto& unit : units)
        if (written(*unit)) ++count;
    if (count > 0xFFFF) throw ArchiveError("a category holds more units than the file can count");
    archive.WriteString(description);
    archive.WriteString(iconFile);
    archive.WriteWord(static_cast<std::uint16_t>(iconIndex & 0xFFFF));
    archive.WriteByte(static_cast<std::uint8_t>(systemsRelated & 0xFF));
    archive.WriteWord(static_cast<std::uint16_t>(count));
    for (const auto& unit : units) {
        if (!written(*unit)) continue;
        archive.WriteString(unit->names);
        unit->SerializeUnit(archive);
    }
}

std::vector<std::uint8_t> CategorySnapshot(const CategoryPage& category) {
    // The units are taken in name order: the Units editor lists them sorted
    // and puts the category in the order of its list, which alone changes
    // nothing that is stored.
    std::vector<std::vector<std::uint8_t>> units;
    units.reserve(category.units.size());
    for (const auto& unit : category.units) {
        ArchiveWriter record;
        record.WriteString(unit->names);
        unit->SerializeUnit(record);
        record.WriteByte(static_cast<std::uint8_t>(unit->editState));
        units.push_back(record.TakeBytes());
    }
    std::sort(units.begin(), units.end());
    ArchiveWriter archive;
    archive.WriteString(category.name);
    archive.WriteString(category.description);
    archive.WriteString(category.iconFile);
    archive.WriteDword(static_cast<std::uint32_t>(category.iconIndex));
    archive.WriteDword(static_cast<std::uint32_t>(category.systemsRelated));
    std::vector<std::uint8_t> image = archive.TakeBytes();
    for (const auto& unit : units) image.insert(image.end(), unit.begin(), unit.end());
    return image;
}

}  // namespace kestu
