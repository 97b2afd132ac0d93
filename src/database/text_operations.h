// Small text operations shared by the database and the conversion engine.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kestu {

// True for blank, tab, line feed, vertical tab, form feed and carriage return.
bool IsWhiteSpace(char c);

// Skips delimiters from `position`; at the end of the text returns false.
// Otherwise copies the run up to the next delimiter into `out`, sets
// `position` to the end of the run and `start` (when given) to its start.
bool NextWord(std::string_view text, std::string_view delimiters, std::string& out,
              std::size_t& position, std::size_t* start = nullptr);
// The text without leading and trailing white space; nothing when it is
// empty or all white space.
std::optional<std::string> TrimText(std::string_view text);
// The same stretch as TrimText, without copying it; empty when the text is
// empty or all white space.
std::string_view TrimView(std::string_view text);
// The text from its first character that is not white space.
std::string_view SkipSpaces(std::string_view text);
// Removes the stretch; false (and no change) when it runs past the end.
bool DeleteText(std::string& text, std::size_t position, std::size_t length);
// DeleteText, then inserts `with` at `position`; false when the deletion fails.
bool ReplaceText(std::string& text, std::size_t position, std::size_t length,
                 std::string_view with);

// Piece `index` of a "|"-separated list, as GetName splits it (an index
// past the end gives the last piece).
std::string ListPiece(std::string_view list, std::size_t index);
// True when one "|" piece of `list` equals `wanted`; with `skipSpaces` each
// piece loses its leading white space before the comparison.
bool ListHasPiece(std::string_view list, std::string_view wanted, bool skipSpaces);
// All pieces of a "|"-separated list: a final "|" gives no extra piece, two
// in a row give an empty one, and an empty list has no pieces.
std::vector<std::string> SplitList(std::string_view list);

// A field of a tab-separated line: backslashes, tabs, line feeds and
// carriage returns written as \\, \t, \n and \r, so that each record
// stays one line.
std::string TsvField(std::string_view text);

}  // namespace kestu
