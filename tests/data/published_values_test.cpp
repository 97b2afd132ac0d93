// Converts the published values of tests/data/published_values_*.tsv through the shipped database.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "shipped_database.h"

namespace kestu::test {
namespace {

// One row of a table: "value<TAB>from<TAB>to<TAB>expected<TAB>source".
struct PublishedValue {
    std::string file;
    int line = 0;
    std::string value;
    std::string from;
    std::string to;
    double expected = 0.0;
    std::string source;
};

std::vector<std::string> SplitTabs(const std::string& line) {
    std::vector<std::string> fields;
    std::stringstream in(line);
    std::string field;
    while (std::getline(in, field, '\t')) fields.push_back(field);
    return fields;
}

// Every row of every published_values_*.tsv file, in file and line order.
// A malformed row is reported at its own file and line.
std::vector<PublishedValue> ReadPublishedValues() {
    namespace fs = std::filesystem;
    std::vector<std::string> files;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(fs::path(SourceDirectory()) / "tests" / "data", error)) {
        const std::string name = entry.path().filename().string();
        if (name.rfind("published_values_", 0) == 0 && entry.path().extension() == ".tsv")
            files.push_back(entry.path().string());
    }
    std::sort(files.begin(), files.end());
    std::vector<PublishedValue> rows;
    for (const std::string& file : files) {
        int number = 0;
        for (const std::string& line : ReadLines(file)) {
            ++number;
            if (line.empty() || line[0] == '#') continue;
            const std::vector<std::string> fields = SplitTabs(line);
            char* end = nullptr;
            const double expected = fields.size() >= 4 ? std::strtod(fields[3].c_str(), &end) : 0.0;
            if (fields.size() != 5 || end == fields[3].c_str() || *end != '\0') {
                ADD_FAILURE_AT(file.c_str(), number) << "not a row of five tab-separated fields: " << line;
                continue;
            }
            rows.push_back({file, number, fields[0], fields[1], fields[2], expected, fields[4]});
        }
    }
    return rows;
}

class PublishedValuesTest : public ShippedDatabaseTest {
protected:
    // The units the command line would take for the two names: those of
    // the first category, in name order, that knows both names.
    bool Resolve(const PublishedValue& row, const Unit*& from, const Unit*& to) const {
        for (const CategoryPage* category : CategoriesInNameOrder()) {
            from = category->FindUnit(row.from, true);
            to = category->FindUnit(row.to, true);
            if (from != nullptr && to != nullptr) return true;
        }
        return false;
    }
};

TEST_F(PublishedValuesTest, TablesHoldAtLeastOneHundredRows) {
    EXPECT_GE(ReadPublishedValues().size(), 100u);
}

TEST_F(PublishedValuesTest, EveryPublishedValueConvertsToTwelveDigits) {
    for (const PublishedValue& row : ReadPublishedValues()) {
        const Unit* from = nullptr;
        const Unit* to = nullptr;
        if (!Resolve(row, from, to)) {
            ADD_FAILURE_AT(row.file.c_str(), row.line)
                << "no category knows both '" << row.from << "' and '" << row.to << "'";
            continue;
        }
        const std::string category = from->category != nullptr ? from->category->name : "?";
        std::optional<double> result;
        if (converter.SetInput(*from, row.value)) result = converter.GetValueInUnit(*to);
        const std::vector<std::string> shown = Messages();
        if (!result || !shown.empty()) {
            ADD_FAILURE_AT(row.file.c_str(), row.line)
                << row.value << " " << row.from << " to " << row.to << " in " << category << " failed"
                << (shown.empty() ? "" : ": " + shown.front());
            continue;
        }
        const double tolerance = 1e-12 * std::fabs(row.expected);
        const double value = result.value_or(0.0);
        if (!(std::fabs(value - row.expected) <= tolerance)) {
            char text[64];
            std::snprintf(text, sizeof text, "%.17g", value);
            ADD_FAILURE_AT(row.file.c_str(), row.line)
                << row.value << " " << row.from << " = " << text << " " << row.to << " in " << category
                << ", published " << row.expected << " (" << row.source << ")";
        }
    }
}

}  // namespace
}  // namespace kestu::test
