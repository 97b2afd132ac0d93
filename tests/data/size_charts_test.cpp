// Checks the size charts of the shipped database: partners in every system, scales without gaps, measures that match the keys.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <cmath>
#include <cstdlib>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "database/windows1252.h"
#include "shipped_database.h"

namespace kestu::test {
namespace {

// A named value's key split into the letters before its number and the
// number: "M245" is the scale "M" at 245, "R44.2" the scale "R" at 44.2.
struct SizeKey {
    std::string scale;
    std::optional<double> number;
};

SizeKey SplitKey(const std::string& factor) {
    const std::string key = UpperCase(factor);
    const std::size_t digit = key.find_first_of("0123456789");
    if (digit == std::string::npos) return {key, std::nullopt};
    const char* start = key.c_str() + digit;
    char* end = nullptr;
    const double number = std::strtod(start, &end);
    if (end == start || *end != '\0') return {key, std::nullopt};
    return {key.substr(0, digit), number};
}

bool InSystem(const Unit& unit, const std::string& system) {
    for (const std::string& piece : Pieces(unit.systems))
        if (piece == system) return true;
    return false;
}

bool HoldsNamedValues(const CategoryPage& category) {
    if (category.units.empty()) return false;
    for (const auto& unit : category.units)
        if (unit->numeric) return false;
    return true;
}

// The place of a size on its scale, read from a name such as "EU 39 [men]"
// (39) or "UK F½ [ring]" (the letter F counted from A, plus a half, plus
// the n of "Z+n"), with the word before it naming the scale; nothing for
// names of another form ("diameter 14.1 mm [ring]", "US 6 1/2 [hat]").
struct ScalePlace {
    std::string scale;
    double place = 0.0;
};

std::optional<ScalePlace> PlaceOnScale(const std::string& names) {
    static const std::regex numbered(R"(^(\S+) (\d+(?:\.\d+)?) \[[^\]]+\]$)");
    static const std::regex lettered(R"(^(\S+) ([A-Z])(½)?(?:\+(\d+))? \[[^\]]+\]$)");
    const std::string name = Pieces(names).empty() ? std::string() : Pieces(names).front();
    std::smatch match;
    if (std::regex_match(name, match, numbered)) return ScalePlace{match[1], std::strtod(match[2].str().c_str(), nullptr)};
    if (std::regex_match(name, match, lettered)) {
        double place = match[2].str()[0] - 'A';
        if (match[3].matched) place += 0.5;
        if (match[4].matched) place += std::strtod(match[4].str().c_str(), nullptr);
        return ScalePlace{match[1], place};
    }
    return std::nullopt;
}

TEST_F(ShippedDatabaseTest, EverySizeHasAPartnerInEachSystemThatCoversIt) {
    // A size converts to the size of the To system with the same key. A
    // system covers a key that lies between its smallest and largest key of
    // the same scale; there it must hold that very key, or the answer is
    // "No conversion available." for a size that its chart does list.
    for (const auto& category : categories) {
        if (!HoldsNamedValues(*category)) continue;
        std::set<std::string> systems;
        for (const auto& unit : category->units)
            for (const std::string& system : Pieces(unit->systems)) systems.insert(system);
        for (const auto& unit : category->units) {
            const SizeKey key = SplitKey(unit->factor);
            if (!key.number) continue;
            for (const std::string& system : systems) {
                if (InSystem(*unit, system)) continue;
                double lowest = INFINITY;
                double highest = -INFINITY;
                bool partner = false;
                for (const auto& other : category->units) {
                    const SizeKey otherKey = SplitKey(other->factor);
                    if (!InSystem(*other, system) || otherKey.scale != key.scale || !otherKey.number) continue;
                    lowest = std::fmin(lowest, *otherKey.number);
                    highest = std::fmax(highest, *otherKey.number);
                    if (UpperCase(other->factor) == UpperCase(unit->factor)) partner = true;
                }
                if (*key.number < lowest || *key.number > highest) continue;
                EXPECT_TRUE(partner) << Where(*category, *unit) << ": no size of " << system << " has its key "
                                     << unit->factor;
            }
        }
    }
}

TEST_F(ShippedDatabaseTest, SizeScalesHaveNoGaps) {
    // Within one system the sizes of a scale run from the smallest to the
    // largest at the scale's step (half sizes, whole millimetres, half
    // letters), so no size of the chart between them is missing.
    for (const auto& category : categories) {
        if (!HoldsNamedValues(*category)) continue;
        std::map<std::string, std::set<double>> places;
        for (const auto& unit : category->units) {
            const std::optional<ScalePlace> place = PlaceOnScale(unit->names);
            if (!place) continue;
            for (const std::string& system : Pieces(unit->systems))
                places[system + " / " + place->scale].insert(place->place);
        }
        for (const auto& [scale, values] : places) {
            if (values.size() < 3) continue;
            double step = INFINITY;
            for (auto it = std::next(values.begin()); it != values.end(); ++it)
                step = std::fmin(step, *it - *std::prev(it));
            for (double expected = *values.begin(); expected < *values.rbegin() - step / 2; expected += step) {
                const auto next = values.lower_bound(expected + step / 2);
                EXPECT_LT(std::fabs(*next - (expected + step)), step / 100)
                    << category->name << " / " << scale << ": nothing between " << expected << " and " << *next;
                expected = *next - step;
            }
        }
    }
}

TEST_F(ShippedDatabaseTest, TheSizesOfTheUsualChartsAreThere) {
    // The ends of the ring scales and the whole EU shoe sizes that sellers'
    // charts list between half sizes.
    const struct {
        const char* category;
        const char* size;
    } sizes[] = {
        {"Ring sizes", "ISO 40 [ring]"},        {"Ring sizes", "ISO 76 [ring]"},
        {"Ring sizes", "France 40 [ring]"},     {"Ring sizes", "France 76 [ring]"},
        {"Ring sizes", "UK A [ring]"},          {"Ring sizes", "UK N [ring]"},
        {"Ring sizes", "UK Z [ring]"},          {"Shoe sizes (men)", "EU 39 [men]"},
        {"Shoe sizes (men)", "EU 41 [men]"},    {"Shoe sizes (men)", "EU 46 [men]"},
        {"Shoe sizes (men)", "EU 48 [men]"},    {"Shoe sizes (women)", "EU 39 [women]"},
        {"Shoe sizes (women)", "EU 41 [women]"},
        // Shirt collars in every whole centimetre of the usual charts.
        {"Clothing sizes", "EU collar 40"},     {"Clothing sizes", "EU collar 45"},
    };
    for (const auto& wanted : sizes) {
        const CategoryPage* found = nullptr;
        for (const auto& category : categories)
            if (category->name == wanted.category) found = category.get();
        ASSERT_NE(found, nullptr) << wanted.category;
        EXPECT_NE(found->FindUnit(wanted.size, false), nullptr) << wanted.category << ": no " << wanted.size;
    }
}

TEST_F(ShippedDatabaseTest, EverySizeDescriptionStatesAMeasureNearestItsKey) {
    // Shoe sizes are keyed by the foot length of their row, ring sizes by the
    // inside circumference of theirs; the length a description gives for the
    // size itself must lie nearer its own row than any other.
    const struct {
        const char* categoryStart;
        std::regex measure;
    } charts[] = {
        {"Shoe sizes (", std::regex(R"(foot about (\d+(?:\.\d+)?) mm)")},
        {"Ring sizes", std::regex(R"(circumference (?:about |of )?(\d+(?:\.\d+)?) mm)")},
    };
    int checked = 0;
    for (const auto& chart : charts) {
        for (const auto& category : categories) {
            if (category->name.rfind(chart.categoryStart, 0) != 0) continue;
            std::set<double> rows;
            for (const auto& unit : category->units)
                if (const SizeKey key = SplitKey(unit->factor); key.number) rows.insert(*key.number);
            for (const auto& unit : category->units) {
                std::smatch match;
                const SizeKey key = SplitKey(unit->factor);
                if (!std::regex_search(unit->description, match, chart.measure) || !key.number) {
                    ADD_FAILURE() << Where(*category, *unit) << ": the description states no measure to match '"
                                  << unit->factor << "'";
                    continue;
                }
                const double stated = std::strtod(match[1].str().c_str(), nullptr);
                double nearest = *rows.begin();
                for (double row : rows)
                    if (std::fabs(row - stated) < std::fabs(nearest - stated)) nearest = row;
                EXPECT_EQ(nearest, *key.number) << Where(*category, *unit) << ": states " << stated
                                                << " mm, nearest the row " << nearest << ", but its key is "
                                                << unit->factor;
                ++checked;
            }
        }
    }
    EXPECT_GT(checked, 0) << "no shoe or ring size found";
}

}  // namespace
}  // namespace kestu::test
