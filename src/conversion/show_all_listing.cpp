// Building the Show All listing and the text of "convert.txt".
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "conversion/show_all_listing.h"

namespace kestu {

namespace {

// "name[abbreviations], factor" or "name(systems)" for the given name piece.
void AppendUnitLine(std::string& line, const Unit& unit, std::string_view name) {
    line.assign(name);
    if (unit.numeric == 0) {
        line += '(';
        line += unit.systems;
        line += ')';
        return;
    }
    if (!unit.abbreviations.empty()) {
        line += '[';
        line += unit.abbreviations;
        line += ']';
    }
    line += ", ";
    line += unit.factor;
}

}  // namespace

std::string ShowAllUnitLine(const Unit& unit, int nameIndex) {
    std::string line;
    AppendUnitLine(line, unit, unit.GetName(nameIndex, false));
    return line;
}

void ForEachShowAllLine(std::span<CategoryPage* const> tabs, std::string_view noticeLine,
                        const std::function<void(const ShowAllLine&)>& visit) {
    ShowAllLine line;
    auto emit = [&](std::string_view text, Unit* unit) {
        line.text.assign(text);
        line.unit = unit;
        visit(line);
    };
    emit(showAllTitle, nullptr);
    emit(noticeLine, nullptr);
    emit({}, nullptr);
    const std::string rule(showAllRuleWidth, '-');
    for (std::size_t i = 0; i < tabs.size(); ++i) {
        CategoryPage& category = *tabs[i];
        emit(category.description, nullptr);
        emit(rule, nullptr);
        for (const auto& unit : category.units) {
            unit->categoryIndex = static_cast<std::int32_t>(i);
            line.unit = unit.get();
            unit->ForEachName(false, [&](std::string_view name) {
                AppendUnitLine(line.text, *unit, name);
                visit(line);
            });
        }
        emit({}, nullptr);
    }
}

std::vector<ShowAllLine> BuildShowAllListing(std::span<CategoryPage* const> tabs,
                                             std::string_view noticeLine) {
    std::vector<ShowAllLine> lines;
    ForEachShowAllLine(tabs, noticeLine, [&lines](const ShowAllLine& line) { lines.push_back(line); });
    return lines;
}

std::string ConvertTextFile(const std::vector<ShowAllLine>& lines) {
    std::string text;
    for (const ShowAllLine& line : lines) {
        text += line.text;
        text += "\r\n";
    }
    return text;
}

}  // namespace kestu
