// Conversions between the program's UTF-8 texts, Windows-1252 bytes and UTF-16.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace kestu {

// The UTF-8 text of Windows-1252 bytes. Every byte has a character: the five
// bytes the code page leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) stand
// for the control characters of the same number, so any byte string comes
// back unchanged through Utf8ToWindows1252.
std::string Windows1252ToUtf8(std::string_view bytes);

// The Windows-1252 bytes of a UTF-8 text, or nothing when a character of the
// text has no byte in the code page (or the text is not valid UTF-8).
std::optional<std::string> Utf8ToWindows1252(std::string_view text);

// UTF-16 and UTF-8. Invalid input (a stray surrogate, a broken UTF-8
// sequence) becomes U+FFFD, so the conversions never fail.
std::u16string Utf8ToUtf16(std::string_view text);
std::string Utf16ToUtf8(std::u16string_view text);

// The number of characters of a UTF-8 text: the unit the 255-character
// limits of names and abbreviations count in.
std::size_t CharacterCount(std::string_view text);

// The text upper-cased as the Windows ANSI upper-casing does it: ASCII and
// every letter of Windows-1252 that has a capital in the code page. Other
// characters are left as they are.
std::string UpperCase(std::string_view text);

}  // namespace kestu
