// The name lookups of one unit.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "database/unit.h"

#include <algorithm>

#include "database/archive.h"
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

// The field order below is also walked by the skim of a database image
// (database_skim.cpp), which reads the names and abbreviations without
// building units: change the two together; the tests
// DatabaseSkim.FindsTheCategoriesFindUnitFinds and
// DatabaseSkim.RefusesExactlyTheImagesTheReaderRefuses hold them to each other.
void Unit::SerializeUnit(ArchiveReader& archive) {
    description = archive.ReadString();
    systems = archive.ReadString();
    abbreviations = archive.ReadString();
    subunits = archive.ReadString();
    superunits = archive.ReadString();
    factor = archive.ReadString();
    isBase = archive.ReadByte();
    useExpressions = archive.ReadByte();
    toExpression = archive.ReadString();
    fromExpression = archive.ReadString();
    numeric = archive.ReadByte();
    infrequentPrefix = archive.ReadByte();
}

void Unit::SerializeUnit(ArchiveWriter& archive) const {
    // Flags keep only their low byte in the file.
    auto low8 = [](std::int32_t value) { return static_cast<std::uint8_t>(value & 0xFF); };
    archive.WriteString(description);
    archive.WriteString(systems);
    archive.WriteString(abbreviations);
    archive.WriteString(subunits);
    archive.WriteString(superunits);
    archive.WriteString(factor);
    archive.WriteByte(low8(isBase));
    archive.WriteByte(low8(useExpressions));
    archive.WriteString(toExpression);
    archive.WriteString(fromExpression);
    archive.WriteByte(low8(numeric));
    archive.WriteByte(low8(infrequentPrefix));
}

}  // namespace kestu
