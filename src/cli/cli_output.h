// Small helpers the tovix-cli commands share for what they print.
#pragma once

#include <string>
#include <string_view>

#include "database/text_operations.h"  // TsvField

namespace kestu {

// Prints `text` on standard output with each "\r\n" of an answer turned into
// a plain line feed, and ends it with a line feed.
void PrintLines(std::string_view text);

// Prints "tovix-cli: " and `message` on standard error.
void PrintError(std::string_view message);


// A real as printf's "%.17g" shows it.
std::string ExactNumber(double value);

}  // namespace kestu
