// Reading the translated unit names and handing them to the resolver's index.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "quantity/unit_name_translations.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <mutex>
#include <span>
#include <unordered_map>
#include <utility>

#include "database/category_page.h"
#include "database/file_locations.h"
#include "database/mapped_file.h"
#include "database/text_operations.h"
#include "database/unit.h"
#include "quantity/data_lines.h"
#include "quantity/name_forms.h"
#include "quantity/name_index.h"
#include "quantity/unit_resolver.h"

namespace kestu {

namespace {

// The files hold a few hundred rows; anything far larger is not ours.
constexpr std::size_t maxFileSize = 4 * 1024 * 1024;
constexpr std::size_t fieldCount = 5;

// The fields of a line, split at its tabs; false when it has another number.
bool SplitFields(std::string_view line, std::array<std::string_view, fieldCount>& fields) {
    for (std::size_t i = 0; i < fieldCount; ++i) {
        const std::size_t tab = line.find('\t');
        if ((tab == std::string_view::npos) != (i + 1 == fieldCount)) return false;
        fields[i] = line.substr(0, tab);
        line.remove_prefix(tab == std::string_view::npos ? line.size() : tab + 1);
    }
    return true;
}

bool RowBefore(const UnitNameTranslation& left, std::string_view category, std::string_view unit) {
    return left.category != category ? left.category < category : left.unit < unit;
}

// A field holds no blank at either end, no control character and no "|"
// (which separates the further names).
bool CleanField(std::string_view field) {
    if (field.empty()) return true;
    if (field.front() == ' ' || field.back() == ' ') return false;
    for (const char c : field)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F || c == '|') return false;
    return true;
}

}  // namespace

bool UnitNameTranslations::Read(std::string_view language, std::string_view text) {
    if (language.empty() || languages_.count(language) != 0) return false;
    Language read;
    std::array<std::string_view, fieldCount> fields;
    const bool taken = ForEachDataLine(text, [&](std::string_view line) {
        if (!SplitFields(line, fields)) return false;
        for (std::size_t i = 0; i + 1 < fieldCount; ++i)
            if (fields[i].empty() || !CleanField(fields[i])) return false;
        UnitNameTranslation& row = read.rows.emplace_back();
        row.category = fields[0];
        row.unit = fields[1];
        row.name = fields[2];
        row.plural = fields[3];
        for (std::string_view others = fields[4]; !others.empty();) {
            const std::size_t bar = others.find('|');
            const std::string_view other = others.substr(0, bar);
            if (other.empty() || !CleanField(other)) return false;
            row.others.emplace_back(other);
            if (bar == std::string_view::npos) break;
            others.remove_prefix(bar + 1);
            if (others.empty()) return false;  // a "|" at the end leaves an empty name
        }
        return true;
    });
    if (!taken) return false;
    // The rows by category and unit, for Find; a unit given twice refuses the file.
    read.byUnit.resize(read.rows.size());
    for (std::size_t i = 0; i < read.rows.size(); ++i) read.byUnit[i] = static_cast<std::uint32_t>(i);
    std::sort(read.byUnit.begin(), read.byUnit.end(), [&](std::uint32_t left, std::uint32_t right) {
        return RowBefore(read.rows[left], read.rows[right].category, read.rows[right].unit);
    });
    for (std::size_t i = 1; i < read.byUnit.size(); ++i) {
        const UnitNameTranslation& previous = read.rows[read.byUnit[i - 1]];
        const UnitNameTranslation& row = read.rows[read.byUnit[i]];
        if (previous.category == row.category && previous.unit == row.unit) return false;
    }
    languages_.emplace(std::string(language), std::move(read));
    return true;
}

const UnitNameTranslation* UnitNameTranslations::Find(std::string_view language, std::string_view category,
                                                      std::string_view unit) const {
    const auto found = languages_.find(language);
    if (found == languages_.end()) return nullptr;
    const Language& read = found->second;
    const auto at = std::lower_bound(read.byUnit.begin(), read.byUnit.end(), 0, [&](std::uint32_t row, int) {
        return RowBefore(read.rows[row], category, unit);
    });
    if (at == read.byUnit.end()) return nullptr;
    const UnitNameTranslation& row = read.rows[*at];
    return row.category == category && row.unit == unit ? &row : nullptr;
}

std::vector<std::string> UnitNameTranslations::Languages() const {
    std::vector<std::string> languages;
    for (const auto& [language, read] : languages_) languages.push_back(language);
    return languages;
}

const std::vector<UnitNameTranslation>& UnitNameTranslations::Rows(std::string_view language) const {
    static const std::vector<UnitNameTranslation> none;
    const auto found = languages_.find(language);
    return found == languages_.end() ? none : found->second.rows;
}

const std::vector<std::string>& UnitNameLanguages() {
    static const std::vector<std::string> languages = {"de", "es", "fr"};
    return languages;
}

