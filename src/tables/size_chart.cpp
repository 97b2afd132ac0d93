// Builds size charts from the named values of a category.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tables/size_chart.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <map>
#include <optional>
#include <set>
#include <tuple>

#include "database/text_operations.h"

namespace kestu {
namespace {

// A key as its leading text, the number after it, and the whole.
std::tuple<std::string, double, std::string> KeyOrder(const std::string& key) {
    std::size_t digit = 0;
    while (digit < key.size() && !std::isdigit(static_cast<unsigned char>(key[digit]))) ++digit;
    const double number = digit < key.size() ? std::strtod(key.c_str() + digit, nullptr) : 0.0;
    return {key.substr(0, digit), number, key};
}

std::string ShownName(const Unit& unit) { return TrimText(unit.GetName(0, true)).value_or(unit.GetName(0, false)); }

// The first word that every size of column `c` starts its name with
// ("UK" in "UK 7", "Japan" in "Japan 25"), followed by the blank; empty
// when they do not share one. The heading says it once for the column.
std::string SharedPrefix(const SizeChart& chart, std::size_t c) {
    std::optional<std::string> prefix;
    for (const SizeChartRow& row : chart.rows) {
        for (const Unit* unit : row.cells[c]) {
            const std::string name = ShownName(*unit);
            const std::size_t blank = name.find(' ');
            if (blank == std::string::npos) return {};
            const std::string first = name.substr(0, blank + 1);
            if (prefix && *prefix != first) return {};
            prefix = first;
        }
    }
    return prefix.value_or(std::string());
}

}  // namespace

SizeChart BuildSizeChart(const CategoryPage& category) {
    SizeChart chart;
    // A unit's first System/Group is its sizing system (UK, EU); the ones
    // after it gather sizes across systems (Men, Women) and make no column.
    std::vector<std::string> systems;
    std::vector<std::string> groups;
    std::set<std::string> leading;
    std::map<std::string, std::set<const Unit*>> members;
    for (const auto& unit : category.units) {
        if (unit->numeric != 0) continue;
        const std::vector<std::string> pieces = SplitList(unit->systems);
        for (std::size_t p = 0; p < pieces.size(); ++p) {
            if (!members.count(pieces[p])) systems.push_back(pieces[p]);
            members[pieces[p]].insert(unit.get());
            if (p == 0) leading.insert(pieces[p]);
        }
    }
    for (const std::string& system : systems) {
        if (leading.count(system))
            chart.columns.push_back(system);
        else
            groups.push_back(system);
    }
    chart.grouped = groups.size() > 1;
    const auto groupOf = [&](const Unit* unit) -> std::string {
        if (!chart.grouped) return {};
        for (const std::string& group : groups)
            if (members[group].count(unit)) return group;
        return {};
    };
    // Rows by group and key; the cells fill in the category's order.
    std::map<std::pair<std::string, std::string>, std::size_t> rowOf;
    for (const auto& unit : category.units) {
        if (unit->numeric != 0) continue;
        const std::pair<std::string, std::string> id{groupOf(unit.get()), unit->factor};
        auto found = rowOf.find(id);
        if (found == rowOf.end()) {
            found = rowOf.emplace(id, chart.rows.size()).first;
            chart.rows.push_back({unit->factor, id.first, std::vector<std::vector<const Unit*>>(chart.columns.size())});
        }
        for (std::size_t c = 0; c < chart.columns.size(); ++c)
            if (members[chart.columns[c]].count(unit.get())) chart.rows[found->second].cells[c].push_back(unit.get());
    }
    const auto groupRank = [&](const std::string& group) {
        return static_cast<std::size_t>(std::find(groups.begin(), groups.end(), group) - groups.begin());
    };
    std::stable_sort(chart.rows.begin(), chart.rows.end(), [&](const SizeChartRow& a, const SizeChartRow& b) {
        if (a.group != b.group) return groupRank(a.group) < groupRank(b.group);
        return KeyOrder(a.key) < KeyOrder(b.key);
    });
    return chart;
}

int ChartRowOf(const SizeChart& chart, const Unit& unit) {
    for (std::size_t r = 0; r < chart.rows.size(); ++r)
        for (const auto& cell : chart.rows[r].cells)
            if (std::find(cell.begin(), cell.end(), &unit) != cell.end()) return static_cast<int>(r);
    return -1;
}

std::vector<std::vector<std::string>> ChartCells(const SizeChart& chart, const std::string& groupHeading) {
    std::vector<std::vector<std::string>> cells;
    std::vector<std::string> heading;
    if (chart.grouped) heading.push_back(groupHeading);
    heading.insert(heading.end(), chart.columns.begin(), chart.columns.end());
    cells.push_back(std::move(heading));
    std::vector<std::string> prefixes;
    for (std::size_t c = 0; c < chart.columns.size(); ++c) prefixes.push_back(SharedPrefix(chart, c));
    for (const SizeChartRow& row : chart.rows) {
        std::vector<std::string> line;
        if (chart.grouped) line.push_back(row.group);
        for (std::size_t c = 0; c < chart.columns.size(); ++c) {
            std::string text;
            for (const Unit* unit : row.cells[c]) {
                if (!text.empty()) text += " / ";
                text += ShownName(*unit).substr(prefixes[c].size());
            }
            line.push_back(std::move(text));
        }
        cells.push_back(std::move(line));
    }
    return cells;
}

}  // namespace kestu
