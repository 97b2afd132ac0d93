// The name lookups of one unit.
#include "database/unit.h"

#include <algorithm>

#include "database/text_operations.h"

namespace kestu {

std::string Unit::GetName(int index, bool cut) const {
    bool hasBar = names.find('|') != std::string::npos;
    bool hasBracket = names.find('[') != std::string::npos;
    if (!hasBar && (!cut || !hasBracket)) return names;
    std::string piece = ListPiece(names, index < 0 ? 0 : static_cast<std::size_t>(index));
    if (cut) {
        std::size_t bracket = piece.find('[');
        if (bracket != std::string::npos) piece.erase(bracket);
    }
    return piece;
}

int Unit::GetNameCount() const {
    return static_cast<int>(std::count(names.begin(), names.end(), '|')) + 1;
}

}  // namespace kestu
