// Building the Show All listing and the text of "convert.txt".
#include "conversion/show_all_listing.h"

namespace kestu {

std::string ShowAllUnitLine(const Unit& unit, int nameIndex) {
    std::string line = unit.GetName(nameIndex, false);
    if (unit.numeric == 0) {
        line += '(';
        line += unit.systems;
        line += ')';
        return line;
    }
    const std::string abbreviations = unit.GetAbbreviations();
    if (!abbreviations.empty()) {
        line += '[';
        line += abbreviations;
        line += ']';
    }
    line += ", ";
    line += unit.factor;
    return line;
}

std::vector<ShowAllLine> BuildShowAllListing(std::span<CategoryPage* const> tabs,
                                             std::string_view noticeLine) {
    std::vector<ShowAllLine> lines;
    lines.push_back({std::string(showAllTitle), nullptr});
    lines.push_back({std::string(noticeLine), nullptr});
    lines.push_back({std::string(), nullptr});
    for (std::size_t i = 0; i < tabs.size(); ++i) {
        CategoryPage& category = *tabs[i];
        lines.push_back({category.description, nullptr});
        lines.push_back({std::string(showAllRuleWidth, '-'), nullptr});
        for (const auto& unit : category.units) {
            const int names = unit->GetNameCount();
            for (int k = 0; k < names; ++k) {
                unit->categoryIndex = static_cast<std::int32_t>(i);
                lines.push_back({ShowAllUnitLine(*unit, k), unit.get()});
            }
        }
        lines.push_back({std::string(), nullptr});
    }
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
