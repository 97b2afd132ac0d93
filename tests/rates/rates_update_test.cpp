// Updating the rates from a server on this machine and from files: what is
// accepted, what fails, and that a failure leaves the rates file as it was.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "local_http_server.h"
#include "platform/string_table.h"
#include "rates/rates_file.h"
#include "rates/rates_update.h"

namespace kestu::test {
namespace {

namespace fs = std::filesystem;

std::string Fixture(const std::string& name) {
    std::ifstream in(fs::path(KESTU_RATES_FIXTURES) / name, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

class RatesUpdateTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "kestu-rates-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        root = pattern;
        request.ratesPath = (root / "data" / "kestuconvert" / ratesFileName).string();
        request.today = *ParseIsoDate("2026-12-22");
    }
    void TearDown() override {
        std::error_code error;
        fs::remove_all(root, error);
    }

    UpdateOutcome Update(const std::string& source) {
        request.source = source;
        return UpdateRates(request, files);
    }

    fs::path root;
    UpdateRequest request;
    LocalFileOperations files;
};

TEST_F(RatesUpdateTest, AGoodDocumentBecomesTheRatesFile) {
    const std::string xml = Fixture("good.xml");
    LocalHttpServer server({{"/good.xml", LocalHttpServer::Ok(xml)}});
    const UpdateOutcome outcome = Update(server.Url("/good.xml"));
    ASSERT_EQ(outcome.status, UpdateStatus::Updated) << outcome.message;
    EXPECT_EQ(outcome.table.date, "2026-12-18");
    EXPECT_EQ(outcome.table.rates.size(), 4u);

    const RatesFileReading stored = ReadRatesFile(files, request.ratesPath);
    ASSERT_TRUE(stored.table) << stored.error;
    EXPECT_EQ(stored.table->source, server.Url("/good.xml"));
    EXPECT_EQ(stored.table->date, "2026-12-18");
    ASSERT_EQ(stored.table->rates.size(), 4u);
    EXPECT_EQ(stored.table->rates[1].code, "JPY");
    EXPECT_EQ(stored.table->rates[1].perEuro, 160.5);
    // No temporary file is left beside it.
    EXPECT_EQ(std::distance(fs::directory_iterator(fs::path(request.ratesPath).parent_path()),
                            fs::directory_iterator()),
              1);
}

TEST_F(RatesUpdateTest, EveryFailureKeepsThePreviousRatesByteForByte) {
    const std::string xml = Fixture("good.xml");
    const std::string huge(2 * 1024 * 1024, ' ');
    LocalHttpServer server({
        {"/truncated.xml", LocalHttpServer::Ok(xml.substr(0, xml.size() / 2))},
        {"/cut.xml", LocalHttpServer::Cut(xml.substr(0, xml.size() / 2))},
        {"/malformed.xml", LocalHttpServer::Ok("<gesmes:Envelope><Cube><Cube time='2026-12-18'>")},
        {"/no-rates.xml", LocalHttpServer::Ok(
             "<e:Envelope xmlns:e='x'><Cube><Cube time='2026-12-18'/></Cube></e:Envelope>")},
        {"/future.txt", LocalHttpServer::Ok("2027-01-30\nUSD 1.25\n")},
        {"/huge.xml", LocalHttpServer::Ok(huge)},
        {"/huge-unsized.xml", LocalHttpServer::Unsized(huge)},
        {"/silent.xml", LocalHttpServer::Silent()},
        {"/to-http", LocalHttpServer::Status(302, "Found", "Location: http://127.0.0.1:{port}/good.xml\r\n")},
        {"/error", LocalHttpServer::Status(503, "Service Unavailable")},
    });
    ASSERT_NE(server.Port(), 0);
    // The previous rates, from a file source.
    const fs::path previous = root / "previous.txt";
    std::ofstream(previous) << Fixture("good.txt");
    ASSERT_EQ(Update(previous.string()).status, UpdateStatus::Updated);
    const std::string before = ReadAll(request.ratesPath);
    ASSERT_FALSE(before.empty());

    struct Case {
        std::string source;
        UpdateStatus status;
        const char* reason;
        long totalSeconds = 30;  // the silent server is given up on sooner
    };
    const Case cases[] = {
        {server.Url("/truncated.xml"), UpdateStatus::Failed, "not well-formed"},
        {server.Url("/cut.xml"), UpdateStatus::Failed, "download failed"},
        {server.Url("/malformed.xml"), UpdateStatus::Failed, "not well-formed"},
        {server.Url("/no-rates.xml"), UpdateStatus::Failed, "no rates"},
        {server.Url("/future.txt"), UpdateStatus::Failed, "after today"},
        {server.Url("/huge.xml"), UpdateStatus::Failed, "larger than 1024 KiB"},
        {server.Url("/huge-unsized.xml"), UpdateStatus::Failed, "larger than 1024 KiB"},
        {server.Url("/silent.xml"), UpdateStatus::Failed, "in time", 2},
        {server.Url("/to-http"), UpdateStatus::Failed, "not HTTPS"},
        {server.Url("/error"), UpdateStatus::Failed, "503"},
        {server.Url("/missing"), UpdateStatus::Failed, "404"},
        {"http://127.0.0.1:1/closed", UpdateStatus::Failed, "download failed"},
        {(root / "no-such-file").string(), UpdateStatus::Failed, "cannot open"},
        {root.string(), UpdateStatus::Failed, "not a file"},
        {"http://example.org/rates.xml", UpdateStatus::Refused, "localhost"},
        {"ftp://127.0.0.1/rates.xml", UpdateStatus::Refused, "https://"},
        {"https:///rates.xml", UpdateStatus::Refused, "https://"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.source);
        request.limits.totalSeconds = c.totalSeconds;
        const UpdateOutcome outcome = Update(c.source);
        EXPECT_EQ(outcome.status, c.status);
        EXPECT_NE(outcome.message.find(c.reason), std::string::npos) << outcome.message;
        EXPECT_EQ(ReadAll(request.ratesPath), before);
    }
}

// The file layer answering every new file with one failure of the system.
class FailingNewFiles : public LocalFileOperations {
public:
    explicit FailingNewFiles(WriteResult result) : failure(result) {}
    WriteResult WriteNewFile(const std::string&, std::span<const std::uint8_t>, int) override { return failure; }
    WriteResult failure;
};

// Good rates that cannot be stored say why, in the words a database save uses.
TEST_F(RatesUpdateTest, AFailedWriteSaysWhyAsASaveOfTheDatabaseWould) {
    const std::string source = (root / "rates.txt").string();
    std::ofstream(source) << Fixture("good.txt");
    struct Case {
        WriteResult failure;
        int message;
    };
    for (const Case& c : {Case{WriteResult::DiskFull, 482}, Case{WriteResult::PermissionDenied, 483},
                          Case{WriteResult::OpenFailed, 352}}) {
        SCOPED_TRACE(c.message);
        FailingNewFiles failing(c.failure);
        request.source = source;
        const UpdateOutcome outcome = UpdateRates(request, failing);
        EXPECT_EQ(outcome.status, UpdateStatus::Failed);
        EXPECT_TRUE(outcome.writeFailed);
        EXPECT_EQ(outcome.message, FillArgument(StringText(c.message), request.ratesPath));
    }
}

TEST_F(RatesUpdateTest, AFileSourceIsHeldToTheSizeLimitAndNamedAbsolutely) {
    const fs::path big = root / "big.txt";
    std::ofstream(big) << "2026-12-18\nUSD 1.25\n" << std::string(1024 * 1024, '#');
    const UpdateOutcome refused = Update(big.string());
    EXPECT_EQ(refused.status, UpdateStatus::Failed);
    EXPECT_NE(refused.message.find("larger than"), std::string::npos) << refused.message;
    EXPECT_FALSE(fs::exists(request.ratesPath));

    const fs::path good = root / "good.xml";
    std::ofstream(good) << Fixture("good.xml");
    const fs::path current = fs::current_path();
    fs::current_path(root);
    const UpdateOutcome outcome = Update("good.xml");
    fs::current_path(current);
    ASSERT_EQ(outcome.status, UpdateStatus::Updated) << outcome.message;
    EXPECT_EQ(outcome.table.source, good.string());
}

TEST_F(RatesUpdateTest, CancellingStopsTheDownload) {
    LocalHttpServer server({{"/silent.xml", LocalHttpServer::Silent()}});
    std::atomic<bool> cancel{true};
    request.source = server.Url("/silent.xml");
    const UpdateOutcome outcome = UpdateRates(request, files, {}, &cancel);
    EXPECT_EQ(outcome.status, UpdateStatus::Cancelled);
    EXPECT_FALSE(fs::exists(request.ratesPath));
}

TEST(RateSources, HowEachTextIsTaken) {
    struct Case {
        const char* source;
        SourceKind kind;
    };
    const Case cases[] = {
        {"https://www.ecb.europa.eu/stats/eurofxref/eurofxref-daily.xml", SourceKind::Url},
        {"HTTPS://example.org/r.xml", SourceKind::Url},
        {"http://localhost:8080/r.xml", SourceKind::Url},
        {"http://127.0.0.1/r.xml", SourceKind::Url},
        {"http://LOCALHOST/r.xml", SourceKind::Url},
        {"http://localhost.example.org/r.xml", SourceKind::Refused},
        {"http://127.0.0.1.example.org/r.xml", SourceKind::Refused},
        {"http://user@example.org/r.xml", SourceKind::Refused},
        {"http://example.org/?h=127.0.0.1", SourceKind::Refused},
        {"file:///tmp/r.xml", SourceKind::Refused},
        {"rates.xml", SourceKind::File},
        {"/tmp/rates.txt", SourceKind::File},
    };
    for (const Case& c : cases) EXPECT_EQ(ClassifySource(c.source), c.kind) << c.source;
}

}  // namespace
}  // namespace kestu::test
