// The few options the desktop program reads before it opens a window.
#pragma once

#include <optional>
#include <ostream>

namespace kestu {

// "--help" (or "-h") prints how to start the program and "--version" (or
// "-V") the product and version line, both on `out`. Either way the program
// then ends with the status returned, before any window is created; nothing
// is returned for any other arguments, and the program starts as usual.
std::optional<int> HandleProgramArguments(int argc, const char* const argv[], std::ostream& out);

}  // namespace kestu
