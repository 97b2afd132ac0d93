// tovix-cli reading unit names as people type them, composed units and the metadata file, on the shipped database.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "cli_runner.h"

namespace kestu::test {
namespace {

#ifdef KESTU_SHIPPED_DATABASE
class CliResolverTest : public ::testing::Test {
protected:
    CliResult Run(std::vector<std::string> arguments, const std::string& input = "",
                  const std::string& database = KESTU_SHIPPED_DATABASE) const {
        arguments.insert(arguments.begin(), {"--database", database, "--user", "none"});
        return sandbox.Run(arguments, input);
    }
    CliSandbox sandbox;
};

TEST_F(CliResolverTest, AnswersWhatPeopleType) {
    const struct {
        std::vector<std::string> arguments;
        std::string out;
    } cases[] = {
        // In Speed, not Pace: both hold the pair, Speed by factor.
        {{"60", "mph", "km/h"}, "96.560 64 km/h\n96.560 64 kph\n"},
        {{"100", "\xC2\xB0" "C", "\xC2\xB0" "F"}, "212 \xC2\xB0" "F\n"},
        {{"100", "celsius", "fahrenheit"}, "212 \xC2\xB0" "F\n"},
        {{"100", "degC", "degF"}, "212 \xC2\xB0" "F\n"},
        {{"1", "lbs", "kg"}, "0.453 592 37 kg\n"},
        {{"1", "kwh", "MJ"}, "3.6 MJ\n"},
        {{"--no-alternatives", "2", "metres", "ft"}, "6.561 679 79 ft\n"},
        {{"--no-alternatives", "1", "m^2", "ft^2"}, "10.763 910 42 ft\xC2\xB2\n"},
        {{"1", "g/cm3", "kg/m3"}, "1,000 kg/m\xC2\xB3\n"},
        {{"60", "km/hr", "mph"}, "37.282 271 53 mph\n"},
        {{"--no-alternatives", "1", "uF", "nF"}, "1,000 nF\n"},
        // Composed units take the listed side's category and its abbreviations.
        {{"60", "mile/hour", "km/h"}, "96.560 64 km/h\n96.560 64 kph\n"},
        {{"1", "kW*h", "MJ"}, "3.6 MJ\n"},
        {{"1", "kW h", "MJ"}, "3.6 MJ\n"},
        {{"--no-alternatives", "1", "furlong/week", "m/s"}, "0.000 332 619 047 6 m/s\n"},
        {{"--no-alternatives", "1", "lb/ft^3", "kg/m^3"}, "16.018 463 37 kg/m\xC2\xB3\n"},
        {{"1", "kg/m^3", "lb/ft^3*ft^3/ft^3"}, "0.062 427 960 58 lb/ft^3*ft^3/ft^3\n"},
        {{"--category", "Pace", "--no-alternatives", "60", "mph", "km/h"}, "96.560 64 km/h\n"},
        {{"--category", "Radioactivity", "2", "1/s", "1/min"}, "120 1/min\n"},
        {{"factor", "mph", "km/h"}, "mile per hour * 1.609 344 = kilometre per hour\n"},
        // 201.168 m in 604,800 s, in metres per 3,600 s.
        {{"factor", "furlong/week", "m/h"}, "furlong/week * 1.197 428 571 = metre per hour\n"},
        {{"factor", "m/h", "furlong/week"}, "metre per hour * 0.835 122 882 4 = furlong/week\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.arguments));
        const CliResult result = Run(c.arguments);
        EXPECT_EQ(result.status, 0);
        EXPECT_EQ(result.out, c.out);
        EXPECT_EQ(result.err, "");
    }
}

TEST_F(CliResolverTest, RefusesWithTheReason) {
    const struct {
        std::vector<std::string> arguments;
        std::string err;
    } cases[] = {
        {{"1", "gallon", "L"}, "'gallon' is ambiguous: gallon [US], gallon [UK], gallon [US dry]"},
        {{"1", "metr", "ft"}, "unknown unit 'metr' (did you mean: metre?)"},
        {{"1", "ft", "xyzzy"}, "unknown unit 'xyzzy'"},
        // Words without an operator are one name to the message.
        {{"1", "metre per sekond", "m/s"}, "unknown unit 'metre per sekond' (did you mean: metre per second?)"},
        {{"1", "m/sekond", "m/s"}, "unknown unit 'sekond' (did you mean: second?)"},
        {{"1", "m/s", "kg"}, "'m/s' is a speed (length/time), 'kg' is a mass"},
        {{"1", "N\xC2\xB7m", "J"}, "'N\xC2\xB7m' and 'J' are not in the same category"},
        {{"1", "1/s", "1/min"},
         "'1/s' and '1/min' fit several categories: Frequency, Radioactivity (choose one with --category)"},
        {{"1", "gas mark*m", "m*K"}, "'gas mark' is converted by expressions and cannot be part of a product or power"},
        {{"1", "m/", "ft"}, "'m/' is not a unit: a unit is missing"},
        {{"--category", "Nope", "1", "m", "ft"}, "unknown category 'Nope'"},
        {{"--category", "Mass", "1", "metre", "ft"}, "unknown unit 'metre'"},
        {{"factor", "gallon", "L"}, "'gallon' is ambiguous: gallon [US], gallon [UK], gallon [US dry]"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.arguments));
        const CliResult result = Run(c.arguments);
        EXPECT_EQ(result.status, 2);
        EXPECT_EQ(result.out, "");
        EXPECT_EQ(result.err, "tovix-cli: " + c.err + "\n");
    }
}

TEST_F(CliResolverTest, BatchTakesComposedPairs) {
    const CliResult fixed = Run({"batch", "mile/hour", "km/h"}, "60\n1.5\n");
    EXPECT_EQ(fixed.status, 0) << fixed.err;
    EXPECT_EQ(fixed.out, "96.56064\n2.414016\n");
    const CliResult lines = Run({"batch"}, "1\tkW*h\tMJ\n1\tgallon\tL\n60\tmph\tkm/h\n");
    EXPECT_EQ(lines.status, 1);
    EXPECT_EQ(lines.out, "3.6\n\n96.56064\n");
    EXPECT_EQ(lines.err, "tovix-cli: line 2: 'gallon' is ambiguous: gallon [US], gallon [UK], gallon [US dry]\n");
}

// Without its metadata file beside it, or with a damaged one, the database
// still converts listed units; composition says why it cannot.
TEST_F(CliResolverTest, MetadataFileMissingOrDamaged) {
    const std::string copy = sandbox.File("Tovix.tvd");
    std::filesystem::copy_file(KESTU_SHIPPED_DATABASE, copy);
    for (const char* metadata : {static_cast<const char*>(nullptr), "KestuConvert category metadata 1\nLength\tQ\t1\t\n"}) {
        SCOPED_TRACE(metadata == nullptr ? "missing" : "damaged");
        if (metadata != nullptr) WriteWholeFile(sandbox.File("Tovix.tvm"), metadata);
        const CliResult listed = Run({"--no-alternatives", "1", "mile", "km"}, "", copy);
        EXPECT_EQ(listed.status, 0);
        EXPECT_EQ(listed.out, "1.609 344 km\n");
        const CliResult composed = Run({"1", "furlong/week", "m/s"}, "", copy);
        EXPECT_EQ(composed.status, 2);
        EXPECT_EQ(composed.err,
                  "tovix-cli: unknown unit 'furlong/week': composed units are unavailable without the category "
                  "metadata file\n");
    }
}
#endif

// The metadata keys of a source go into the file beside the database and
// come back from a dump.
TEST(CliMetadataSourceTest, BuildWritesAndDumpRestoresTheKeys) {
    CliSandbox sandbox;
    WriteWholeFile(sandbox.File("a.tvs"),
                   "[category]\nname = Speed\ndimension = T^-1 L\nsi-size = 1\ncommon-unit = km/h\n"
                   "[unit]\nnames = metre per second\nabbreviations = \" m/s\"\nfactor = 1\nbase = 1\n"
                   "[unit]\nnames = kilometre per hour\nabbreviations = \" km/h\"\nfactor = 1 / 3.6\n"
                   "[category]\nname = Sizes\n"
                   "[category]\nname = Butter\nnamed-only = 1\n");
    ASSERT_EQ(sandbox.Run({"db", "build", "a.tvs", "out.tvd"}).status, 0);
    EXPECT_EQ(ReadWholeFile(sandbox.File("out.tvm")),
              "KestuConvert category metadata 1\nSpeed\tL T^-1\t1\tkm/h\t\nButter\t\t\t\t1\n");
    const CliResult dump = sandbox.Run({"db", "dump", "out.tvd"});
    ASSERT_EQ(dump.status, 0);
    EXPECT_NE(dump.out.find("systems-related = 1\ndimension = L T^-1\nsi-size = 1\ncommon-unit = km/h\n"),
              std::string::npos)
        << dump.out;
    WriteWholeFile(sandbox.File("dump.tvs"), dump.out);
    ASSERT_EQ(sandbox.Run({"db", "build", "dump.tvs", "again.tvd"}).status, 0);
    EXPECT_EQ(ReadWholeFile(sandbox.File("again.tvd")), ReadWholeFile(sandbox.File("out.tvd")));
    EXPECT_EQ(ReadWholeFile(sandbox.File("again.tvm")), ReadWholeFile(sandbox.File("out.tvm")));
}

// A category marked named-only (an ingredient, holding both cups and
// grams) answers only under --category: it never captures a pair of two
// masses, nor makes a volume and a mass convert.
TEST(CliMetadataSourceTest, ANamedOnlyCategoryAnswersOnlyWhenNamed) {
    CliSandbox sandbox;
    WriteWholeFile(sandbox.File("a.tvs"),
                   "[category]\nname = Butter\nnamed-only = 1\n"
                   "[unit]\nnames = gram\nabbreviations = \" g\"\nfactor = 1\nbase = 1\n"
                   "[unit]\nnames = kilogram\nabbreviations = \" kg\"\nfactor = 1000\n"
                   "[unit]\nnames = cup\nabbreviations = \" cup\"\nfactor = 227\n"
                   "[category]\nname = Mass\ndimension = M\nsi-size = 1\n"
                   "[unit]\nnames = kilogram\nabbreviations = \" kg\"\nfactor = 1\nbase = 1\n"
                   "[unit]\nnames = gram\nabbreviations = \" g\"\nfactor = 0.001\n"
                   "[category]\nname = Volume\ndimension = L^3\nsi-size = 1\n"
                   "[unit]\nnames = cubic metre\nabbreviations = \" m³\"\nfactor = 1\nbase = 1\n"
                   "[unit]\nnames = cup\nabbreviations = \" cup\"\nfactor = 0.00025\n");
    ASSERT_EQ(sandbox.Run({"db", "build", "a.tvs", "Tovix.tvd"}).status, 0);
    const struct {
        std::vector<std::string> arguments;
        int status;
        std::string out;
        std::string err;
    } cases[] = {
        {{"2", "cup", "g"}, 2, "", "tovix-cli: 'cup' and 'g' are not in the same category\n"},
        {{"--category", "Butter", "2", "cup", "g"}, 0, "454 g\n", ""},
        {{"factor", "kg", "g"}, 0, "kilogram * 1,000 = gram\n", ""},
        {{"--category", "Butter", "factor", "kg", "g"}, 0, "kilogram * 1,000 = gram\n", ""},
        {{"2", "cups", "g"}, 2, "", "tovix-cli: 'cups' and 'g' are not in the same category\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.arguments));
        std::vector<std::string> arguments = {"--user", "none", "--rates", "none"};
        arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
        const CliResult result = sandbox.Run(arguments);
        EXPECT_EQ(result.status, c.status);
        EXPECT_EQ(result.out, c.out);
        EXPECT_EQ(result.err, c.err);
    }
}

TEST(CliMetadataSourceTest, BadKeysNameTheFileAndLine) {
    const struct {
        const char* source;
        const char* err;
    } cases[] = {
        {"[category]\nname = A\ndimension = X\nsi-size = 1\n",
         "tovix-cli: a.tvs:3: 'dimension' must read like \"L T^-1\" (symbols L M T I K N J A B) or be 1, not 'X'\n"},
        {"[category]\nname = A\ndimension = L\n", "tovix-cli: a.tvs:1: 'dimension' and 'si-size' go together\n"},
        {"[category]\nname = A\ndimension = L\ndimension = L\n", "tovix-cli: a.tvs:4: repeated key 'dimension'\n"},
        {"[category]\nname = A\nsi-size =\n", "tovix-cli: a.tvs:3: 'si-size' must not be empty\n"},
        {"[category]\nname = A\ndimension = L\nsi-size = 1\n[category]\nname = A\ndimension = M\nsi-size = 1\n",
         "tovix-cli: a.tvs:5: a second category named 'A' with dimension keys\n"},
        {"[category]\nname = \"A\\tB\"\ndimension = L\nsi-size = 1\n",
         "tovix-cli: a.tvs:1: a category with dimension keys cannot have a tab or line break in its name\n"},
        {"[category]\nname = A\ncommon-unit = x\n[unit]\nnames = y\n",
         "tovix-cli: common-unit 'x' of category 'A' names no unit of it\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.source);
        CliSandbox sandbox;
        WriteWholeFile(sandbox.File("a.tvs"), c.source);
        const CliResult built = sandbox.Run({"db", "build", "a.tvs", "out.tvd"});
        EXPECT_EQ(built.status, 3);
        EXPECT_EQ(built.err, c.err);
        EXPECT_FALSE(std::filesystem::exists(sandbox.File("out.tvm")));
    }
}

}  // namespace
}  // namespace kestu::test
