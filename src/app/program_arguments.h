// The few options the desktop program reads before it opens a window.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <iostream>
#include <optional>
#include <ostream>
#include <string>

namespace kestu {

// The exit status of a command line the program does not understand.
inline constexpr int usageStatus = 2;

// "--help" (or "-h") prints how to start the program and "--version" (or
// "-V") the product and version lines, both on `out`. Either way the program
// then ends with the status returned, before any window is created. An
// option that neither the program nor Qt knows (or a value missing after
// one) is printed on `err` with the usage line, and the program ends with
// usageStatus, still before anything needs a display. Nothing is returned
// for arguments that are all known: the program starts as usual and Qt
// takes its own options.
std::optional<int> HandleProgramArguments(int argc, const char* const argv[], std::ostream& out,
                                          std::ostream& err = std::cerr);

// What the program is asked to show once its window is up.
struct StartRequest {
    // "--convert QUESTION": the window on the question's category, units and
    // quantity, as when the question is chosen in the search field.
    std::optional<std::string> convert;
    // "--copy" with --convert: the first answer copied, as the Copy button does.
    bool copy = false;
    // "--search TEXT": the search field holding the text.
    std::optional<std::string> search;
};

// The request of the arguments; "--convert=QUESTION" and "--search=TEXT"
// are read too. The last of repeated options wins.
StartRequest ReadStartRequest(int argc, const char* const argv[]);

}  // namespace kestu