std::string UnitNamesDirectoryFor(const std::string& databasePath) {
    const std::size_t slash = databasePath.rfind('/');
    return (slash == std::string::npos ? std::string() : databasePath.substr(0, slash + 1)) + "unit-names";
}

UnitNameTranslations LoadUnitNameTranslations(const std::string& databasePath, const FileEnvironment& environment) {
    std::vector<std::string> directories = {UnitNamesDirectoryFor(databasePath)};
    for (const std::string* folder : {&environment.executableDirectory, &environment.installedDataDirectory})
        if (!folder->empty()) directories.push_back(*folder + "/unit-names");
    for (const std::string& directory : directories) {
        UnitNameTranslations translations;
        for (const std::string& language : UnitNameLanguages()) {
            // Mapped: the reading is one pass, and the file stays in the page cache.
            const MappedFile file(directory + "/" + language + ".tsv");
            const std::span<const std::uint8_t> bytes = file.Bytes();
            if (!file.Mapped() || bytes.size() > maxFileSize) continue;
            translations.Read(language, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
        }
        if (!translations.Empty()) return translations;
    }
    return {};
}

std::vector<ExtraUnitName> TranslatedUnitNames(const std::vector<std::unique_ptr<CategoryPage>>& pages,
                                               const UnitNameTranslations& translations) {
    if (translations.Empty()) return {};
    // The units of a category by first name, made only for the categories
    // the rows name; the first unit of a name wins, as FindUnit finds it.
    std::unordered_map<std::string_view, const CategoryPage*> categories;
    for (const auto& page : pages) categories.try_emplace(page->name, page.get());
    std::unordered_map<const CategoryPage*, std::unordered_map<std::string_view, const Unit*>> byFirstName;
    std::vector<ExtraUnitName> names;
    for (const std::string& language : translations.Languages())
        for (const UnitNameTranslation& row : translations.Rows(language)) {
            const auto page = categories.find(row.category);
            if (page == categories.end()) continue;
            const CategoryPage* category = page->second;
            auto [units, added] = byFirstName.try_emplace(category);
            if (added)
                for (const auto& each : category->units) {
                    const std::string_view stored = each->names;
                    units->second.try_emplace(stored.substr(0, stored.find('|')), each.get());
                }
            const auto found = units->second.find(row.unit);
            if (found == units->second.end()) continue;
            const Unit* unit = found->second;
            names.push_back({category, unit, row.name});
            if (!row.plural.empty() && row.plural != row.name) names.push_back({category, unit, row.plural});
            for (const std::string& other : row.others) names.push_back({category, unit, other});
        }
    return names;
}

void AddTranslatedNames(UnitResolver& resolver, const std::vector<std::unique_ptr<CategoryPage>>& pages,
                        const UnitNameTranslations& translations) {
    resolver.AddNames(TranslatedUnitNames(pages, translations));
}

TranslatedNameForms::TranslatedNameForms(const UnitNameTranslations& translations) {
    const std::hash<std::string_view> hash;
    auto add = [&](std::string_view name) {
        // As the resolver's index of names beside the database holds it.
        const std::string_view text = TrimView(name);
        hashes_.push_back(hash(text));
        hashes_.push_back(hash(NormaliseName(text)));
        const std::string unqualified = UnitResolver::NameIndex::UnqualifiedForm(text);
        if (!unqualified.empty()) hashes_.push_back(hash(unqualified));
    };
    for (const std::string& language : translations.Languages())
        for (const UnitNameTranslation& row : translations.Rows(language)) {
            add(row.name);
            add(row.plural);
            for (const std::string& other : row.others) add(other);
        }
    std::sort(hashes_.begin(), hashes_.end());
    hashes_.erase(std::unique(hashes_.begin(), hashes_.end()), hashes_.end());
}

bool TranslatedNameForms::MayHold(std::string_view form) const {
    return std::binary_search(hashes_.begin(), hashes_.end(), std::hash<std::string_view>()(form));
}

void AddTranslatedNamesWhenNeeded(UnitResolver& resolver, const std::vector<std::unique_ptr<CategoryPage>>& pages,
                                  const std::string& databasePath, const FileEnvironment& environment) {
    // Read once, by whichever of the two asks first.
    struct Files {
        std::once_flag read;
        std::string databasePath;
        FileEnvironment environment;
        UnitNameTranslations translations;
        std::optional<TranslatedNameForms> forms;
        const Files& Read() {
            std::call_once(read, [this] {
                translations = LoadUnitNameTranslations(databasePath, environment);
                forms.emplace(translations);
            });
            return *this;
        }
    };
    auto files = std::make_shared<Files>();
    files->databasePath = databasePath;
    files->environment = environment;
    resolver.AddNamesWhenNeeded([files, &pages] { return TranslatedUnitNames(pages, files->Read().translations); },
                                [files](std::string_view form) { return files->Read().forms->MayHold(form); });
}

}  // namespace kestu
