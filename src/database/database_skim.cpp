// Finds which categories of a database image hold two unit names, without building the categories.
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
    // The trimmed name in Windows-1252 bytes, when every character has one.
    std::optional<std::string> stored;
    bool byName = false;
    bool byAbbreviation = false;
};

// False only when the stored text cannot hold `w`'s name as a piece: an
// 8-bit text stores each character as its Windows-1252 byte, so a name
// whose bytes are no substring of the raw text is in no piece of it either
// (and a name without such bytes is in no 8-bit text at all). Most texts of
// the file are ruled out so, without being decoded and split.
bool MayHold(std::string_view raw, bool wide, const Wanted& w) {
    return wide || (w.stored && raw.find(*w.stored) != std::string_view::npos);
}

// The stored text as UTF-8: an ASCII 8-bit text is its own UTF-8 and is
// used in place; any other is decoded into `buffer`.
std::string_view Utf8Of(std::string_view raw, bool wide, std::string& buffer) {
    if (!wide && IsAscii(raw)) return raw;
    buffer = wide ? WideBytesToUtf8(raw) : Windows1252ToUtf8(raw);
    return buffer;
}

}  // namespace

std::optional<std::vector<SkimmedCategory>> SkimDatabase(std::span<const std::uint8_t> bytes,
                                                         std::string_view first,
                                                         std::string_view second) {
    Wanted wanted[2] = {{TrimText(first)}, {TrimText(second)}};
    for (Wanted& w : wanted)
        if (w.trimmed) w.stored = Utf8ToWindows1252(*w.trimmed);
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

                bool namesChecked = false;
                std::string_view names;
                for (Wanted& w : wanted) {
                    if (!w.trimmed || w.byName || !MayHold(rawNames, namesWide, w)) continue;
                    if (!namesChecked) names = Utf8Of(rawNames, namesWide, buffer);
                    namesChecked = true;
                    if (ListHasPiece(names, *w.trimmed, false)) w.byName = true;
                }
                if (rawAbbreviations.empty()) continue;
                bool abbreviationsChecked = false;
                std::string_view abbreviations;
                for (Wanted& w : wanted) {
                    if (!w.trimmed || w.byAbbreviation || !MayHold(rawAbbreviations, abbreviationsWide, w)) continue;
                    if (!abbreviationsChecked) abbreviations = Utf8Of(rawAbbreviations, abbreviationsWide, buffer);
                    abbreviationsChecked = true;
                    if (ListHasPiece(abbreviations, *w.trimmed, true)) w.byAbbreviation = true;
                }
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
