// The program's string table: message texts, labels and status prompts by number.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace kestu {

// The text of string `id`, or an empty text when the table has no such string.
// For a text with a count it is the English source, "%n" and all.
const std::string& StringText(int id);

// The text with a count `id` in the form its language gives `count` ("1
// currency rate", "2 currency rates"), every "%n" replaced by the count;
// empty when the table has no such string.
std::string CountedText(int id, int count);

// The form of a text with a count for `count`, "%n" left in; an empty answer
// keeps the English forms.
using CountedTranslation = std::function<std::string(const std::string& english, int count)>;

// Replaces every text of the table with what `translate` gives for its
// English source; an empty answer keeps the English. The texts with a count
// are asked of `translateCounted` each time they are shown, since their form
// depends on the number. The desktop program calls this once before it shows
// anything, so that its messages, prompts and labels come out in the user's
// language; the command line never does and stays English for the scripts
// that read it. Calling it again starts from the English texts, and
// ResetStringTable puts them back.
void TranslateStringTable(const std::function<std::string(const std::string& english)>& translate,
                          CountedTranslation translateCounted = {});
void ResetStringTable();

// `text` with every "%1" replaced by `argument`.
std::string FillArgument(const std::string& text, const std::string& argument);
// `text` with its first `marker` ("%2") replaced by `value`.
std::string FillFirst(std::string text, std::string_view marker, const std::string& value);

}  // namespace kestu
