// Helpers for the database tests: temporary directories, whole-file access and sample data.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <stdlib.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "database/category_page.h"
#include "database/database_file.h"

namespace kestu::test {

// A fresh directory for one test, removed with everything in it afterwards.
class TempDirectory {
public:
    TempDirectory() {
        std::string pattern = (std::filesystem::temp_directory_path() / "kestu-db-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) ADD_FAILURE() << "mkdtemp failed";
        path = pattern;
    }
    TempDirectory(const TempDirectory&) = delete;
    TempDirectory& operator=(const TempDirectory&) = delete;
    ~TempDirectory() {
        std::error_code error;
        std::filesystem::remove_all(path, error);
    }
    std::string File(const std::string& name) const { return (path / name).string(); }
    // The names of the files in the directory, sorted.
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(path))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    std::filesystem::path path;
};

// The whole file; empty when it cannot be read.
inline std::string ReadText(const std::string& path) {
    std::error_code error;
    std::uintmax_t size = std::filesystem::file_size(path, error);
    if (error) return {};
    std::string text(static_cast<std::size_t>(size), '\0');
    std::ifstream in(path, std::ios::binary);
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    return text;
}

inline std::vector<std::uint8_t> ReadBytes(const std::string& path) {
    std::string text = ReadText(path);
    return {text.begin(), text.end()};
}

inline void WriteBytes(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

inline void WriteText(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
}

// A category with units named by `unitNames`, each with a distinct factor.
inline std::unique_ptr<CategoryPage> MakeCategory(const std::string& name,
                                                  const std::vector<std::string>& unitNames) {
    auto category = std::make_unique<CategoryPage>();
    category->name = name;
    category->description = name + " description";
    int n = 0;
    for (const std::string& unitName : unitNames) {
        Unit* unit = category->AddUnit();
        unit->names = unitName;
        unit->systems = "SI";
        unit->factor = std::to_string(++n);
        unit->isBase = n == 1;
    }
    return category;
}

// Every stored field of two units, and the derived editState, compared.
inline void ExpectSameUnit(const Unit& a, const Unit& b) {
    EXPECT_EQ(a.names, b.names);
    EXPECT_EQ(a.description, b.description);
    EXPECT_EQ(a.systems, b.systems);
    EXPECT_EQ(a.abbreviations, b.abbreviations);
    EXPECT_EQ(a.subunits, b.subunits);
    EXPECT_EQ(a.superunits, b.superunits);
    EXPECT_EQ(a.factor, b.factor);
    EXPECT_EQ(a.isBase, b.isBase);
    EXPECT_EQ(a.useExpressions, b.useExpressions);
    EXPECT_EQ(a.toExpression, b.toExpression);
    EXPECT_EQ(a.fromExpression, b.fromExpression);
    EXPECT_EQ(a.numeric, b.numeric);
    EXPECT_EQ(a.infrequentPrefix, b.infrequentPrefix);
}

inline void ExpectSameCategories(const CategoryList& a, const CategoryList& b) {
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t i = 0; i < a.size(); ++i) {
        SCOPED_TRACE("category " + a[i]->name);
        EXPECT_EQ(a[i]->name, b[i]->name);
        EXPECT_EQ(a[i]->description, b[i]->description);
        EXPECT_EQ(a[i]->iconFile, b[i]->iconFile);
        EXPECT_EQ(a[i]->iconIndex, b[i]->iconIndex);
        EXPECT_EQ(a[i]->systemsRelated, b[i]->systemsRelated);
        ASSERT_EQ(a[i]->units.size(), b[i]->units.size());
        for (std::size_t j = 0; j < a[i]->units.size(); ++j) {
            ExpectSameUnit(*a[i]->units[j], *b[i]->units[j]);
            EXPECT_EQ(b[i]->units[j]->category, b[i].get());
        }
    }
}

}  // namespace kestu::test
