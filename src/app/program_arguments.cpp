// Prints the help and version texts of the desktop program.
#include "app/program_arguments.h"

#include <string_view>

#include "kestu_version.h"

namespace kestu {

std::optional<int> HandleProgramArguments(int argc, const char* const argv[], std::ostream& out) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i] != nullptr ? argv[i] : "";
        if (argument == "--help" || argument == "-h") {
            out << "Usage: tovix [--help | --version]\n"
                   "Starts the desktop program of " << version::productName
                << ", a converter between units of measure.\n"
                   "For conversions in scripts use tovix-cli; see tovix(1) and tovix-cli(1).\n";
            return 0;
        }
        if (argument == "--version" || argument == "-V") {
            out << "tovix (" << version::productName << ") " << version::productVersion << "\n";
            return 0;
        }
    }
    return std::nullopt;
}

}  // namespace kestu
