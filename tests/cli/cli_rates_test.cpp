// The rates commands and the Currency category of the real tovix-cli, with
// rates served by a server the test starts on 127.0.0.1 or read from files.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "local_http_server.h"
#include "platform/string_table.h"
#include "sample_cli_fixture.h"

namespace kestu::test {
namespace {

class CliRatesTest : public SampleCliTest {
protected:
    std::string RatesFile() const { return (sandbox.DataDirectory() / "currency-rates.txt").string(); }
    std::string Fixture(const std::string& name) const {
        return ReadWholeFile(std::filesystem::path(KESTU_RATES_FIXTURES) / name);
    }
    // Updates from a plain-form file with these lines after the date.
    CliResult UpdateFromText(const std::string& text) const {
        const std::string path = sandbox.File("rates.txt");
        WriteWholeFile(path, text);
        return Run({"rates", "update", "--source", path});
    }
};

TEST_F(CliRatesTest, BeforeTheFirstUpdateThereIsNoCurrencyAndTheProgramSaysHowToGetIt) {
    const CliResult convert = Run({"100", "USD", "EUR"});
    EXPECT_EQ(convert.status, 2);
    EXPECT_EQ(convert.err,
              "tovix-cli: unknown unit 'USD'\n"
              "tovix-cli: there are no currency rates yet: run 'tovix-cli rates update' to download them\n");
    // A unit that is no currency gets no such hint.
    EXPECT_EQ(Run({"1", "furlong", "m"}).err, "tovix-cli: unknown unit 'furlong'\n");
    const CliResult show = Run({"rates", "show"});
    EXPECT_EQ(show.status, 3);
    EXPECT_NE(show.err.find("rates update"), std::string::npos);
    EXPECT_EQ(Run({"rates", "list"}).status, 2);
    EXPECT_EQ(Run({"--source", "x", "1", "m", "m"}).status, 2);
    EXPECT_EQ(Run({"--rates", "some", "1", "m", "m"}).status, 2);
}

TEST_F(CliRatesTest, ConvertsByTheDownloadedRates) {
    LocalHttpServer server({{"/good.xml", LocalHttpServer::Ok(Fixture("good.xml"))}});
    const std::string url = server.Url("/good.xml");
    const CliResult update = Run({"rates", "update", "--source", url});
    ASSERT_EQ(update.status, 0) << update.err;
    EXPECT_EQ(update.out, "4 currency rates of 2026-12-18 were read from " + url + ".\n");

    // The fixture's rates per euro: USD 1.25, JPY 160.5, GBP 0.8, CHF 0.9375.
    struct Case {
        std::vector<std::string> arguments;
        std::string out;
    };
    const Case cases[] = {
        {{"100", "USD", "EUR"}, "80.00 EUR\n"},                 // 100 / 1.25
        {{"1", "pound sterling", "yen"}, "201 JPY\n"},          // 160.5 / 0.8 = 200.625
        {{"--digits", "6", "1", "GBP", "JPY"}, "200.625 JPY\n"},
        {{"75", "CHF", "USD"}, "100.00 USD\n"},                 // 75 / 0.9375 * 1.25
        {{"--no-abbreviations", "1000000", "JPY", "euro"}, "6,230.53\n"},
    };
    const std::string dateLine = "tovix-cli: Rates of 2026-12-18 from " + url;
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.arguments));
        const CliResult result = Run(c.arguments);
        EXPECT_EQ(result.status, 0);
        EXPECT_EQ(result.out, c.out);
        // The date line, with the age note once the fixture's date is old.
        EXPECT_EQ(result.err.rfind(dateLine, 0), 0u) << result.err;
        EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 1);
    }
    // Batch names the date once, however many answers come from the rates.
    const CliResult batch = Run({"batch"}, "1 USD EUR\n2 USD EUR\n1 m ft\n3 GBP JPY\n");
    EXPECT_EQ(batch.status, 0);
    EXPECT_EQ(batch.out, "0.80\n1.60\n3.280839895\n602\n");
    EXPECT_EQ(std::count(batch.err.begin(), batch.err.end(), '\n'), 1) << batch.err;
    const CliResult plain = Run({"1", "m", "ft"});
    EXPECT_EQ(plain.err, "");

    const CliResult show = Run({"rates", "show"});
    EXPECT_EQ(show.status, 0);
    EXPECT_EQ(show.out.substr(0, show.out.find("GBP")),
              "date\t2026-12-18\nsource\t" + url + "\nUSD\t1.25\tU.S. dollar\nJPY\t160.5\tyen\n");

    // --rates none leaves the category out, for repeatable scripts.
    const CliResult none = Run({"--rates", "none", "100", "USD", "EUR"});
    EXPECT_EQ(none.status, 2);
    EXPECT_EQ(none.err, "tovix-cli: unknown unit 'USD'\n");
    // Show All lists the currencies too.
    EXPECT_NE(Run({"find", "dollar"}).out.find("U.S. dollar"), std::string::npos);
}

