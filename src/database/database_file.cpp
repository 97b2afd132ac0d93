// Whole database files as lists of categories, in file order, without merging or settings.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "database/database_file.h"

#include "database/archive.h"
#include "database/file_replacement.h"

namespace kestu {

CategoryList ReadDatabaseBytes(std::span<const std::uint8_t> bytes, std::int32_t unitState) {
    ArchiveReader archive(bytes);
    CategoryList pages;
    CategoryReading reading;
    reading.newUnitState = unitState;
    std::uint16_t count = archive.ReadWord();
    for (std::uint16_t i = 0; i < count; ++i) {
        auto page = std::make_unique<CategoryPage>();
        page->name = archive.ReadString();
        page->SerializeCategory(archive, reading);
        pages.push_back(std::move(page));
    }
    return pages;
}

std::vector<std::uint8_t> WriteDatabaseBytes(const CategoryList& pages, bool userOnly) {
    // Categories made in memory come from files of their own and are
    // never stored.
    std::size_t stored = 0;
    for (const auto& page : pages)
        if (page->generated == 0) ++stored;
    if (stored > 0xFFFF) throw ArchiveError("more categories than the file can count");
    ArchiveWriter archive;
    archive.WriteWord(static_cast<std::uint16_t>(stored));
    for (const auto& page : pages) {
        if (page->generated != 0) continue;
        archive.WriteString(page->name);
        page->SerializeCategory(archive, userOnly);
    }
    return archive.TakeBytes();
}

bool ReadDatabaseFile(const std::string& path, CategoryList& out, ReadResult* status) {
    LocalFileOperations files;
    std::vector<std::uint8_t> bytes;
    ReadResult result = files.ReadFile(path, bytes);
    if (result == ReadResult::Ok) {
        try {
            out = ReadDatabaseBytes(bytes);
        } catch (const ArchiveError&) {
            result = ReadResult::ReadFailed;
        }
    }
    if (status != nullptr) *status = result;
    return result == ReadResult::Ok;
}

bool WriteDatabaseFile(const std::string& path, const CategoryList& pages, bool userOnly,
                       WriteResult* status, const FileSnapshot* expected) {
    WriteResult result = WriteResult::Ok;
    try {
        std::vector<std::uint8_t> bytes = WriteDatabaseBytes(pages, userOnly);
        LocalFileOperations files;
        ReplaceOptions options;
        options.expected = expected;
        result = ReplaceFileSafely(files, path, bytes, options).result;
    } catch (const ArchiveError&) {
        result = WriteResult::WriteFailed;
    }
    if (status != nullptr) *status = result;
    return result == WriteResult::Ok;
}

}  // namespace kestu
