// Reading the translated unit names and handing them to the resolver's index.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "quantity/unit_name_translations.h"

#include <cstdint>
#include <span>
#include <unordered_map>
#include <utility>

#include "database/category_page.h"
#include "database/file_locations.h"
#include "database/mapped_file.h"
#include "database/unit.h"
#include "quantity/unit_resolver.h"

namespace kestu {

namespace {

// The files hold a few hundred rows; anything far larger is not ours.
constexpr std::size_t maxFileSize = 4 * 1024 * 1024;
constexpr std::size_t fieldCount = 5;

std::string Key(std::string_view language, std::string_view category, std::string_view unit) {
    std::string key(language);
    key += '\0';
    key += category;
    key += '\0';
    key += unit;
    return key;
}

std::vector<std::string_view> SplitAt(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (;;) {
        const std::size_t at = text.find(separator);
        pieces.push_back(text.substr(0, at));
        if (at == std::string_view::npos) return pieces;
        text.remove_prefix(at + 1);
    }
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
    if (language.empty() || rows_.count(language) != 0) return false;
    std::vector<UnitNameTranslation> rows;
    std::unordered_map<std::string, bool> seen;
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        if (line.ends_with('\r')) line.remove_suffix(1);
        if (line.empty() || line.front() == '#') continue;
        const std::vector<std::string_view> fields = SplitAt(line, '\t');
        if (fields.size() != fieldCount) return false;
        for (std::size_t i = 0; i + 1 < fieldCount; ++i)
            if (fields[i].empty() || !CleanField(fields[i])) return false;
        UnitNameTranslation row;
        row.category = fields[0];
        row.unit = fields[1];
        row.name = fields[2];
        row.plural = fields[3];
        if (!fields[4].empty())
            for (const std::string_view other : SplitAt(fields[4], '|')) {
                if (other.empty() || !CleanField(other)) return false;
                row.others.emplace_back(other);
            }
        if (!seen.emplace(Key({}, row.category, row.unit), true).second) return false;
        rows.push_back(std::move(row));
    }
    std::vector<UnitNameTranslation>& kept = rows_[std::string(language)];
    kept = std::move(rows);
    for (const UnitNameTranslation& row : kept) index_.emplace(Key(language, row.category, row.unit), &row);
    return true;
}

const UnitNameTranslation* UnitNameTranslations::Find(std::string_view language, std::string_view category,
                                                      std::string_view unit) const {
    const auto found = index_.find(Key(language, category, unit));
    return found == index_.end() ? nullptr : found->second;
}

std::vector<std::string> UnitNameTranslations::Languages() const {
    std::vector<std::string> languages;
    for (const auto& [language, rows] : rows_) languages.push_back(language);
    return languages;
}

const std::vector<UnitNameTranslation>& UnitNameTranslations::Rows(std::string_view language) const {
    static const std::vector<UnitNameTranslation> none;
    const auto found = rows_.find(language);
    return found == rows_.end() ? none : found->second;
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

}  // namespace kestu
