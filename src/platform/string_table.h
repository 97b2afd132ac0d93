// The program's string table: message texts, labels and status prompts by number.
#pragma once

#include <string>

namespace kestu {

// The text of string `id`, or an empty text when the table has no such string.
const std::string& StringText(int id);

// `text` with every "%1" replaced by `argument`.
std::string FillArgument(const std::string& text, const std::string& argument);

}  // namespace kestu
