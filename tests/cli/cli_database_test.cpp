// db build and db dump through the real tovix-cli, and where the other commands find their files.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <sys/stat.h>

#include <thread>

#include <gtest/gtest.h>

#include "cli_runner.h"
#include "sample_database.h"

namespace kestu::test {
namespace {

// A source with texts that only the quoted form carries, and characters
// that need the wide form of the file.
const std::string trickySource =
    "[category]\n"
    "name = Tricky \"one\"\n"
    "description = \"  leading blanks\\nsecond line\\r\\nthird\\tend  \"\n"
    "icon-file = icons/odd|name@.ico\n"
    "icon-index = 65535\n"
    "systems-related = 255\n"
    "\n"
    "[unit]\n"
    "names = café|\"quoted\"|back\\slash\n"
    "systems = € zone|中文\n"
    "abbreviations = \" ¢|@ 円\"\n"
    "factor = \"\\\"key\\\"\"\n"
    "description = \"\\x00\\x81\\x7F\"\n"
    "numeric = 0\n"
    "\n"
    "[category]\n"
    "name =\n"
    "\n"
    "[category]\n"
    "name = Last\n"
    "[unit]\n"
    "[unit]\n"
    "names = # not a comment\n";

TEST(CliDatabaseTest, BuildDumpBuildGivesTheSameBytes) {
    CliSandbox sandbox;
    const std::string first = sandbox.BuildDatabase(trickySource, "first");
    const CliResult dump = sandbox.Run({"db", "dump", first});
    ASSERT_EQ(dump.status, 0) << dump.err;
    EXPECT_EQ(dump.err, "");
    const std::string second = sandbox.BuildDatabase(dump.out, "second");
    const std::string bytes = ReadWholeFile(first);
    EXPECT_FALSE(bytes.empty());
    EXPECT_EQ(ReadWholeFile(second), bytes);
    // The dump of the rebuilt file is the same text again.
    EXPECT_EQ(sandbox.Run({"db", "dump", second}).out, dump.out);
    // And the texts came through as written.
    EXPECT_NE(dump.out.find("names = café|\"quoted\"|back\\slash\n"), std::string::npos);
    EXPECT_NE(dump.out.find("systems = € zone|中文\n"), std::string::npos);
    EXPECT_NE(dump.out.find("description = \"  leading blanks\\nsecond line\\r\\nthird\\tend  \"\n"),
              std::string::npos);
    EXPECT_NE(dump.out.find("description = \"\\x00\\x81\\x7F\"\n"), std::string::npos);
}

TEST(CliDatabaseTest, AMinusReadsTheSourceOrTheDatabaseFromStandardInput) {
    CliSandbox sandbox;
    const CliResult built = sandbox.Run({"db", "build", "-", "out.tvd"}, sampleSource);
    ASSERT_EQ(built.status, 0) << built.err;
    const std::string fromFile = sandbox.Run({"db", "dump", "out.tvd"}).out;
    EXPECT_NE(fromFile.find("name = Length"), std::string::npos);
    const CliResult dumped = sandbox.Run({"db", "dump", "-"}, ReadWholeFile(sandbox.File("out.tvd")));
    EXPECT_EQ(dumped.status, 0) << dumped.err;
    // The sample has no metadata keys, so the metadata file beside out.tvd
    // adds nothing the standard input lacks.
    EXPECT_EQ(dumped.out, fromFile);
    EXPECT_EQ(sandbox.Run({"db", "dump", "-"}, "not a database").err, "tovix-cli: Could not read file '-'.\n");
}

TEST(CliDatabaseTest, BuildKeepsTheOrderOfItsSources) {
    CliSandbox sandbox;
    WriteWholeFile(sandbox.File("b.tvs"), "[category]\nname = Beta\n");
    WriteWholeFile(sandbox.File("a.tvs"), "[category]\nname = Alpha\n[unit]\nnames = x\n");
    const CliResult built = sandbox.Run({"db", "build", "b.tvs", "a.tvs", "out.tvd"});
    ASSERT_EQ(built.status, 0) << built.err;
    const CliResult dump = sandbox.Run({"db", "dump", "out.tvd"});
    EXPECT_LT(dump.out.find("name = Beta"), dump.out.find("name = Alpha"));
}

TEST(CliDatabaseTest, BuildFaultsNameTheFileAndLineAndWriteNothing) {
    CliSandbox sandbox;
    WriteWholeFile(sandbox.File("good.tvs"), "[category]\nname = A\n");
    WriteWholeFile(sandbox.File("bad.tvs"), "# fine\n[category]\nname = B\n\n[unit]\nfactr = 1\n");
    const CliResult bad = sandbox.Run({"db", "build", "good.tvs", "bad.tvs", "out.tvd"});
    EXPECT_EQ(bad.status, 3);
    EXPECT_EQ(bad.err, "tovix-cli: bad.tvs:6: unknown key 'factr' in a [unit] record\n");
    EXPECT_FALSE(std::filesystem::exists(sandbox.File("out.tvd")));

    const CliResult missing = sandbox.Run({"db", "build", "good.tvs", "missing.tvs", "out.tvd"});
    EXPECT_EQ(missing.status, 3);
    EXPECT_EQ(missing.err, "tovix-cli: Could not open file 'missing.tvs' for reading.\n");
    EXPECT_FALSE(std::filesystem::exists(sandbox.File("out.tvd")));

    const CliResult unwritable = sandbox.Run({"db", "build", "good.tvs", "no/such/dir/out.tvd"});
    EXPECT_EQ(unwritable.status, 3);
    EXPECT_EQ(unwritable.err.rfind("tovix-cli: Could not open file 'no/such/dir/out.tvd' for writing.", 0), 0u)
        << unwritable.err;
}

TEST(CliDatabaseTest, BuildReplacesLinksAtItsOutputAndTemporaryNamesWithoutFollowing) {
    CliSandbox sandbox;
    WriteWholeFile(sandbox.File("a.tvs"), "[category]\nname = A\n");
    for (const char* planted : {"out.tvd.tmp", "out.tvd"}) {
        SCOPED_TRACE(planted);
        const std::string victim = sandbox.File("victim.txt");
        WriteWholeFile(victim, "keep me");
        std::filesystem::remove(sandbox.File(planted));
        std::filesystem::create_symlink(victim, sandbox.File(planted));
        const CliResult built = sandbox.Run({"db", "build", "a.tvs", "out.tvd"});
        EXPECT_EQ(built.status, 0) << built.err;
        EXPECT_EQ(ReadWholeFile(victim), "keep me");
        EXPECT_FALSE(std::filesystem::is_symlink(sandbox.File("out.tvd")));
        EXPECT_EQ(sandbox.Run({"db", "dump", "out.tvd"}).status, 0);
    }
}

// True once the process waits in a read of a pipe or FIFO; false after
// ten seconds, or where the system does not say.
bool WaitsInPipeRead(pid_t process) {
    for (int i = 0; i < 1000; ++i) {
        if (ReadWholeFile("/proc/" + std::to_string(process) + "/wchan").find("pipe_read") != std::string::npos)
            return true;
        usleep(10000);
    }
    return false;
}

TEST(CliDatabaseTest, BuildDoesNotReplaceAnOutputChangedWhileItRan) {
    CliSandbox sandbox;
    const std::string output = sandbox.File("out.tvd");
    WriteWholeFile(output, "before");
    // The source comes from standard input, a FIFO: the build has looked at
    // its output and waits for the source while another program rewrites
    // the output.
    const std::string source = sandbox.File("slow.tvs");
    ASSERT_EQ(mkfifo(source.c_str(), 0600), 0);
    sandbox.stdinPath = source;
    bool waited = false;
    sandbox.whileRunning = [&](pid_t build) {
        std::ofstream feed(source, std::ios::binary);  // opens once the build has it open
        waited = WaitsInPipeRead(build);
        WriteWholeFile(output, "another program's");
        feed << "[category]\nname = A\n";
    };
    const CliResult built = sandbox.Run({"db", "build", "-", output});
    if (!waited) GTEST_SKIP() << "the system does not tell when the build waits for its input";
    EXPECT_EQ(built.status, 3);
    EXPECT_EQ(built.err, "tovix-cli: '" + output +
                             "' was changed by another program while the database was built, so it "
                             "was not replaced.\n");
    EXPECT_EQ(ReadWholeFile(output), "another program's");
}

TEST(CliDatabaseTest, UnreadableDatabasesGiveStatusThree) {
    CliSandbox sandbox;
    const std::string good = sandbox.BuildDatabase(sampleSource);
    std::string bytes = ReadWholeFile(good);
    WriteWholeFile(sandbox.File("cut.tvd"), bytes.substr(0, bytes.size() / 2));

    struct Case {
        std::vector<std::string> arguments;
        std::string err;
    };
    const Case cases[] = {
        {{"db", "dump", "missing.tvd"}, "tovix-cli: Could not open file 'missing.tvd' for reading.\n"},
        {{"db", "dump", "cut.tvd"}, "tovix-cli: Could not read file 'cut.tvd'.\n"},
        {{"--database", "missing.tvd", "1", "inch", "foot"},
         "tovix-cli: Could not open file 'missing.tvd' for reading.\n"},
        {{"--database", "cut.tvd", "list"}, "tovix-cli: Could not read file 'cut.tvd'.\n"},
        {{"--database", good, "--user", "cut.tvd", "1", "inch", "foot"},
         "tovix-cli: Could not read file 'cut.tvd'.\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.arguments));
        const CliResult result = sandbox.Run(c.arguments);
        EXPECT_EQ(result.status, 3);
        EXPECT_EQ(result.out, "");
        EXPECT_EQ(result.err, c.err);
    }
    // Only the database the search finds is one to reinstall.
    WriteWholeFile(sandbox.File("Tovix.tvd"), bytes.substr(0, bytes.size() / 2));
    const CliResult found = sandbox.Run({"1", "inch", "foot"});
    EXPECT_EQ(found.status, 3);
    EXPECT_EQ(found.err, "tovix-cli: Could not read file 'Tovix.tvd'.  Try reinstalling this file.\n");
}

// Devices, FIFOs and directories are never read: the main data file gives
// 351, the settings and user additions are passed over with a warning.
TEST(CliDatabaseTest, NamesThatAreNotRegularFilesAreNeverRead) {
    CliSandbox sandbox;
    const std::string good = sandbox.BuildDatabase(sampleSource);
    ASSERT_EQ(::mkfifo(sandbox.File("fifo").c_str(), 0600), 0);
    std::filesystem::create_symlink("fifo", sandbox.File("fifo-link"));
    std::filesystem::create_directory(sandbox.File("folder"));
    auto skipped = [](const std::string& name) {
        return "tovix-cli: '" + name + "' is not a regular file, so it was not read and will not be written.\n";
    };
    struct Case {
        std::vector<std::string> options;
        int status;
        std::string out;
        std::string err;
    };
    const Case cases[] = {
        {{"--database", "/dev/zero"}, 3, "", "tovix-cli: Could not read file '/dev/zero'.\n"},
        {{"--database", "folder"}, 3, "", "tovix-cli: Could not read file 'folder'.\n"},
        {{"--database", "fifo"}, 3, "", "tovix-cli: Could not read file 'fifo'.\n"},
        {{"--database", "fifo-link"}, 3, "", "tovix-cli: Could not read file 'fifo-link'.\n"},
        {{"--database", good, "--settings", "fifo"}, 0, "1 ft\n", skipped("fifo")},
        {{"--database", good, "--settings", "/dev/zero"}, 0, "1 ft\n", skipped("/dev/zero")},
        {{"--database", good, "--user", "/dev/zero"}, 0, "1 ft\n", skipped("/dev/zero")},
        {{"--database", good, "--user", "fifo"}, 0, "1 ft\n", skipped("fifo")},
        {{"--database", good, "--user", "folder"}, 0, "1 ft\n", skipped("folder")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.options));
        std::vector<std::string> arguments = c.options;
        arguments.insert(arguments.end(), {"--no-alternatives", "12", "inch", "foot"});
        const CliResult result = sandbox.Run(arguments);
        EXPECT_EQ(result.status, c.status);
        EXPECT_EQ(result.out, c.out);
        EXPECT_EQ(result.err, c.err);
    }
}

// A FIFO at any name the programs read is refused at once instead of
// waiting for a writer that never comes (the runner ends a run that hangs).
TEST(CliDatabaseTest, AFifoAtEveryReadPathIsRefusedWithoutWaiting) {
    CliSandbox sandbox;
    const std::string good = sandbox.BuildDatabase(sampleSource);
    const std::string withFifo = sandbox.BuildDatabase(sampleSource, "fifo-beside");
    std::filesystem::remove(sandbox.File("fifo-beside.tvm"));
    for (const std::string& name : {sandbox.File("fifo"), sandbox.File("fifo-beside.tvm")})
        ASSERT_EQ(::mkfifo(name.c_str(), 0600), 0) << name;
    const std::string unreadable = "tovix-cli: Could not read file 'fifo'.\n";
    struct Case {
        std::vector<std::string> arguments;
        int status;
        std::string out;
        std::string err;
    };
    const Case cases[] = {
        {{"--database", "fifo", "factor", "inch", "foot"}, 3, "", unreadable},
        {{"--database", "fifo", "batch", "inch", "foot"}, 3, "", unreadable},
        // Without its metadata file the database still answers.
        {{"--database", withFifo, "--no-alternatives", "12", "inch", "foot"}, 0, "1 ft\n", ""},
        {{"db", "build", "fifo", "out.tvd"}, 3, "", "tovix-cli: Could not read file 'fifo'.\n"},
        {{"db", "dump", "fifo"}, 3, "", unreadable},
        {{"rates", "update", "--source", "fifo"}, 3, "", "tovix-cli: The currency rates could not be updated: fifo is not a file\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.arguments));
        const CliResult result = sandbox.Run(c.arguments);
        EXPECT_EQ(result.status, c.status);
        EXPECT_EQ(result.out, c.out);
        EXPECT_EQ(result.err, c.err);
    }
    EXPECT_FALSE(std::filesystem::exists(sandbox.File("out.tvd")));

    // A FIFO as the rates file leaves the Currency category out.
    const std::filesystem::path rates = sandbox.DataDirectory() / "currency-rates.txt";
    std::filesystem::create_directories(sandbox.DataDirectory());
    ASSERT_EQ(::mkfifo(rates.c_str(), 0600), 0);
    const CliResult converted = sandbox.Run({"--database", good, "--no-alternatives", "12", "inch", "foot"});
    EXPECT_EQ(converted.status, 0);
    EXPECT_EQ(converted.out, "1 ft\n");
    EXPECT_EQ(converted.err, "tovix-cli: could not read " + rates.string() + "; the Currency category is left out\n");
}

// The sample database as "Tovix.tvd" in the current directory, and a user
// additions file that adds a unit and changes another.
class CliFilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        sandbox.BuildDatabase(sampleSource, "Tovix");
        const std::string additions =
            "[category]\nname = Length\ndescription = Distance, in metres.\nicon-index = 1\n"
            "[unit]\nnames = league\nsystems = Old\nabbreviations = \" lea\"\nfactor = 4828.032\n"
            "[unit]\nnames = inch\nsystems = Imperial\nabbreviations = \" in\"\nfactor = 0.025\n";
        const std::string user = sandbox.BuildDatabase(additions, "additions");
        std::filesystem::create_directories(sandbox.DataDirectory());
        std::filesystem::copy_file(user, sandbox.DataDirectory() / "user.tvd");
    }

