// Conversions between the program's UTF-8 texts, Windows-1252 bytes and UTF-16.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "database/windows1252.h"

#include <array>
#include <cstdint>
#include <cstring>

namespace kestu {
namespace {

// Characters of the bytes 0x80 to 0x9F; the other bytes equal their code
// point. The undefined bytes map to the control character of their number.
constexpr std::array<char32_t, 32> highControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

constexpr char32_t replacement = 0xFFFD;

void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (c >> 18)));
        out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

// Decodes the character at `position` and moves past it. A malformed
// sequence (overlong, surrogate, past U+10FFFF, cut short) gives nothing and
// moves one byte on.
std::optional<char32_t> DecodeUtf8(std::string_view text, std::size_t& position) {
    auto lead = static_cast<unsigned char>(text[position]);
    ++position;
    if (lead < 0x80) return lead;
    std::size_t extra = 0;
    char32_t c = 0;
    char32_t least = 0;
    if ((lead & 0xE0) == 0xC0) {
        extra = 1;
        c = lead & 0x1Fu;
        least = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2;
        c = lead & 0x0Fu;
        least = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3;
        c = lead & 0x07u;
        least = 0x10000;
    } else {
        return std::nullopt;
    }
    if (text.size() - position < extra) return std::nullopt;
    for (std::size_t i = 0; i < extra; ++i) {
        auto next = static_cast<unsigned char>(text[position + i]);
        if ((next & 0xC0) != 0x80) return std::nullopt;
        c = (c << 6) | (next & 0x3Fu);
    }
    if (c < least || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return std::nullopt;
    position += extra;
    return c;
}

std::optional<unsigned char> Windows1252Byte(char32_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<unsigned char>(c);
    for (std::size_t i = 0; i < highControls.size(); ++i)
        if (highControls[i] == c) return static_cast<unsigned char>(0x80 + i);
    return std::nullopt;
}

// The capital of a character that is a small letter of Windows-1252.
char32_t UpperCharacter(char32_t c) {
    if (c >= U'a' && c <= U'z') return c - 0x20;
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 0x20;
    switch (c) {
        case 0x0161: return 0x0160;  // s caron
        case 0x0153: return 0x0152;  // oe
        case 0x017E: return 0x017D;  // z caron
        case 0x00FF: return 0x0178;  // y diaeresis
        default: return c;
    }
}

// The UTF-8 form of each byte from 0x80 up, made once at compile time.
struct Utf8Sequence {
    std::array<char, 3> bytes{};
    std::size_t length = 0;
};

constexpr std::array<Utf8Sequence, 128> MakeHighUtf8() {
    std::array<Utf8Sequence, 128> table{};
    for (std::size_t i = 0; i < table.size(); ++i) {
        const char32_t c = i < highControls.size() ? highControls[i] : static_cast<char32_t>(0x80 + i);
        Utf8Sequence& sequence = table[i];
        if (c < 0x800) {
            sequence.bytes[0] = static_cast<char>(0xC0 | (c >> 6));
            sequence.bytes[1] = static_cast<char>(0x80 | (c & 0x3F));
            sequence.length = 2;
        } else {
            sequence.bytes[0] = static_cast<char>(0xE0 | (c >> 12));
            sequence.bytes[1] = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            sequence.bytes[2] = static_cast<char>(0x80 | (c & 0x3F));
            sequence.length = 3;
        }
    }
    return table;
}

constexpr std::array<Utf8Sequence, 128> highUtf8 = MakeHighUtf8();

// The position of the first byte from 0x80 up, or the size of the text.
std::size_t FirstHighByte(std::string_view bytes, std::size_t position) {
    constexpr std::uint64_t highBits = 0x8080808080808080u;
    while (bytes.size() - position >= sizeof(std::uint64_t)) {
        std::uint64_t word = 0;
        std::memcpy(&word, bytes.data() + position, sizeof word);
        if ((word & highBits) != 0) break;
        position += sizeof word;
    }
    while (position < bytes.size() && static_cast<unsigned char>(bytes[position]) < 0x80)
        ++position;
    return position;
}

}  // namespace

std::string Windows1252ToUtf8(std::string_view bytes) {
    // Texts of plain ASCII, nearly all of a database, are copied whole; a
    // byte at a time made this the larger part of loading the database.
    const std::size_t first = FirstHighByte(bytes, 0);
    if (first == bytes.size()) return std::string(bytes);
    std::size_t length = bytes.size();
    for (std::size_t i = first; i < bytes.size(); ++i) {
        const auto byte = static_cast<unsigned char>(bytes[i]);
        if (byte >= 0x80) length += highUtf8[byte - 0x80u].length - 1u;
    }
    std::string out(length, '\0');
    std::memcpy(out.data(), bytes.data(), first);
    char* next = out.data() + first;
    for (std::size_t i = first; i < bytes.size(); ++i) {
        const auto byte = static_cast<unsigned char>(bytes[i]);
        if (byte < 0x80) {
            *next++ = static_cast<char>(byte);
            continue;
        }
        const Utf8Sequence& sequence = highUtf8[byte - 0x80u];
        for (std::size_t k = 0; k < sequence.length; ++k) *next++ = sequence.bytes[k];
    }
    return out;
}

std::optional<std::string> Utf8ToWindows1252(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    std::size_t position = 0;
    while (position < text.size()) {
        std::optional<char32_t> c = DecodeUtf8(text, position);
        if (!c) return std::nullopt;
        std::optional<unsigned char> byte = Windows1252Byte(*c);
        if (!byte) return std::nullopt;
        out.push_back(static_cast<char>(*byte));
    }
    return out;
}

std::u16string Utf8ToUtf16(std::string_view text) {
    std::u16string out;
    out.reserve(text.size());
    std::size_t position = 0;
    while (position < text.size()) {
        char32_t c = DecodeUtf8(text, position).value_or(replacement);
        if (c >= 0x10000) {
            c -= 0x10000;
            out.push_back(static_cast<char16_t>(0xD800 + (c >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 + (c & 0x3FF)));
        } else {
            out.push_back(static_cast<char16_t>(c));
        }
    }
    return out;
}

std::string Utf16ToUtf8(std::u16string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t c = text[i];
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
            text[i + 1] <= 0xDFFF) {
            c = 0x10000 + ((c - 0xD800) << 10) + (text[i + 1] - 0xDC00u);
            ++i;
        } else if (c >= 0xD800 && c <= 0xDFFF) {
            c = replacement;
        }
        AppendUtf8(out, c);
    }
    return out;
}

std::size_t CharacterCount(std::string_view text) {
    std::size_t count = 0;
    std::size_t position = 0;
    while (position < text.size()) {
        DecodeUtf8(text, position);
        ++count;
    }
    return count;
}

std::string UpperCase(std::string_view text) {
    // Plain ASCII, most texts compared, needs no decoding.
    if (FirstHighByte(text, 0) == text.size()) {
        std::string out(text);
        for (char& c : out)
            if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
        return out;
    }
    std::string out;
    out.reserve(text.size());
    std::size_t position = 0;
    while (position < text.size()) {
        std::size_t start = position;
        std::optional<char32_t> c = DecodeUtf8(text, position);
        // Bytes that are not UTF-8 are kept as they are rather than replaced,
        // so that comparing upper-cased texts never merges different texts.
        if (!c) out.append(text.substr(start, position - start));
        else AppendUtf8(out, UpperCharacter(*c));
    }
    return out;
}

}  // namespace kestu
