// The options the desktop program reads before it opens a window: help, version, and the check of the rest.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/program_arguments.h"

#include <string_view>

#include "kestu_version.h"

namespace kestu {

namespace {

constexpr const char* usageLine =
    "Usage: tovix [--help | --version | --convert QUESTION [--copy] | --search TEXT] [Qt options]\n";

struct KnownOption {
    std::string_view name;
    int values;  // how many arguments follow it
};

// Every option the program starts with. The program's own come first; the
// rest are Qt's (QGuiApplication, QApplication and the X11 platform plugin),
// which QApplication takes out of the arguments itself. Qt reads each of
// them with one dash or two.
constexpr KnownOption knownOptions[] = {
    {"--help", 0},
    {"-h", 0},
    {"--version", 0},
    {"-V", 0},
    {"--convert", 1},
    {"--copy", 0},
    {"--search", 1},
    {"-platform", 1},
    {"-platformpluginpath", 1},
    {"-platformtheme", 1},
    {"-plugin", 1},
    {"-qwindowgeometry", 1},
    {"-qwindowicon", 1},
    {"-qwindowtitle", 1},
    {"-reverse", 0},
    {"-session", 1},
    {"-style", 1},
    {"-stylesheet", 1},
    {"-widgetcount", 0},
    {"-qmljsdebugger", 1},
    {"-dialogs", 1},
    {"-fontengine", 1},
    {"-testability", 0},
    {"-nograb", 0},
    {"-dograb", 0},
    {"-display", 1},
    {"-geometry", 1},
    {"-title", 1},
    {"-icon", 1},
    {"-name", 1},
    {"-sync", 0},
};

const KnownOption* FindOption(std::string_view name) {
    for (const KnownOption& option : knownOptions) {
        if (option.name == name) return &option;
        // Qt's options, written with one dash, may have two as well.
        if (option.name.substr(0, 2) != "--" && name.size() > 2 && name.substr(0, 2) == "--" &&
            option.name == name.substr(1))
            return &option;
    }
    return nullptr;
}

// Checks every argument before the first "--"; an unknown option, or one
// whose value is missing, is printed on `err` with the usage line.
bool ArgumentsKnown(int argc, const char* const argv[], std::ostream& err) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i] != nullptr ? argv[i] : "";
        if (argument == "--") return true;
        if (argument.size() < 2 || argument.front() != '-') continue;
        // "-style=Fusion" carries its value.
        const std::size_t equals = argument.find('=');
        const KnownOption* option = FindOption(argument.substr(0, equals));
        if (option == nullptr || (equals != std::string_view::npos && option->values == 0)) {
            err << "tovix: unknown option '" << argument << "'\n" << usageLine;
            return false;
        }
        if (equals != std::string_view::npos) continue;
        if (i + option->values >= argc) {
            err << "tovix: option '" << argument << "' needs a value\n" << usageLine;
            return false;
        }
        i += option->values;
    }
    return true;
}

}  // namespace

std::optional<int> HandleProgramArguments(int argc, const char* const argv[], std::ostream& out,
                                          std::ostream& err) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i] != nullptr ? argv[i] : "";
        if (argument == "--") break;
        // The value of an option is its text, whatever it looks like:
        // "--convert --help" asks to convert the text "--help".
        if (const KnownOption* option = FindOption(argument); option != nullptr && option->values > 0) {
            i += option->values;
            continue;
        }
        if (argument == "--help" || argument == "-h") {
            out << usageLine
                << "Starts the desktop program of " << version::productName
                << ", a converter between units of measure.\n"
                   "For conversions in scripts use tovix-cli; see tovix(1) and tovix-cli(1).\n"
                << version::HelpFooter();
            return 0;
        }
        if (argument == "--version" || argument == "-V") {
            out << version::VersionText("tovix");
            return 0;
        }
    }
    if (!ArgumentsKnown(argc, argv, err)) return usageStatus;
    return std::nullopt;
}

// The options that take the next argument (or "=TEXT") as their text.
constexpr std::string_view textOptions[] = {"--convert", "--search"};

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
