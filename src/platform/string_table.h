// The program's string table: message texts, labels and status prompts by number.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <string>

namespace kestu {

// The text of string `id`, or an empty text when the table has no such string.
const std::string& StringText(int id);

// Replaces every text of the table with what `translate` gives for its
// English source; an empty answer keeps the English. The desktop program calls
// this once before it shows anything, so that its messages, prompts and
// labels come out in the user's language; the command line never does and
// stays English for the scripts that read it. Calling it again starts from the
// English texts, and ResetStringTable puts them back.
void TranslateStringTable(const std::function<std::string(const std::string& english)>& translate);
void ResetStringTable();

// `text` with every "%1" replaced by `argument`.
std::string FillArgument(const std::string& text, const std::string& argument);

}  // namespace kestu
