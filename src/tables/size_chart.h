// Size charts of a category of named values: one row per size, one column per sizing system.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

#include "database/category_page.h"

namespace kestu {

// The sizes of one key (one row of the data's chart: a foot length, a
// circumference), with the units of each column that carry it.
struct SizeChartRow {
    std::string key;
    // The group the row belongs to (Men, Women) when the category has
    // several; empty otherwise.
    std::string group;
    // Per column, the units with this key, in the category's order.
    std::vector<std::vector<const Unit*>> cells;
};

struct SizeChart {
    // The sizing systems, in the order the category first names them: the
    // first System/Group of each size. The ones named only after it gather
    // sizes across systems (Men, Women; the data is written so) and are no
    // column.
    std::vector<std::string> columns;
    // Whether rows carry a group (the category has two groups or more).
    bool grouped = false;
    // By group, in the order the groups are first named, then by key: keys
    // compare by their leading text and then by the number in them, so
    // "M245" comes before "M1000".
    std::vector<SizeChartRow> rows;
};

// The chart of the category's named values; empty (no rows) for a category
// of numeric units.
SizeChart BuildSizeChart(const CategoryPage& category);

// The row holding `unit`, or -1.
int ChartRowOf(const SizeChart& chart, const Unit& unit);

// The chart as rows of cells, the headings first ("Group" first when the
// rows are grouped): each cell the sizes' names without the first word
// that every name of its column shares ("UK 7 [men]" under "UK" reads
// "7"), two sizes of one row joined by " / ".
std::vector<std::vector<std::string>> ChartCells(const SizeChart& chart, const std::string& groupHeading = "Group");

}  // namespace kestu
