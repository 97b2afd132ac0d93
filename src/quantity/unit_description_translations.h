// The shipped units' descriptions in one other language, read from the files beside the database.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// Use:
//   UnitDescriptionTranslations texts = LoadUnitDescriptions(locations.mainDataFile, environment, "de");
//   texts.Find("Length", "inch")   -> the inch's description in German, or nullptr
// Only the desktop program shows them; the database keeps its English
// descriptions, which tovix-cli and convert.txt print.
#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace kestu {

struct FileEnvironment;

// One unit's description in the language of the file.
struct UnitDescriptionTranslation {
    std::string category;     // the category's stored (English) name
    std::string unit;         // the unit's first stored name, qualifier and all
    std::string description;  // shown in place of the stored description
};

class UnitDescriptionTranslations {
public:
    // Reads one language's file (see data/README.md), replacing what was
    // read before. False, and nothing kept, when the text is damaged in any
    // way: a line without its three fields, an empty field, a unit given
    // twice.
    bool Read(std::string_view language, std::string_view text);

    // The description of the unit whose first stored name is `unit` in the
    // category `category`; nullptr when the file has none.
    const std::string* Find(std::string_view category, std::string_view unit) const;

    // The language read ("de"), empty before a file was read.
    const std::string& Language() const { return language_; }
    const std::vector<UnitDescriptionTranslation>& Rows() const { return rows_; }
    bool Empty() const { return rows_.empty(); }

private:
    std::string language_;
    std::vector<UnitDescriptionTranslation> rows_;
    std::map<std::string, std::size_t, std::less<>> index_;  // "category\0unit" -> row
};

// The folder beside "DIR/X.tvd" that holds the files: "DIR/unit-descriptions".
std::string UnitDescriptionsDirectoryFor(const std::string& databasePath);

// Reads "LANGUAGE.tsv" from the first of these folders that holds it: the
// one beside the database, then "unit-descriptions" beside the executable
// and in the installed data directory. Nothing for English, nor for a
// missing or damaged file.
UnitDescriptionTranslations LoadUnitDescriptions(const std::string& databasePath,
                                                 const FileEnvironment& environment, std::string_view language);

}  // namespace kestu
