// The conversion, eval and factor commands and the option handling of the real tovix-cli.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <span>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "sample_cli_fixture.h"

namespace kestu::test {
namespace {

struct ConversionCase {
    std::vector<std::string> arguments;
    std::string out;
};

class CliConvertTest : public SampleCliTest {
protected:
    // Every case succeeds, printing its answer and nothing on standard error.
    void ExpectAnswers(std::span<const ConversionCase> cases) const {
        for (const ConversionCase& c : cases) {
            const CliResult result = Run(c.arguments);
            SCOPED_TRACE(::testing::PrintToString(c.arguments));
            EXPECT_EQ(result.status, 0);
            EXPECT_EQ(result.out, c.out);
            EXPECT_EQ(result.err, "");
        }
    }
};

TEST_F(CliConvertTest, AnswersAsTheAnswersBoxShowsThem) {
    const ConversionCase cases[] = {
        {{"12", "inch", "foot"}, "1 ft\n1 feet\n"},
        // Every kind of line: abbreviation, alternative, breakdown, superunit, subunit.
        {{"1.6002", "metre", "foot"}, "5.25 ft\n5.25 feet\n5 ft 3 in\n1.75 yd\n63 in\n"},
        {{"--no-alternatives", "1.6002", "metre", "foot"}, "5.25 ft\n"},
        {{"--no-abbreviations", "1.6002", "metre", "foot"}, "5.25\n"},
        {{"100", "celsius", "degree Fahrenheit"}, "212 °F\n"},
        // A negative value needs no "--", but may follow it.
        {{"-40", "celsius", "fahrenheit"}, "-40 °F\n"},
        {{"--", "-40", "celsius", "fahrenheit"}, "-40 °F\n"},
        // Abbreviations are found after names, names are trimmed.
        {{"3", " ft", "m"}, "0.914 4 m\n"},
        {{"1", " inch ", " in"}, "1 in\n"},
        {{"1", "mile", "inch"}, "63,360 in\n"},
        {{"--no-grouping", "1", "mile", "inch"}, "63360 in\n"},
        {{"--no-grouping", "--digits", "3", "1", "mile", "m"}, "1.61e+003 m\n"},
        {{"--digits=12", "1", "inch", "foot"}, "0.083 333 333 333 3 ft\n0.083 333 333 333 3 feet\n1 in\n"},
        {{"1,234.5", "metre", "metre"}, "1,234.5 m\n"},
        // The first category, in name order, that has both units.
        {{"1", "foot", "hand"}, "3 hh\n"},
        {{"1", "foot", "inch"}, "12 in\n"},
        // Named values are matched by their keys, ignoring case; the value is not read.
        {{"anything", "UK 8", "US 10"}, "size 10 [US]\n"},
        {{"anything", "UK 8", "US"}, "size 10 [US]\n"},
        {{"anything", "UK 8", "EU"}, "No conversion available.\n"},
        {{"anything", "UK 8", "EU 42"}, "No conversion available.\n"},
    };
    ExpectAnswers(cases);
}

struct FailureCase {
    std::vector<std::string> arguments;
    int status;
    std::string err;
};

TEST_F(CliConvertTest, FailuresGoToStandardErrorWithTheirStatus) {
    const FailureCase cases[] = {
        {{"abc", "inch", "foot"}, 1, "tovix-cli: The input value is invalid.\n"},
        {{"12abc", "inch", "foot"}, 1, "tovix-cli: The input value is invalid.\n"},
        // "," groups thousands only: "1,5" is not fifteen.
        {{"1,5", "foot", "inch"}, 1, "tovix-cli: The input value is invalid.\n"},
        {{"1,23,456", "foot", "inch"}, 1, "tovix-cli: The input value is invalid.\n"},
        {{"1e999", "inch", "foot"}, 1, "tovix-cli: The input value is too large or too small.\n"},
        {{"1", "broken", "metre"}, 1, "tovix-cli: broken Factor(line 1): ) expected\n"},
        {{"1", "metre", "loop"}, 1, "tovix-cli: Factor recursively defined!\n"},
        {{"1", "furlong", "metre"}, 2, "tovix-cli: unknown unit 'furlong'\n"},
        {{"1", "metre", "furlong"}, 2, "tovix-cli: unknown unit 'furlong'\n"},
        {{"1", "hand", "metre"}, 2, "tovix-cli: 'hand' and 'metre' are not in the same category\n"},
    };
    for (const FailureCase& c : cases) {
        const CliResult result = Run(c.arguments);
        SCOPED_TRACE(::testing::PrintToString(c.arguments));
        EXPECT_EQ(result.status, c.status);
        // A failed conversion prints no answer at all, not a wrong one.
        EXPECT_EQ(result.out, "");
        EXPECT_EQ(result.err, c.err);
    }
}

TEST_F(CliConvertTest, StaysEnglishInEveryLocale) {
    // Scripts read these texts: a German, French or Spanish desktop changes
    // nothing in them, whichever variable names the language.
    const std::vector<std::vector<std::string>> locales = {
        {"LANG=de_DE.UTF-8"},
        {"LANGUAGE=fr:de", "LANG=fr_FR.UTF-8"},
        {"LC_ALL=es_ES.UTF-8", "LC_MESSAGES=es_ES.UTF-8"},
    };
    const std::vector<std::vector<std::string>> commands = {
        {"abc", "inch", "foot"},
        {"anything", "UK 8", "EU"},
        {"1", "metre", "loop"},
        {"1", "hand", "metre"},
        {"--help"},
    };
    for (const auto& command : commands) {
        const CliResult english = Run(command, "", {"LANG=C", "LANGUAGE=", "LC_ALL=", "LC_MESSAGES="});
        for (const auto& locale : locales) {
            SCOPED_TRACE(::testing::PrintToString(command) + " " + ::testing::PrintToString(locale));
            const CliResult result = Run(command, "", locale);
            EXPECT_EQ(result.status, english.status);
            EXPECT_EQ(result.out, english.out);
            EXPECT_EQ(result.err, english.err);
        }
    }
    EXPECT_EQ(Run({"abc", "inch", "foot"}, "", {"LANG=de_DE.UTF-8"}).err, "tovix-cli: The input value is invalid.\n");
    EXPECT_EQ(Run({"anything", "UK 8", "EU"}, "", {"LANG=de_DE.UTF-8"}).out, "No conversion available.\n");
}

TEST_F(CliConvertTest, UsageErrorsGiveStatusTwo) {
    const std::vector<std::vector<std::string>> cases = {
        {},
        {"1", "inch"},
        {"1", "inch", "foot", "yard"},
        {"--digits", "1", "1", "inch", "foot"},
        {"--digits", "51", "1", "inch", "foot"},
        {"--digits", "ten", "1", "inch", "foot"},
        {"--digits"},
        {"--frobnicate", "1", "inch", "foot"},
        {"-x", "1", "inch", "foot"},
        {"--tsv", "1", "inch", "foot"},
        {"--input", "2", "1", "inch", "foot"},
        {"--no-grouping=1", "1", "inch", "foot"},
        {"factor", "inch"},
        {"list", "extra"},
        {"batch", "inch", "foot", "yard"},
        {"db"},
        {"db", "load", "x"},
        {"db", "build", "only-one.tvd"},
        {"eval", "--input", "abc", "1"},
    };
    for (const auto& arguments : cases) {
        const CliResult result = Run(arguments);
        SCOPED_TRACE(::testing::PrintToString(arguments));
        EXPECT_EQ(result.status, 2);
        EXPECT_EQ(result.out, "");
        EXPECT_EQ(result.err.rfind("tovix-cli: ", 0), 0u) << result.err;
    }
}

TEST_F(CliConvertTest, HelpAndVersion) {
    const CliResult help = sandbox.Run({"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_EQ(help.out.rfind("Usage: tovix-cli [OPTIONS] VALUE FROM TO\n", 0), 0u);
    // The GNU forms: --help ends with where to report bugs and the home
    // page; --version gives the name and version, then the build, the
    // copyright and the licence.
    const std::string footer = "\nReport bugs to: https://github.com/kestuconvert/kestuconvert/issues\n"
                               "KestuConvert home page: <https://github.com/kestuconvert/kestuconvert>\n";
    ASSERT_GE(help.out.size(), footer.size());
    EXPECT_EQ(help.out.substr(help.out.size() - footer.size()), footer);
    const CliResult version = sandbox.Run({"--version"});
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out.rfind("tovix-cli (KestuConvert) ", 0), 0u) << version.out;
    const std::size_t build = version.out.find("\nBuild: ");
    const std::size_t copyright = version.out.find("\nCopyright (C) 2026 ");
    const std::size_t licence = version.out.find("\nLicense GPLv3+: GNU GPL version 3 or later");
    EXPECT_TRUE(build < copyright && copyright < licence && licence != std::string::npos) << version.out;
    EXPECT_NE(version.out.find("There is NO WARRANTY"), std::string::npos) << version.out;
}

// Standard output becomes a pipe whose reader has gone.
void OutputToPipeWithoutReader() {
    int ends[2];
    if (pipe(ends) != 0) return;
    close(ends[0]);
    dup2(ends[1], STDOUT_FILENO);
}

// Output that cannot be written fails the run, as in GNU programs: a full
// disk, a closed descriptor, a reader that went away while SIGPIPE is
// ignored. Each set-up runs in the new process before the program starts.
TEST_F(CliConvertTest, WriteErrorsOnStandardOutputAreReported) {
    const auto toFull = [] {
        const int fd = open("/dev/full", O_WRONLY);
        if (fd >= 0) dup2(fd, STDOUT_FILENO);
    };
    const auto closed = [] { close(STDOUT_FILENO); };
    const auto readerGone = [] {
        signal(SIGPIPE, SIG_IGN);
        OutputToPipeWithoutReader();
    };
    struct Case {
        const char* what;
        void (*setUp)();
        std::vector<std::string> arguments;
        std::string err;
    };
    const std::string full = "tovix-cli: write error: No space left on device\n";
    const std::string broken = "tovix-cli: write error: Broken pipe\n";
    const Case cases[] = {
        {"full", toFull, {"1", "inch", "foot"}, full},
        {"full", toFull, {"list"}, full},
        {"full", toFull, {"--json", "1", "inch", "foot"}, full},
        {"closed", closed, {"1", "inch", "foot"}, "tovix-cli: write error: Bad file descriptor\n"},
        {"reader gone", readerGone, {"list"}, broken},
        {"reader gone", readerGone, {"batch", "inch", "foot"}, broken},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.what) + " " + ::testing::PrintToString(c.arguments));
        sandbox.inChild = c.setUp;
        const CliResult result = Run(c.arguments, "1\n2\n");
        EXPECT_EQ(result.status, 3);
        EXPECT_EQ(result.err, c.err);
    }
    // With SIGPIPE at its default the program ends by the signal, quietly.
    sandbox.inChild = [] {
        signal(SIGPIPE, SIG_DFL);
        OutputToPipeWithoutReader();
    };
    const CliResult quiet = Run({"list"});
    EXPECT_EQ(quiet.signal, SIGPIPE);
    EXPECT_EQ(quiet.err, "");
}

TEST_F(CliConvertTest, EvalPrintsSeventeenDigitsOrTheInterpreterError) {
    const FailureCase cases[] = {
        {{"eval", "2 * pi"}, 0, "6.2831853071795862\n"},
        {{"eval", "base + input"}, 0, "2\n"},
        {{"eval", "--input", "3", "base * input"}, 0, "9\n"},
        {{"eval", "--input=-0.5", "input"}, 0, "-0.5\n"},
        {{"eval", "--", "-1 + 0.1"}, 0, "-0.90000000000000002\n"},
        {{"eval", "(1#"}, 1, "tovix-cli: Expression(line 1): Syntax Error\n"},
        {{"eval", "1 +\n2 +\n#"}, 1, "tovix-cli: Expression(line 3): Syntax Error\n"},
        {{"eval", "base = 2"}, 1, "tovix-cli: Expression(line 1): Identifier cannot be changed\n"},
    };
    for (const FailureCase& c : cases) {
        // eval needs no database: run it where there is none.
        const CliResult result = sandbox.Run(c.arguments);
        SCOPED_TRACE(::testing::PrintToString(c.arguments));
        EXPECT_EQ(result.status, c.status);
        EXPECT_EQ(c.status == 0 ? result.out : result.err, c.err);
        EXPECT_EQ(c.status == 0 ? result.err : result.out, "");
    }
}

TEST_F(CliConvertTest, FactorPrintsTheConversionFormula) {
    const ConversionCase cases[] = {
        {{"factor", "inch", "foot"}, "inch * 0.083 333 333 33 = foot\n"},
        {{"factor", "foot", "inch"}, "foot * 12 = inch\n"},
        {{"--no-grouping", "factor", "inch", "foot"}, "inch * 0.08333333333 = foot\n"},
        {{"factor", "celsius", "fahrenheit"}, "((degree Celsius + 273.15) * 9 / 5 - 459.67) = degree Fahrenheit\n"},
        {{"factor", "celsius", "kelvin"}, "(degree Celsius + 273.15) / 1 = kelvin\n"},
        {{"factor", "UK 8", "US 10"}, "size 8 [UK](UK) = size 10 [US](US)\n"},
    };
    ExpectAnswers(cases);
    const CliResult broken = Run({"factor", "broken", "metre"});
    EXPECT_EQ(broken.status, 1);
    EXPECT_EQ(broken.out, "");
    EXPECT_EQ(broken.err, "tovix-cli: broken Factor(line 1): ) expected\n");
    // A System/Group is no unit for a formula.
    const CliResult group = Run({"factor", "UK 8", "US"});
    EXPECT_EQ(group.status, 2);
    EXPECT_EQ(group.err, "tovix-cli: unknown unit 'US'\n");
}

}  // namespace
}  // namespace kestu::test
