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

// Where a unit's row is looked for: the rows are ordered by this, and by
// category and unit among rows of one key, so that comparing two rows
// seldom compares their texts.
std::size_t UnitKey(std::string_view category, std::string_view unit) {
    const std::hash<std::string_view> hash;
    return hash(category) ^ (hash(unit) * 0x9E3779B97F4A7C15ULL);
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
    for (std::size_t i = 0; i < read.rows.size(); ++i)
        read.byUnit[i] = {UnitKey(read.rows[i].category, read.rows[i].unit), static_cast<std::uint32_t>(i)};
    std::sort(read.byUnit.begin(), read.byUnit.end(), [&](const auto& left, const auto& right) {
        if (left.first != right.first) return left.first < right.first;
        return RowBefore(read.rows[left.second], read.rows[right.second].category, read.rows[right.second].unit);
    });
    for (std::size_t i = 1; i < read.byUnit.size(); ++i) {
        if (read.byUnit[i - 1].first != read.byUnit[i].first) continue;
        const UnitNameTranslation& previous = read.rows[read.byUnit[i - 1].second];
        const UnitNameTranslation& row = read.rows[read.byUnit[i].second];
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
    const std::size_t key = UnitKey(category, unit);
    for (auto at = std::lower_bound(read.byUnit.begin(), read.byUnit.end(), key,
                                    [](const auto& row, std::size_t wanted) { return row.first < wanted; });
         at != read.byUnit.end() && at->first == key; ++at) {
        const UnitNameTranslation& row = read.rows[at->second];
        if (row.category == category && row.unit == unit) return &row;
    }
    return nullptr;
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

// The folders the names are read from, in the order they are tried.
std::vector<std::string> UnitNamesDirectories(const std::string& databasePath, const FileEnvironment& environment) {
    std::vector<std::string> directories = {UnitNamesDirectoryFor(databasePath)};
    for (const std::string* folder : {&environment.executableDirectory, &environment.installedDataDirectory})
        if (!folder->empty()) directories.push_back(*folder + "/unit-names");
    return directories;
}

UnitNameTranslations LoadUnitNameTranslations(const std::string& databasePath, const FileEnvironment& environment) {
    for (const std::string& directory : UnitNamesDirectories(databasePath, environment)) {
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

void TranslatedNameForms::AddForms(std::string_view name) {
    // As the resolver's index of names beside the database holds it.
    const std::hash<std::string_view> hash;
    const std::string_view text = TrimView(name);
    hashes_.push_back(hash(text));
    hashes_.push_back(hash(NormaliseName(text)));
    const std::string unqualified = UnitResolver::NameIndex::UnqualifiedForm(text);
    if (!unqualified.empty()) hashes_.push_back(hash(unqualified));
}

void TranslatedNameForms::AddRow(std::string_view name, std::string_view plural) {
    AddForms(name);
    // A plural written as the name has the name's forms.
    if (plural != name) AddForms(plural);
}

void TranslatedNameForms::Sort() {
    std::sort(hashes_.begin(), hashes_.end());
    hashes_.erase(std::unique(hashes_.begin(), hashes_.end()), hashes_.end());
}

TranslatedNameForms::TranslatedNameForms(const UnitNameTranslations& translations) {
    for (const std::string& language : translations.Languages())
        for (const UnitNameTranslation& row : translations.Rows(language)) {
            AddRow(row.name, row.plural);
            for (const std::string& other : row.others) AddForms(other);
        }
    Sort();
}

TranslatedNameForms::TranslatedNameForms(const std::vector<std::string_view>& texts) {
    // Leniently: every line that Read takes gives here the names it gives
    // there, and a line Read refuses only adds forms, which costs a lookup
    // the names' work and never changes an answer. No strings are kept and
    // nothing is sorted but the hashes.
    for (const std::string_view text : texts)
        ForEachDataLine(text, [&](std::string_view line) {
            std::array<std::string_view, fieldCount> fields;
            std::size_t count = 0;
            while (count < fieldCount) {
                const std::size_t tab = line.find('\t');
                fields[count++] = line.substr(0, tab);
                if (tab == std::string_view::npos) break;
                line.remove_prefix(tab + 1);
            }
            if (count > 2) AddRow(fields[2], count > 3 ? fields[3] : std::string_view());
            if (count > 4)
                for (std::string_view others = fields[4]; !others.empty();) {
                    const std::size_t bar = others.find('|');
                    AddForms(others.substr(0, bar));
                    if (bar == std::string_view::npos) break;
                    others.remove_prefix(bar + 1);
                }
            return true;
        });
    Sort();
}

TranslatedNameForms ReadTranslatedNameForms(const std::string& databasePath, const FileEnvironment& environment) {
    // Every folder LoadUnitNameTranslations may take the names from: which
    // one it takes depends on what it can read, and reading is what this
    // spares. A folder is often tried twice under two paths (the database
    // beside the executable): a text equal to one taken adds nothing.
    std::vector<std::unique_ptr<const MappedFile>> files;
    std::vector<std::string_view> texts;
    for (const std::string& directory : UnitNamesDirectories(databasePath, environment))
        for (const std::string& language : UnitNameLanguages()) {
            const MappedFile& file =
                *files.emplace_back(std::make_unique<const MappedFile>(directory + "/" + language + ".tsv"));
            const std::span<const std::uint8_t> bytes = file.Bytes();
            if (!file.Mapped() || bytes.size() > maxFileSize) continue;
            const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
            if (std::find(texts.begin(), texts.end(), text) == texts.end()) texts.push_back(text);
        }
    return TranslatedNameForms(texts);
}

bool TranslatedNameForms::MayHold(std::string_view form) const {
    return std::binary_search(hashes_.begin(), hashes_.end(), std::hash<std::string_view>()(form));
}

void AddTranslatedNamesWhenNeeded(UnitResolver& resolver, const std::vector<std::unique_ptr<CategoryPage>>& pages,
                                  const std::string& databasePath, const FileEnvironment& environment) {
    // The filter is read at the first lookup that asks it, the names only
    // when it says they may matter.
    struct Files {
        std::once_flag formsRead;
        std::once_flag namesRead;
        std::string databasePath;
        FileEnvironment environment;
        std::optional<TranslatedNameForms> forms;
        UnitNameTranslations translations;
        const TranslatedNameForms& Forms() {
            std::call_once(formsRead, [this] { forms.emplace(ReadTranslatedNameForms(databasePath, environment)); });
            return *forms;
        }
        const UnitNameTranslations& Translations() {
            std::call_once(namesRead, [this] { translations = LoadUnitNameTranslations(databasePath, environment); });
            return translations;
        }
    };
    auto files = std::make_shared<Files>();
    files->databasePath = databasePath;
    files->environment = environment;
    resolver.AddNamesWhenNeeded([files, &pages] { return TranslatedUnitNames(pages, files->Translations()); },
                                [files](std::string_view form) { return files->Forms().MayHold(form); });
}

}  // namespace kestu
