// The category-level lookups and the creation of units.
#include "database/category_page.h"

#include <string_view>

#include "database/text_operations.h"

namespace kestu {
namespace {

// True when one "|" piece of `list` equals `wanted`; with `skipSpaces` each
// piece loses its leading white space before the comparison.
bool ListHasPiece(std::string_view list, std::string_view wanted, bool skipSpaces) {
    std::size_t begin = 0;
    while (true) {
        std::size_t end = list.find('|', begin);
        std::string_view piece =
            list.substr(begin, end == std::string_view::npos ? std::string_view::npos : end - begin);
        if (skipSpaces) piece = SkipSpaces(piece);
        if (piece == wanted) return true;
        if (end == std::string_view::npos) return false;
        begin = end + 1;
    }
}

}  // namespace

Unit* CategoryPage::FindUnit(const std::string& wanted, bool withAbbreviations) const {
    std::optional<std::string> trimmed = TrimText(wanted);
    if (!trimmed) return nullptr;
    // A names text without "|" is its own single piece, so one piece-wise
    // comparison covers both the whole-text and the piece case.
    for (const auto& unit : units)
        if (ListHasPiece(unit->names, *trimmed, false)) return unit.get();
    if (!withAbbreviations) return nullptr;
    for (const auto& unit : units)
        if (!unit->abbreviations.empty() && ListHasPiece(unit->abbreviations, *trimmed, true))
            return unit.get();
    return nullptr;
}

Unit* CategoryPage::AddUnit() {
    units.push_back(std::make_unique<Unit>(this));
    return units.back().get();
}

}  // namespace kestu
