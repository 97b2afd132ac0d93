// The category metadata table and its file.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "quantity/category_metadata.h"

#include "database/mapped_file.h"

namespace kestu {

namespace {

constexpr std::string_view firstLine = "KestuConvert category metadata 1";
// The file holds a few lines per category; anything far larger is not ours.
constexpr std::size_t maxFileSize = 4 * 1024 * 1024;
constexpr std::size_t fieldCount = 5;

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
    const std::size_t slash = databasePath.rfind('/');
    const std::size_t dot = databasePath.rfind('.');
    const bool hasExtension = dot != std::string::npos && (slash == std::string::npos || dot > slash + 1);
    return (hasExtension ? databasePath.substr(0, dot) : databasePath) + ".tvm";
}

std::string WriteCategoryMetadata(const CategoryMetadataTable& table) {
    std::string text(firstLine);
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
        text += '\n';
    }
    return text;
}

std::optional<CategoryMetadataTable> ReadCategoryMetadata(std::string_view text) {
    if (!text.starts_with(firstLine) || text.size() == firstLine.size() || text[firstLine.size()] != '\n')
        return std::nullopt;
    text.remove_prefix(firstLine.size() + 1);
    CategoryMetadataTable table;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        if (end == std::string_view::npos) return std::nullopt;
        const std::vector<std::string_view> fields = SplitFields(text.substr(0, end));
        text.remove_prefix(end + 1);
        if (fields.size() != fieldCount || fields[0].empty()) return std::nullopt;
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
    if (!text.starts_with(firstLine) || text.size() == firstLine.size() || text[firstLine.size()] != '\n')
        return names;
    text.remove_prefix(firstLine.size() + 1);
    // The flag is the last field: a line ending in a tab and "1".
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        const std::string_view line = text.substr(0, end);
        if (line.ends_with("\t1")) names.emplace_back(line.substr(0, line.find('\t')));
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
    return names;
}

std::optional<CategoryMetadataTable> LoadCategoryMetadata(const std::string& databasePath) {
    // Mapped rather than streamed: a single conversion reads this file, and
    // a stream's set-up costs more than the file's few kilobytes.
    const MappedFile file(MetadataPathFor(databasePath));
    const std::span<const std::uint8_t> bytes = file.Bytes();
    if (!file.Mapped() || bytes.size() > maxFileSize) return std::nullopt;
    return ReadCategoryMetadata(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

}  // namespace kestu
