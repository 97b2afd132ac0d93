// The shipped units' names in other languages, read from the files beside the database, and handed to the resolver.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// Use:
//   UnitNameTranslations names = LoadUnitNameTranslations(locations.mainDataFile);
//   AddTranslatedNames(resolver, sheet.pages, names);   // "Zoll", "pieds", "pulgadas" now resolve
//   names.Find("de", "Length", "inch")->name           -> "Zoll"
// The database keeps its English names; these are shown and read beside them.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kestu {

class CategoryPage;
class UnitResolver;
struct FileEnvironment;
struct ExtraUnitName;

// One unit's names in one language.
struct UnitNameTranslation {
    std::string category;             // the category's stored (English) name
    std::string unit;                 // the unit's first stored name, qualifier and all
    std::string name;                 // shown in place of the first name
    std::string plural;               // the name for a count other than one
    std::vector<std::string> others;  // further names a reader may type (spellings without ß or accents)
};

class UnitNameTranslations {
public:
    // The index points into the rows: moved, never copied.
    UnitNameTranslations() = default;
    UnitNameTranslations(const UnitNameTranslations&) = delete;
    UnitNameTranslations& operator=(const UnitNameTranslations&) = delete;
    UnitNameTranslations(UnitNameTranslations&&) = default;
    UnitNameTranslations& operator=(UnitNameTranslations&&) = default;

    // Adds the rows of one language's file (see data/README.md). False, and
    // nothing added, when the text is damaged in any way: a line without
    // its five fields, an empty name, a unit given twice.
    bool Read(std::string_view language, std::string_view text);

    // The names of the unit whose first stored name is `unit` in the
    // category `category`, in `language`; nullptr when there are none.
    const UnitNameTranslation* Find(std::string_view language, std::string_view category,
                                    std::string_view unit) const;

    // The languages read, in code order, and the rows of one.
    std::vector<std::string> Languages() const;
    const std::vector<UnitNameTranslation>& Rows(std::string_view language) const;

    bool Empty() const { return rows_.empty(); }

private:
    std::map<std::string, std::vector<UnitNameTranslation>, std::less<>> rows_;  // by language
    std::map<std::string, const UnitNameTranslation*, std::less<>> index_;     // "language\0category\0unit"
};

// The languages whose files are shipped.
const std::vector<std::string>& UnitNameLanguages();

// The folder beside "DIR/X.tvd" that holds the files: "DIR/unit-names".
std::string UnitNamesDirectoryFor(const std::string& databasePath);

// Reads "LANGUAGE.tsv" of every shipped language from the first of these
// folders that has any: the one beside the database, then "unit-names"
// beside the executable and in the installed data directory (a database
// copied into the current directory still has the names of the program).
// A missing or damaged file leaves its language out.
UnitNameTranslations LoadUnitNameTranslations(const std::string& databasePath, const FileEnvironment& environment);

// Every translated name, plural and further name of every language, for
// the units of `pages` that still carry the stored first name; a row of a
// unit the user renamed or deleted is left out.
std::vector<ExtraUnitName> TranslatedUnitNames(const std::vector<std::unique_ptr<CategoryPage>>& pages,
                                               const UnitNameTranslations& translations);

// Hands every translated name, plural and further name of every language
// to the resolver (TranslatedUnitNames).
void AddTranslatedNames(UnitResolver& resolver, const std::vector<std::unique_ptr<CategoryPage>>& pages,
                        const UnitNameTranslations& translations);

}  // namespace kestu
