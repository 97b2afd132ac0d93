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

}  // namespace
}  // namespace kestu::test
