// Reading the translated unit descriptions of one language.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "quantity/unit_description_translations.h"

#include <unistd.h>

#include <cstdint>
#include <utility>

#include "database/file_locations.h"
#include "database/file_operations.h"
#include "quantity/data_lines.h"

namespace kestu {

namespace {

// A file holds a few hundred descriptions of a few hundred bytes each;
// anything far larger is not ours.
constexpr std::uint64_t maxFileSize = 4 * 1024 * 1024;

std::string Key(std::string_view category, std::string_view unit) {
    std::string key(category);
    key += '\0';
    key += unit;
    return key;
}

// A field is not empty and holds no blank at either end and no control
// character (a tab would be a field of its own).
bool CleanField(std::string_view field) {
    if (field.empty() || field.front() == ' ' || field.back() == ' ') return false;
    for (const char c : field)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) return false;
    return true;
}

// "category<TAB>unit<TAB>description": the three fields, or false.
bool SplitRow(std::string_view line, UnitDescriptionTranslation& row) {
    const std::size_t first = line.find('\t');
    if (first == std::string_view::npos) return false;
    const std::size_t second = line.find('\t', first + 1);
    if (second == std::string_view::npos) return false;
    const std::string_view category = line.substr(0, first);
    const std::string_view unit = line.substr(first + 1, second - first - 1);
    const std::string_view description = line.substr(second + 1);
    if (!CleanField(category) || !CleanField(unit) || !CleanField(description)) return false;
    row = {std::string(category), std::string(unit), std::string(description)};
    return true;
}

}  // namespace

bool UnitDescriptionTranslations::Read(std::string_view language, std::string_view text) {
    *this = {};
    if (language.empty()) return false;
    UnitDescriptionTranslations read;
    read.language_ = language;
    const bool taken = ForEachDataLine(text, [&read](std::string_view line) {
        UnitDescriptionTranslation row;
        if (!SplitRow(line, row)) return false;
        if (!read.index_.emplace(Key(row.category, row.unit), read.rows_.size()).second) return false;
        read.rows_.push_back(std::move(row));
        return true;
    });
    if (!taken) return false;
    *this = std::move(read);
    return true;
}

const std::string* UnitDescriptionTranslations::Find(std::string_view category, std::string_view unit) const {
    const auto found = index_.find(Key(category, unit));
    return found == index_.end() ? nullptr : &rows_[found->second].description;
}

std::string UnitDescriptionsDirectoryFor(const std::string& databasePath) {
    const std::size_t slash = databasePath.rfind('/');
    return (slash == std::string::npos ? std::string() : databasePath.substr(0, slash + 1)) + "unit-descriptions";
}

UnitDescriptionTranslations LoadUnitDescriptions(const std::string& databasePath,
                                                 const FileEnvironment& environment, std::string_view language) {
    UnitDescriptionTranslations descriptions;
    // English is what the database holds; a language code ("de", "pt_BR")
    // is letters and "_" only, never a part of a path.
    if (language.empty() || language == "en") return descriptions;
    for (const char c : language)
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_')) return descriptions;
    std::vector<std::string> directories = {UnitDescriptionsDirectoryFor(databasePath)};
    for (const std::string* folder : {&environment.executableDirectory, &environment.installedDataDirectory})
        if (!folder->empty()) directories.push_back(*folder + "/unit-descriptions");
    for (const std::string& directory : directories) {
        ReadResult failure = ReadResult::Ok;
        const int descriptor = OpenRegularFile(directory + "/" + std::string(language) + ".tsv", failure);
        if (descriptor < 0) continue;
        std::vector<std::uint8_t> bytes;
        const ReadResult read = ReadDescriptor(descriptor, bytes, maxFileSize);
        ::close(descriptor);
        if (read != ReadResult::Ok) continue;
        if (descriptions.Read(language,
                              std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size())))
            return descriptions;
    }
    return {};
}

}  // namespace kestu
