// Small helpers the tovix-cli commands share for what they print.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

#include "database/text_operations.h"  // TsvField

namespace kestu {

// Prints `text` on standard output with each "\r\n" of an answer turned into
// a plain line feed, and ends it with a line feed.
void PrintLines(std::string_view text);

// Writes out what standard output holds; false when that failed, the
// system's reason then kept for FinishOutput.
bool FlushOutput();
// Standard output checked once all is written, as GNU programs do: after a
// failed write (a full disk, a closed descriptor, a reader that went away
// with SIGPIPE ignored) prints "write error" with the system's reason and
// returns 3; otherwise `status`.
int FinishOutput(int status);

// Prints "tovix-cli: " and `message` on standard error, after whatever
// standard output holds so far; the one place the program writes there.
void WriteErrorLine(std::string_view message);
// WriteErrorLine, the message also kept for the JSON answer.
void PrintError(std::string_view message);


// A real as printf's "%.17g" shows it.
std::string ExactNumber(double value);

}  // namespace kestu