    CliSandbox sandbox;
};

TEST_F(CliFilesTest, FindsTheDesktopProgramsFilesAndMergesTheUserAdditions) {
    EXPECT_EQ(sandbox.Run({"1", "league", "mile"}).out, "3 mi\n");
    EXPECT_EQ(sandbox.Run({"--no-alternatives", "1", "inch", "m"}).out, "0.025 m\n");

    const CliResult none = sandbox.Run({"--user", "none", "1", "league", "mile"});
    EXPECT_EQ(none.status, 2);
    EXPECT_EQ(none.err, "tovix-cli: unknown unit 'league'\n");
    EXPECT_EQ(sandbox.Run({"--user", "none", "--no-alternatives", "1", "inch", "m"}).out, "0.025 4 m\n");

    // A file named on the command line is taken from the current directory.
    EXPECT_EQ(sandbox.Run({"--user", "additions.tvd", "1", "league", "mile"}).out, "3 mi\n");
    // A user additions file that is missing is no error.
    EXPECT_EQ(sandbox.Run({"--user", "absent.tvd", "--no-alternatives", "1", "inch", "m"}).out, "0.025 4 m\n");
}

TEST_F(CliFilesTest, TakesTheFormatFromTheSettings) {
    WriteWholeFile(sandbox.ConfigDirectory() / "tovix.ini",
                   "[Format]\nSignificant Digits=3\nShow Alternative Format=0\n"
                   "[Options]\nUser Additions=none-such.tvd\n");
    WriteWholeFile(sandbox.File("other.ini"), "[format]\nuse thousands separators=0\n");

    EXPECT_EQ(sandbox.Run({"1", "mile", "inch"}).out, "6.34e+004 in\n");
    EXPECT_EQ(sandbox.Run({"--digits", "5", "1", "mile", "inch"}).out, "63,360 in\n");
    // The settings' user additions file is in the user's data directory.
    EXPECT_EQ(sandbox.Run({"1", "league", "mile"}).status, 2);
    // --settings replaces the settings file: defaults apart from its keys,
    // so all ten digits, the alternatives and the default "user.tvd", whose
    // inch of 0.025 m leaves 5.25 ft without a breakdown into inches.
    EXPECT_EQ(sandbox.Run({"--settings", "other.ini", "1.6002", "metre", "foot"}).out,
              "5.25 ft\n5.25 feet\n1.75 yd\n");
    EXPECT_EQ(sandbox.Run({"--settings", "other.ini", "1", "mile", "inch"}).out, "64373.76 in\n");
    EXPECT_EQ(sandbox.Run({"--settings", "other.ini", "1", "league", "mile"}).out, "3 mi\n");
}

TEST_F(CliFilesTest, NeverWritesTheDatabaseOrTheSettings) {
    WriteWholeFile(sandbox.ConfigDirectory() / "tovix.ini", "; the user's own\n[Format]\nSignificant Digits=12\n");
    const auto before = sandbox.Snapshot();
    const std::vector<std::vector<std::string>> runs = {
        {"1", "inch", "foot"}, {"list"},       {"find", "inch"}, {"units", "--tsv"},
        {"factor", "inch", "foot"}, {"1", "broken", "metre"}, {"batch", "inch", "foot"},
        {"--user", "Tovix.tvd", "1", "inch", "foot"},
    };
    for (const auto& arguments : runs) sandbox.Run(arguments, "1\n2\n");
    EXPECT_EQ(sandbox.Snapshot(), before);
}

}  // namespace
}  // namespace kestu::test
