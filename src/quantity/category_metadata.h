// What composition needs to know of each shipped category, and the ".tvm" file that carries it beside the database.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "quantity/dimension.h"

namespace kestu {

// The keys of a `[category]` source record that the database file itself
// has no room for. A category without a dimension takes no part in
// composition.
struct CategoryMetadata {
    std::string category;             // the category's name
    std::optional<Dimension> dimension;
    std::string siSize;               // size of the base unit in coherent SI units, an expression
    std::string commonUnit;           // the unit a page starts from, empty when not given
    // Answers only when named (tovix-cli --category, the page itself): an
    // ingredient holds cups and grams, and would otherwise capture every
    // pair of a volume and a mass, or of two masses.
    bool namedOnly = false;
};

// The metadata of every category that has any, keyed by category name.
class CategoryMetadataTable {
public:
    // The entry for `category`, or nullptr.
    const CategoryMetadata* Find(std::string_view category) const;
    // Adds an entry; false when the name is already there.
    bool Add(CategoryMetadata entry);
    const std::vector<CategoryMetadata>& Entries() const { return entries_; }
    bool Empty() const { return entries_.empty(); }

private:
    std::vector<CategoryMetadata> entries_;  // in the order added (the file's order)
    std::unordered_map<std::string, std::size_t> index_;
};

// True when the table marks the category as answering only when named.
inline bool IsNamedOnly(const CategoryMetadataTable* table, std::string_view category) {
    const CategoryMetadata* entry = table == nullptr ? nullptr : table->Find(category);
    return entry != nullptr && entry->namedOnly;
}

// The categories the metadata file beside `databasePath` marks as answering
// only when named, read without the rest of the file: a single conversion
// needs no more of it. Empty when the file is missing or its first line is
// not ours.
std::vector<std::string> LoadNamedOnlyCategories(const std::string& databasePath);

// The file beside "X.tvd" that holds its metadata: "X.tvm".
std::string MetadataPathFor(const std::string& databasePath);
// The text of a metadata file for these entries (see data/README.md).
std::string WriteCategoryMetadata(const CategoryMetadataTable& table);
// Reads the text WriteCategoryMetadata writes. Nothing when it is damaged
// in any way: a wrong first line, a line that does not read, a repeated
// category.
std::optional<CategoryMetadataTable> ReadCategoryMetadata(std::string_view text);
// Reads the metadata file beside `databasePath`; nothing when it is
// missing or damaged.
std::optional<CategoryMetadataTable> LoadCategoryMetadata(const std::string& databasePath);

}  // namespace kestu
