// tovix-cli reading German, French and Spanish unit names and question words, in any locale, on the shipped database.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "cli_runner.h"

namespace kestu::test {
namespace {

#ifdef KESTU_SHIPPED_DATABASE
class CliUnitNamesTest : public ::testing::Test {
protected:
    CliResult Run(std::vector<std::string> arguments, const std::vector<std::string>& variables = {}) const {
        arguments.insert(arguments.begin(), {"--database", KESTU_SHIPPED_DATABASE, "--user", "none"});
        return sandbox.Run(arguments, "", variables);
    }
    CliSandbox sandbox;
};

// The first line of the answer is the one asked for; the lines after it are
// the alternatives, which this test does not fix.
std::string FirstLine(const std::string& text) { return text.substr(0, text.find('\n') + 1); }

TEST_F(CliUnitNamesTest, TranslatedNamesAndQuestionWordsAnswer) {
    const struct {
        std::vector<std::string> arguments;
        std::string first;
    } cases[] = {
        // pouce and pied are the inch and the foot; the Paris units are
        // reached only by their qualified names.
        {{"15 pouce to cm"}, "38.1 cm\n"},
        {{"1", "pied", "in"}, "12 in\n"},
        {{"1", "pouce [French]", "mm"}, "27.069 948 75 mm\n"},
        {{"1", "pied du roi", "pouce [French]"}, "12 pouce [French]\n"},
        {{"15 Zoll in cm"}, "38.1 cm\n"},
        {{"6 pieds en m"}, "1.828 8 m\n"},
        {{"3 pulgadas a cm"}, "7.62 cm\n"},
        {{"2 Meilen nach km"}, "3.218 688 km\n"},
        {{"1 mille marin en m"}, "1,852 m\n"},
        {{"1", "Seemeile", "km"}, "1.852 km\n"},
        {{"1", "Fuß", "Zoll"}, "12 in\n"},
        {{"16", "onzas", "libras"}, "1 lb\n"},
        {{"100", "Grad Celsius", "degF"}, "212 \xC2\xB0" "F\n"},
        // "a" is also the are: the rightmost word where both sides resolve.
        {{"1 ha in a"}, "100 a\n"},
        {{"1 ha a a"}, "100 a\n"},
        {{"2 h en min"}, "120 min\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.arguments));
        const CliResult result = Run(c.arguments);
        EXPECT_EQ(result.status, 0);
        EXPECT_EQ(FirstLine(result.out), c.first);
        EXPECT_EQ(result.err, "");
    }
}

TEST_F(CliUnitNamesTest, AnswersTheSameInEveryLocale) {
    for (const char* locale : {"C", "de_DE.UTF-8", "fr_FR.UTF-8", "es_ES.UTF-8"}) {
        SCOPED_TRACE(locale);
        const CliResult result =
            Run({"6 pieds en m"}, {std::string("LC_ALL=") + locale, std::string("LANG=") + locale});
        EXPECT_EQ(result.status, 0);
        EXPECT_EQ(FirstLine(result.out), "1.828 8 m\n");
    }
}
#endif

}  // namespace
}  // namespace kestu::test
