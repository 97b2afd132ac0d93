// Prints the help and version texts of the desktop program.
#include "app/program_arguments.h"

#include <string_view>

#include "kestu_version.h"

namespace kestu {

namespace {

constexpr const char* usage = "Usage: tovix [--help | --version | --convert QUESTION [--copy] | --search TEXT]\n";

// The options that take the next argument (or "=TEXT") as their text.
constexpr std::string_view textOptions[] = {"--convert", "--search"};

}  // namespace

std::optional<int> HandleProgramArguments(int argc, const char* const argv[], std::ostream& out,
                                          std::ostream& errors) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i] != nullptr ? argv[i] : "";
        for (const std::string_view option : textOptions) {
            if (argument != option) continue;
            if (i + 1 >= argc || argv[i + 1] == nullptr) {
                errors << "tovix: " << option << " needs a text\n" << usage;
                return 2;
            }
            ++i;
        }
        if (argument == "--help" || argument == "-h") {
            out << usage <<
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

StartRequest ReadStartRequest(int argc, const char* const argv[]) {
    StartRequest request;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i] != nullptr ? argv[i] : "";
        if (argument == "--copy") {
            request.copy = true;
            continue;
        }
        for (const std::string_view option : textOptions) {
            std::optional<std::string> text;
            if (argument == option && i + 1 < argc && argv[i + 1] != nullptr)
                text = argv[++i];
            else if (argument.size() > option.size() && argument.substr(0, option.size()) == option &&
                     argument[option.size()] == '=')
                text = std::string(argument.substr(option.size() + 1));
            if (!text) continue;
            (option == "--convert" ? request.convert : request.search) = std::move(text);
            break;
        }
    }
    return request;
}

}  // namespace kestu
