// The few options the desktop program reads before it opens a window.
#pragma once

#include <optional>
#include <ostream>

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
                                          std::ostream& err);

}  // namespace kestu
