// The category metadata table and its file.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "quantity/category_metadata.h"

#include "database/mapped_file.h"

namespace kestu {

namespace {

// The number is the form's version; the first line of every older form
// starts the same way.
constexpr std::string_view firstLine = "KestuConvert category metadata 2";
constexpr std::string_view anyVersion = "KestuConvert category metadata ";
// The file holds a few lines per category; anything far larger is not ours.
constexpr std::size_t maxFileSize = 4 * 1024 * 1024;
// The last field, the fraction units, is left out when empty, so that
// files without any keep their form.
constexpr std::size_t fieldCount = 5;
constexpr std::size_t fieldCountWithFractions = 6;

// Takes the first line and the stamp line off `text`; false when they are
// not those of our form.
bool TakeHead(std::string_view& text, DatabaseStamp* stamp) {
    if (!text.starts_with(firstLine) || text.size() == firstLine.size() || text[firstLine.size()] != '\n')
        return false;
    text.remove_prefix(firstLine.size() + 1);
    const std::size_t end = text.find('\n');
    if (end == std::string_view::npos) return false;
    const std::optional<DatabaseStamp> read = ReadStampLine(text.substr(0, end));
    if (!read) return false;
    if (stamp != nullptr) *stamp = *read;
    text.remove_prefix(end + 1);
    return true;
}

std::vector<std::string_view> SplitFields(std::string_view line) {
    std::vector<std::string_view> fields;
    for (;;) {
        const std::size_t tab = line.find('\t');
        fields.push_back(line.substr(0, tab));
        if (tab == std::string_view::npos) return fields;
        line.remove_prefix(tab + 1);
    }
}

}  // namespace

const CategoryMetadata* CategoryMetadataTable::Find(std::string_view category) const {
    const auto found = index_.find(std::string(category));
    return found == index_.end() ? nullptr : &entries_[found->second];
}

bool CategoryMetadataTable::Add(CategoryMetadata entry) {
    if (index_.contains(entry.category)) return false;
    index_.emplace(entry.category, entries_.size());
    entries_.push_back(std::move(entry));
    return true;
}

std::string MetadataPathFor(const std::string& databasePath) {
    return PathBesideDatabase(databasePath, ".tvm");
}

std::string WriteCategoryMetadata(const CategoryMetadataTable& table) {
    std::string text(firstLine);
    text += '\n';
    text += StampLine(table.stamp);
    text += '\n';
    for (const CategoryMetadata& entry : table.Entries()) {
        text += entry.category;
        text += '\t';
        if (entry.dimension) text += FormatDimension(*entry.dimension);
        text += '\t';
        text += entry.siSize;
        text += '\t';
        text += entry.commonUnit;
        text += '\t';
        if (entry.namedOnly) text += '1';
        if (!entry.fractionUnits.empty()) {
            text += '\t';
            text += entry.fractionUnits;
        }
        text += '\n';
    }
    return text;
}

std::optional<CategoryMetadataTable> ReadCategoryMetadata(std::string_view text) {
    CategoryMetadataTable table;
    if (!TakeHead(text, &table.stamp)) return std::nullopt;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        if (end == std::string_view::npos) return std::nullopt;
        const std::vector<std::string_view> fields = SplitFields(text.substr(0, end));
        text.remove_prefix(end + 1);
        if ((fields.size() != fieldCount && fields.size() != fieldCountWithFractions) || fields[0].empty())
            return std::nullopt;
        CategoryMetadata entry;
        entry.category = fields[0];
        if (!fields[1].empty()) {
            entry.dimension = ParseDimension(fields[1]);
            // A dimension is only of use with the size that goes with it.
            if (!entry.dimension || fields[2].empty()) return std::nullopt;
        }
        entry.siSize = fields[2];
        entry.commonUnit = fields[3];
        if (fields[4] != "" && fields[4] != "1") return std::nullopt;
        entry.namedOnly = fields[4] == "1";
        if (fields.size() == fieldCountWithFractions) {
            if (fields[5].empty()) return std::nullopt;
            entry.fractionUnits = fields[5];
        }
        if (!table.Add(std::move(entry))) return std::nullopt;
    }
    return table;
}

std::vector<std::string> LoadNamedOnlyCategories(const std::string& databasePath) {
    std::vector<std::string> names;
    const MappedFile file(MetadataPathFor(databasePath));
    const std::span<const std::uint8_t> bytes = file.Bytes();
    if (!file.Mapped() || bytes.size() > maxFileSize) return names;
    std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    if (!TakeHead(text, nullptr)) return names;
    // The flag is the fifth field. A one-shot conversion asks this of every
    // category it skims, so the lines are looked at in place, not split.
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        const std::string_view line = text.substr(0, end);
        std::size_t start = 0;
        for (int tabs = 0; tabs < 4 && start != std::string_view::npos; ++tabs) {
            start = line.find('\t', start);
            if (start != std::string_view::npos) ++start;
        }
        if (start != std::string_view::npos && line.substr(start, line.find('\t', start) - start) == "1")
            names.emplace_back(line.substr(0, line.find('\t')));
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
    return names;
}

std::vector<std::string> FractionUnitsFor(const CategoryMetadata* entry, std::string_view to) {
    std::vector<std::string> units;
    if (entry == nullptr) return units;
    std::string_view list = entry->fractionUnits;
    while (!list.empty()) {
        const std::size_t bar = list.find('|');
        std::string_view mixed = list.substr(0, bar);
        list = bar == std::string_view::npos ? std::string_view() : list.substr(bar + 1);
        if (mixed.substr(0, mixed.find(';')) != to) continue;
        for (;;) {
            const std::size_t semicolon = mixed.find(';');
            units.emplace_back(mixed.substr(0, semicolon));
            if (semicolon == std::string_view::npos) return units;
            mixed.remove_prefix(semicolon + 1);
        }
    }
    return units;
}

std::optional<CategoryMetadataTable> ReadCategoryMetadataFile(const std::string& databasePath,
                                                              MetadataFileState* state) {
    MetadataFileState ignored = MetadataFileState::Read;
    MetadataFileState& found = state != nullptr ? *state : ignored;
    // Mapped rather than streamed: a single conversion reads this file, and
    // a stream's set-up costs more than the file's few kilobytes.
    const MappedFile file(MetadataPathFor(databasePath));
    const std::span<const std::uint8_t> bytes = file.Bytes();
    if (!file.Mapped()) {
        found = MetadataFileState::Missing;
        return std::nullopt;
    }
    const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    std::optional<CategoryMetadataTable> table;
    if (bytes.size() <= maxFileSize) table = ReadCategoryMetadata(text);
    if (!table) {
        // An older form is what an older build left beside its database.
        const bool olderForm = text.starts_with(anyVersion) && !text.starts_with(firstLine);
        found = olderForm ? MetadataFileState::Foreign : MetadataFileState::Damaged;
        return std::nullopt;
    }
    found = MetadataFileState::Read;
    return table;
}

bool StampMatchesDatabase(const CategoryMetadataTable& table, const std::string& databasePath) {
    return StampOfFile(databasePath) == table.stamp;
}

std::optional<CategoryMetadataTable> LoadCategoryMetadata(const std::string& databasePath,
                                                          MetadataFileState* state) {
    std::optional<CategoryMetadataTable> table = ReadCategoryMetadataFile(databasePath, state);
    if (table && !StampMatchesDatabase(*table, databasePath)) {
        if (state != nullptr) *state = MetadataFileState::Foreign;
        return std::nullopt;
    }
    return table;
}

}  // namespace kestu
