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

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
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

    bool Empty() const { return languages_.empty(); }

private:
    struct Language {
        std::vector<UnitNameTranslation> rows;  // in file order
        // The rows' places with their UnitKey, by key, then category and unit.
        std::vector<std::pair<std::size_t, std::uint32_t>> byUnit;
    };
    std::map<std::string, Language, std::less<>> languages_;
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

// The folders LoadUnitNameTranslations tries, in its order.
std::vector<std::string> UnitNamesDirectories(const std::string& databasePath, const FileEnvironment& environment);

// Every translated name, plural and further name of every language, for
// the units of `pages` that still carry the stored first name; a row of a
// unit the user renamed or deleted is left out.
std::vector<ExtraUnitName> TranslatedUnitNames(const std::vector<std::unique_ptr<CategoryPage>>& pages,
                                               const UnitNameTranslations& translations);

// The forms the resolver compares the translated names in (each name,
// plural and further name trimmed, normalised, and normalised without its
// qualifier), kept as hashes: a form that is not among them is no form of
// any of the names; one that is may be.
class TranslatedNameForms {
public:
    explicit TranslatedNameForms(const UnitNameTranslations& translations);
    // The forms of the names in the texts of translated names files, read
    // without UnitNameTranslations::Read: a line Read would refuse may add
    // forms, so this holds at least the forms of every name Read takes.
    explicit TranslatedNameForms(const std::vector<std::string_view>& texts);
    bool MayHold(std::string_view form) const;

private:
    void AddForms(std::string_view name);
    void AddRow(std::string_view name, std::string_view plural);
    void Sort();
    std::vector<std::size_t> hashes_;  // sorted
};

// The forms of the names in every folder LoadUnitNameTranslations may read
// for `databasePath`, whichever it takes.
TranslatedNameForms ReadTranslatedNameForms(const std::string& databasePath, const FileEnvironment& environment);

// AddTranslatedNames for the files beside the database at `databasePath`
// (LoadUnitNameTranslations), through UnitResolver::AddNamesWhenNeeded:
// the files are read at the first lookup that compares names beside the
// database, and the names worked out only for a lookup one of whose forms
// they may hold. `pages` must outlive the resolver.
void AddTranslatedNamesWhenNeeded(UnitResolver& resolver, const std::vector<std::unique_ptr<CategoryPage>>& pages,
                                  const std::string& databasePath, const FileEnvironment& environment);

// Hands every translated name, plural and further name of every language
// to the resolver (TranslatedUnitNames).
void AddTranslatedNames(UnitResolver& resolver, const std::vector<std::unique_ptr<CategoryPage>>& pages,
                        const UnitNameTranslations& translations);

}  // namespace kestu
