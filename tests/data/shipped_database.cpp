// Loads the shipped units database for the data tests and gives each test its own converter.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "shipped_database.h"

#include <algorithm>
#include <fstream>

#include "database/windows1252.h"

namespace kestu::test {

std::string ShippedDatabasePath() { return KESTU_SHIPPED_DATABASE; }

std::string SourceDirectory() { return KESTU_SOURCE_DIR; }

std::vector<std::string> ReadLines(const std::string& path) {
    std::vector<std::string> lines;
    std::ifstream in(path, std::ios::binary);
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

std::vector<std::string> Pieces(const std::string& text) {
    std::vector<std::string> pieces;
    if (text.empty()) return pieces;
    std::size_t start = 0;
    while (true) {
        std::size_t bar = text.find('|', start);
        pieces.push_back(text.substr(start, bar == std::string::npos ? std::string::npos : bar - start));
        if (bar == std::string::npos) break;
        start = bar + 1;
    }
    return pieces;
}

std::string Where(const CategoryPage& category, const Unit& unit) {
    return category.name + " / " + unit.names;
}

void ShippedDatabaseTest::SetUp() {
    ReadResult status = ReadResult::Ok;
    ASSERT_TRUE(ReadDatabaseFile(ShippedDatabasePath(), categories, &status))
        << "cannot read the shipped database " << ShippedDatabasePath();
    ASSERT_FALSE(categories.empty());
}

std::vector<const CategoryPage*> ShippedDatabaseTest::CategoriesInNameOrder() const {
    std::vector<const CategoryPage*> ordered;
    for (const auto& category : categories) ordered.push_back(category.get());
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const CategoryPage* a, const CategoryPage* b) {
                         return UpperCase(a->name) < UpperCase(b->name);
                     });
    return ordered;
}

}  // namespace kestu::test
