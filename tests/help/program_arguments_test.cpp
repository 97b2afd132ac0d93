// The options the desktop program answers without opening a window.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/program_arguments.h"

namespace kestu::test {
namespace {

TEST(ProgramArguments, HelpVersionAndUnknownOptionsEndTheProgram) {
    struct Case {
        std::vector<const char*> arguments;
        std::optional<int> status;
        const char* printed;  // the start of the output; empty for none
        const char* error;    // the start of the error output; empty for none
    };
    const Case cases[] = {
        {{"tovix"}, std::nullopt, "", ""},
        {{"tovix", "--help"}, 0, "Usage: tovix", ""},
        {{"tovix", "-h"}, 0, "Usage: tovix", ""},
        {{"tovix", "--version"}, 0, "tovix (KestuConvert) ", ""},
        {{"tovix", "-V"}, 0, "tovix (KestuConvert) ", ""},
        // Qt's own options go on to QApplication, with one dash or two.
        {{"tovix", "-platform", "offscreen"}, std::nullopt, "", ""},
        {{"tovix", "--platform", "offscreen", "-reverse", "-qwindowgeometry", "640x480"}, std::nullopt, "", ""},
        {{"tovix", "-style", "Fusion", "-stylesheet=a.qss", "-display", ":1", "-session", "s"}, std::nullopt, "", ""},
        {{"tovix", "--style=Fusion", "--version"}, 0, "tovix (KestuConvert) ", ""},
        {{"tovix", "--convert", "5 ft to m", "--copy"}, std::nullopt, "", ""},
        {{"tovix", "--convert=5 ft to m"}, std::nullopt, "", ""},
        // What neither knows ends the program before it needs a display.
        {{"tovix", "--bogus"}, 2, "", "tovix: unknown option '--bogus'\nUsage: tovix "},
        {{"tovix", "-platform", "offscreen", "-x"}, 2, "", "tovix: unknown option '-x'\n"},
        {{"tovix", "-reverse=yes"}, 2, "", "tovix: unknown option '-reverse=yes'\n"},
        {{"tovix", "--convert"}, 2, "", "tovix: option '--convert' needs a value\n"},
        // A value is never taken for an option, nor anything after "--".
        {{"tovix", "-platform", "-x"}, std::nullopt, "", ""},
        {{"tovix", "--", "--bogus"}, std::nullopt, "", ""},
    };
    for (const Case& c : cases) {
        std::ostringstream out;
        std::ostringstream err;
        const auto status =
            HandleProgramArguments(static_cast<int>(c.arguments.size()), c.arguments.data(), out, err);
        SCOPED_TRACE(::testing::PrintToString(std::vector<std::string>(c.arguments.begin(), c.arguments.end())));
        EXPECT_EQ(status, c.status);
        EXPECT_EQ(out.str().rfind(c.printed, 0), 0u) << out.str();
        EXPECT_EQ(out.str().empty(), *c.printed == '\0') << out.str();
        EXPECT_EQ(err.str().rfind(c.error, 0), 0u) << err.str();
        EXPECT_EQ(err.str().empty(), *c.error == '\0') << err.str();
    }
}

// Both forms GNU programs use: --version names the licence and the lack
// of warranty, --help ends with where to report bugs and the home page.
TEST(ProgramArguments, VersionAndHelpHaveTheGnuForm) {
    const char* version[] = {"tovix", "--version"};
    std::ostringstream out, err;
    ASSERT_EQ(HandleProgramArguments(2, version, out, err), 0);
    const std::string text = out.str();
    EXPECT_EQ(text.rfind("tovix (KestuConvert) ", 0), 0u);
    EXPECT_NE(text.find("\nCopyright (C) 2026 "), std::string::npos) << text;
    EXPECT_NE(text.find("\nLicense GPLv3+: GNU GPL version 3 or later"), std::string::npos) << text;
    EXPECT_NE(text.find("There is NO WARRANTY"), std::string::npos) << text;
    const char* help[] = {"tovix", "--help"};
    std::ostringstream helpOut;
    ASSERT_EQ(HandleProgramArguments(2, help, helpOut, err), 0);
    const std::string helpText = helpOut.str();
    EXPECT_NE(helpText.find("\nReport bugs to: https://github.com/kestuconvert/kestuconvert/issues\n"
                            "KestuConvert home page: <https://github.com/kestuconvert/kestuconvert>\n"),
              std::string::npos)
        << helpText;
}

TEST(ProgramArguments, ConvertCopyAndSearchAreReadForTheWindow) {
    struct Case {
        std::vector<const char*> arguments;
        std::optional<std::string> convert;
        bool copy;
        std::optional<std::string> search;
    };
    const Case cases[] = {
        {{"tovix"}, std::nullopt, false, std::nullopt},
        {{"tovix", "--convert", "60 mph in km/h", "--copy"}, "60 mph in km/h", true, std::nullopt},
        {{"tovix", "--copy", "--convert=5 ft 3 in to cm"}, "5 ft 3 in to cm", true, std::nullopt},
        // The text after the option is taken whole, even when it looks like one.
        {{"tovix", "--convert", "--copy"}, "--copy", false, std::nullopt},
        {{"tovix", "--search", "gallon"}, std::nullopt, false, "gallon"},
        {{"tovix", "--search=", "--convert", "1 m to ft"}, "1 m to ft", false, ""},
    };
    for (const Case& c : cases) {
        const StartRequest request = ReadStartRequest(static_cast<int>(c.arguments.size()), c.arguments.data());
        EXPECT_EQ(request.convert, c.convert) << c.arguments.back();
        EXPECT_EQ(request.copy, c.copy) << c.arguments.back();
        EXPECT_EQ(request.search, c.search) << c.arguments.back();
    }
    // Without its text the option is a mistake, said before any window opens.
    for (const char* option : {"--convert", "--search"}) {
        const char* arguments[] = {"tovix", option};
        std::ostringstream out;
        std::ostringstream errors;
        EXPECT_EQ(HandleProgramArguments(2, arguments, out, errors), 2);
        EXPECT_NE(errors.str().find("Usage: tovix"), std::string::npos);
    }
    const char* question[] = {"tovix", "--convert", "--help"};
    std::ostringstream out;
    EXPECT_EQ(HandleProgramArguments(3, question, out), std::nullopt);
}

}  // namespace
}  // namespace kestu::test
