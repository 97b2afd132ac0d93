// The options the desktop program answers without opening a window.
#include <sstream>

#include <gtest/gtest.h>

#include "app/program_arguments.h"

namespace kestu::test {
namespace {

TEST(ProgramArguments, HelpAndVersionPrintAndEndTheProgram) {
    struct Case {
        std::vector<const char*> arguments;
        std::optional<int> status;
        const char* printed;  // a piece of the output; empty for none
    };
    const Case cases[] = {
        {{"tovix"}, std::nullopt, ""},
        {{"tovix", "--help"}, 0, "Usage: tovix"},
        {{"tovix", "-h"}, 0, "Usage: tovix"},
        {{"tovix", "--version"}, 0, "tovix (KestuConvert) "},
        {{"tovix", "-V"}, 0, "tovix (KestuConvert) "},
        // Qt's own options go on to QApplication.
        {{"tovix", "-platform", "offscreen"}, std::nullopt, ""},
        {{"tovix", "--style=Fusion", "--version"}, 0, "KestuConvert"},
    };
    for (const Case& c : cases) {
        std::ostringstream out;
        const auto status = HandleProgramArguments(static_cast<int>(c.arguments.size()), c.arguments.data(), out);
        EXPECT_EQ(status, c.status) << c.arguments.back();
        if (*c.printed == '\0')
            EXPECT_TRUE(out.str().empty()) << out.str();
        else
            EXPECT_NE(out.str().find(c.printed), std::string::npos) << out.str();
    }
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
