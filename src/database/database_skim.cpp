// Finds which categories of a database image hold two unit names, without building the categories.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "database/database_skim.h"

#include <cstring>

#include "database/archive.h"
#include "database/text_operations.h"
#include "database/windows1252.h"

namespace kestu {
namespace {

// Eight bytes at a time: the walk checks every name and abbreviation text
// of the file, and byte by byte this was its largest cost.
bool IsAscii(std::string_view bytes) {
    constexpr std::uint64_t highBits = 0x8080808080808080ULL;
    std::size_t at = 0;
    for (; at + 8 <= bytes.size(); at += 8) {
        std::uint64_t word = 0;
        std::memcpy(&word, bytes.data() + at, 8);
        if ((word & highBits) != 0) return false;
    }
    for (; at < bytes.size(); ++at)
        if (static_cast<unsigned char>(bytes[at]) >= 0x80) return false;
    return true;
}

// A name being looked for and what the current category shows of it.
struct Wanted {
    std::optional<std::string> trimmed;
    // The trimmed name in Windows-1252 bytes, empty when a character has
    // none (such a name is in no 8-bit text).
    std::string storedBytes;
    // The trimmed name as the UTF-16LE bytes of a wide text.
    std::string storedWide;
    bool byName = false;
    bool byAbbreviation = false;
};

// Whether `name` occurs in `text`, at an even offset when `step` is 2 (the
// code units of a wide text). Written out because the walk asks it of
// nearly every text of the file: memchr finds the candidates for the first
// byte, and one comparison checks each.
bool Occurs(std::string_view text, std::string_view name, std::size_t step) {
    const std::size_t length = name.size();
    if (length == 0) return true;
    if (length > text.size()) return false;
    const char* at = text.data();
    const char* const last = text.data() + (text.size() - length);
    while (at <= last) {
        const auto* found = static_cast<const char*>(std::memchr(at, name.front(), static_cast<std::size_t>(last - at) + 1));
        if (found == nullptr) return false;
        if ((static_cast<std::size_t>(found - text.data()) % step) == 0 &&
            std::memcmp(found + 1, name.data() + 1, length - 1) == 0)
            return true;
        at = found + 1;
    }
    return false;
}

// Which of two names, as raw bytes, an 8-bit list holds as a piece: bit 0
// for `a`, bit 1 for `b`; an empty name is not looked for. The pieces are
// ListHasPiece's, leading blanks skipped when `skipSpaces` is set, on the
// raw bytes. Written out in one loop: the walk asks it of nearly every
// names and abbreviations text of the file.
unsigned RawPieces(std::string_view raw, bool skipSpaces, std::string_view a, std::string_view b) {
    unsigned found = 0;
    const char* p = raw.data();
    const char* const end = p + raw.size();
    for (;;) {
        const auto* bar = static_cast<const char*>(std::memchr(p, '|', static_cast<std::size_t>(end - p)));
        const char* const pieceEnd = bar == nullptr ? end : bar;
        if (skipSpaces)
            while (p < pieceEnd && IsWhiteSpace(*p)) ++p;
        const auto length = static_cast<std::size_t>(pieceEnd - p);
        if (length != 0) {
            if (length == a.size() && std::memcmp(p, a.data(), length) == 0) found |= 1U;
            if (length == b.size() && std::memcmp(p, b.data(), length) == 0) found |= 2U;
        }
        if (bar == nullptr) return found;
        p = bar + 1;
    }
}

// The stored text as UTF-8: an ASCII 8-bit text is its own UTF-8 and is
// used in place; any other is decoded into `buffer`.
std::string_view Utf8Of(std::string_view raw, bool wide, std::string& buffer) {
    if (!wide && IsAscii(raw)) return raw;
    buffer = wide ? WideBytesToUtf8(raw) : Windows1252ToUtf8(raw);
    return buffer;
}

// Sets `flag` of each wanted name that a stored list holds as a piece.
// Most lists of the file hold neither name, and are ruled out without being
// decoded: an 8-bit text stores each character as its Windows-1252 byte, so
// a piece that holds a name has exactly the name's Windows-1252 bytes (and
// a name without such bytes is in no 8-bit text at all); a wide text holds
// the name's UTF-16LE code units somewhere. Both names are looked for in one
// pass over the pieces.
void MarkPieces(std::string_view raw, bool wide, bool skipSpaces, Wanted (&wanted)[2], bool Wanted::*flag,
                std::string& buffer) {
    const bool open[2] = {wanted[0].trimmed && !(wanted[0].*flag), wanted[1].trimmed && !(wanted[1].*flag)};
    if (!open[0] && !open[1]) return;
    unsigned may = 0;
    if (wide) {
        for (unsigned i = 0; i < 2; ++i)
            if (open[i] && Occurs(raw, wanted[i].storedWide, 2)) may |= 1U << i;
    } else {
        const std::string_view a = open[0] ? wanted[0].storedBytes : std::string_view();
        const std::string_view b = open[1] ? wanted[1].storedBytes : std::string_view();
        if (a.empty() && b.empty()) return;
        may = RawPieces(raw, skipSpaces, a, b);
    }
    if (may == 0) return;
    const std::string_view text = Utf8Of(raw, wide, buffer);
    for (unsigned i = 0; i < 2; ++i)
        if ((may >> i & 1U) != 0 && ListHasPiece(text, *wanted[i].trimmed, skipSpaces)) wanted[i].*flag = true;
}

}  // namespace

std::optional<std::vector<SkimmedCategory>> SkimDatabase(std::span<const std::uint8_t> bytes,
                                                         std::string_view first,
                                                         std::string_view second) {
    Wanted wanted[2];
    wanted[0].trimmed = TrimText(first);
    wanted[1].trimmed = TrimText(second);
    for (Wanted& w : wanted) {
        if (!w.trimmed) continue;
        w.storedBytes = Utf8ToWindows1252(*w.trimmed).value_or(std::string());
        for (const char16_t unit : Utf8ToUtf16(*w.trimmed)) {
            w.storedWide += static_cast<char>(unit & 0xFF);
            w.storedWide += static_cast<char>(unit >> 8);
        }
    }
    std::vector<SkimmedCategory> found;
    std::string buffer;
    bool wide = false;
    try {
        ArchiveReader archive(bytes);
        const std::uint16_t count = archive.ReadWord();
        for (std::uint16_t i = 0; i < count; ++i) {
            const std::string_view rawName = archive.ReadRawString(wide);
            const bool nameWide = wide;
            const std::size_t bodyOffset = archive.Position();
            archive.ReadRawString(wide);  // description
            archive.ReadRawString(wide);  // icon file
            archive.ReadWord();           // icon index
            archive.ReadByte();           // systems related
            for (Wanted& w : wanted) w.byName = w.byAbbreviation = false;
            const std::uint16_t units = archive.ReadWord();
            for (std::uint16_t u = 0; u < units; ++u) {
                // The fields of a unit record in the order Unit::SerializeUnit
                // reads and writes them; the two change together, and the tests
                // DatabaseSkim.FindsTheCategoriesFindUnitFinds and
                // DatabaseSkim.RefusesExactlyTheImagesTheReaderRefuses hold
                // them to each other.
                const std::string_view rawNames = archive.ReadRawString(wide);
                const bool namesWide = wide;
                archive.ReadRawString(wide);  // description
                archive.ReadRawString(wide);  // systems
                const std::string_view rawAbbreviations = archive.ReadRawString(wide);
                const bool abbreviationsWide = wide;
                archive.ReadRawString(wide);  // subunits
                archive.ReadRawString(wide);  // superunits
                archive.ReadRawString(wide);  // factor
                archive.ReadByte();  // base
                archive.ReadByte();  // use expressions
                archive.ReadRawString(wide);  // to expression
                archive.ReadRawString(wide);  // from expression
                archive.ReadByte();  // numeric
                archive.ReadByte();  // infrequent prefix

                MarkPieces(rawNames, namesWide, false, wanted, &Wanted::byName, buffer);
                if (!rawAbbreviations.empty())
                    MarkPieces(rawAbbreviations, abbreviationsWide, true, wanted, &Wanted::byAbbreviation, buffer);
            }
            const bool hasFirst = wanted[0].byName || wanted[0].byAbbreviation;
            const bool hasSecond = wanted[1].byName || wanted[1].byAbbreviation;
            if (!hasFirst && !hasSecond) continue;
            SkimmedCategory category;
            category.name = std::string(Utf8Of(rawName, nameWide, buffer));
            category.bodyOffset = bodyOffset;
            category.hasFirst = hasFirst;
            category.hasSecond = hasSecond;
            found.push_back(std::move(category));
        }
    } catch (const ArchiveError&) {
        return std::nullopt;
    }
    return found;
}

std::unique_ptr<CategoryPage> ReadSkimmedCategory(std::span<const std::uint8_t> bytes,
                                                  const SkimmedCategory& skimmed,
                                                  std::int32_t unitState) {
    if (skimmed.bodyOffset > bytes.size()) throw ArchiveError("a category record lies past the end");
    ArchiveReader archive(bytes.subspan(skimmed.bodyOffset));
    CategoryReading reading;
    reading.newUnitState = unitState;
    auto category = std::make_unique<CategoryPage>();
    category->name = skimmed.name;
    category->SerializeCategory(archive, reading);
    return category;
}

}  // namespace kestu