TEST_F(CliRatesTest, AFailedOrRefusedUpdateKeepsThePreviousRates) {
    ASSERT_EQ(UpdateFromText(Fixture("good.txt")).status, 0);
    const std::string before = ReadWholeFile(RatesFile());
    const std::string xml = Fixture("good.xml");
    LocalHttpServer server({
        {"/truncated.xml", LocalHttpServer::Ok(xml.substr(0, 200))},
        {"/huge.xml", LocalHttpServer::Unsized(std::string(3 * 1024 * 1024, '<'))},
        {"/to-http", LocalHttpServer::Status(302, "Found", "Location: http://127.0.0.1:{port}/truncated.xml\r\n")},
    });
    struct Case {
        std::string source;
        int status;
        const char* reason;
    };
    const Case cases[] = {
        {server.Url("/truncated.xml"), 3, "not well-formed"},
        {server.Url("/huge.xml"), 3, "larger than"},
        {server.Url("/to-http"), 3, "not HTTPS"},
        {sandbox.File("missing.xml"), 3, "cannot open"},
        {"http://example.org/eurofxref-daily.xml", 2, "localhost"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.source);
        const CliResult result = Run({"rates", "update", "--source", c.source});
        EXPECT_EQ(result.status, c.status);
        EXPECT_EQ(result.out, "");
        EXPECT_NE(result.err.find(c.reason), std::string::npos) << result.err;
        EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 1) << result.err;
        EXPECT_EQ(ReadWholeFile(RatesFile()), before);
    }
}

TEST_F(CliRatesTest, ReadsTheSourceFromStandardInputAndRefusesADateTooLongAgo) {
    const CliResult piped = Run({"rates", "update", "--source", "-"}, Fixture("good.txt"));
    EXPECT_EQ(piped.status, 0) << piped.err;
    EXPECT_EQ(piped.out, "3 currency rates of 2026-12-18 were read from standard input.\n");
    // One rate is counted as one.
    const CliResult single = Run({"rates", "update", "--source", "-"}, "2026-12-18\nUSD 1.25\n");
    EXPECT_EQ(single.status, 0) << single.err;
    EXPECT_EQ(single.out, "1 currency rate of 2026-12-18 was read from standard input.\n");
    const CliResult singleJson = Run({"--json", "rates", "update", "--source", "-"}, "2026-12-18\nUSD 1.25\n");
    EXPECT_NE(singleJson.out.find("\"1 currency rate of 2026-12-18 was read from standard input.\""),
              std::string::npos)
        << singleJson.out;
    ASSERT_EQ(Run({"rates", "update", "--source", "-"}, Fixture("good.txt")).status, 0);
    const std::string before = ReadWholeFile(RatesFile());
    const CliResult old = UpdateFromText("1000-01-01\nUSD 1.25\n");
    EXPECT_EQ(old.status, 3);
    EXPECT_EQ(old.err,
              "tovix-cli: The currency rates could not be updated: line 1: the rates are dated 1000-01-01, too "
              "long ago to be current rates\n");
    EXPECT_EQ(ReadWholeFile(RatesFile()), before);
}

// The rates file that cannot be replaced gets the message db build gives.
TEST_F(CliRatesTest, AReadOnlyOrLockedRatesFileIsNamedInTheMessage) {
    ASSERT_EQ(UpdateFromText(Fixture("good.txt")).status, 0);
    ASSERT_EQ(::chmod(RatesFile().c_str(), 0444), 0);
    const CliResult readOnly = UpdateFromText(Fixture("good.txt"));
    EXPECT_EQ(readOnly.status, 3);
    EXPECT_EQ(readOnly.err, "tovix-cli: " + FillArgument(StringText(352), RatesFile()) + "\n");
    ASSERT_EQ(::chmod(RatesFile().c_str(), 0644), 0);

    // Another program holds the lock for longer than the run waits.
    const int lock = ::open((RatesFile() + ".lock").c_str(), O_RDONLY | O_CREAT, 0600);
    ASSERT_GE(lock, 0);
    ASSERT_EQ(::flock(lock, LOCK_EX), 0);
    const CliResult locked = UpdateFromText(Fixture("good.txt"));
    ::close(lock);
    EXPECT_EQ(locked.status, 3);
    EXPECT_EQ(locked.err,
              "tovix-cli: Another program is saving " + RatesFile() + "; try again when it has finished.\n");
}

TEST_F(CliRatesTest, OldRatesSayHowOldTheyAre) {
    ASSERT_EQ(UpdateFromText("2000-01-03\nUSD 1.25\n").status, 0);
    const CliResult result = Run({"1", "EUR", "USD"});
    EXPECT_EQ(result.out, "1.25 USD\n");
    EXPECT_NE(result.err.find("(rates of 2000-01-03, "), std::string::npos) << result.err;
    EXPECT_NE(result.err.find(" days old)"), std::string::npos) << result.err;
    EXPECT_NE(Run({"rates", "show"}).err.find("days old"), std::string::npos);
}

TEST_F(CliRatesTest, AUserCategoryNamedCurrencyWins) {
    ASSERT_EQ(UpdateFromText("2026-12-18\nUSD 1.25\n").status, 0);
    const std::string user = sandbox.BuildDatabase(
        "[category]\nname = Currency\n\n[unit]\nnames = florin\nabbreviations = \" USD\"\nfactor = 1\nbase = 1\n\n"
        "[unit]\nnames = ducat\nfactor = 2\n",
        "user");
    const CliResult result = sandbox.Run({"--database", database, "--user", user, "2", "ducat", "USD"});
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.out, "4 USD\n");
    EXPECT_EQ(result.err, "tovix-cli: A user category named \"Currency\" is kept; the currency rates are not shown in it.\n");
}

}  // namespace
}  // namespace kestu::test
