// The desktop program's currency rates: the Setup command, its progress and
// cancel, the Currency page without a restart, and the update at start-up,
// all against a server the test starts on 127.0.0.1.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <filesystem>
#include <fstream>
#include <sstream>

#include <QAction>
#include <QElapsedTimer>
#include <QProgressDialog>
#include <QPushButton>
#include <QSignalSpy>
#include <QStatusBar>

#include "app/command_ids.h"
#include "app/rates_updater.h"
#include "app_fixture.h"
#include "local_http_server.h"
#include "page/category_page_widget.h"

namespace kestu::test {
namespace {

std::string ReadWholeFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void WriteWholeFile(const std::filesystem::path& path, const std::string& text) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

std::string Fixture(const std::string& name) {
    return ReadWholeFile(std::filesystem::path(KESTU_RATES_FIXTURES) / name);
}

class CurrencyRatesTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        // The currency table, installed as a package installs it.
        std::filesystem::copy_file(KESTU_CURRENCY_TABLE, files.installedDataDirectory + "/currencies.tsv");
        // The progress window is expected; any other box is not.
        onModal = [this](QWidget* modal) {
            return AllowSplash(modal) || qobject_cast<QProgressDialog*>(modal) != nullptr;
        };
    }

    int CurrencyTab() const {
        for (int tab = 0; tab < Sheet()->count(); ++tab)
            if (Sheet()->tabText(tab) == QStringLiteral("Currency")) return tab;
        return -1;
    }
    std::string RatesFile() const { return files.dataHome + "/kestuconvert/currency-rates.txt"; }

    // Runs the Setup command and waits for its end; the update's status.
    int RunUpdate(const std::string& source) {
        app->Rates().request.source = source;
        QSignalSpy finished(&app->Rates(), &RatesUpdater::Finished);
        Frame()->Action(command::updateRates)->trigger();
        EXPECT_NE(Frame()->findChild<QProgressDialog*>(QStringLiteral("ratesProgress")), nullptr);
        if (!finished.wait(20000)) return -1;
        return finished.takeFirst().at(0).toInt();
    }
};

TEST_F(CurrencyRatesTest, TheSetupCommandBringsTheCurrencyPageWithoutARestart) {
    WriteDatabase();
    WriteSettings();
    ASSERT_TRUE(Start());
    EXPECT_EQ(CurrencyTab(), -1);
    QAction* update = Frame()->Action(command::updateRates);
    ASSERT_NE(update, nullptr);
    EXPECT_TRUE(update->isEnabled());
    EXPECT_TRUE(update->statusTip().startsWith(QStringLiteral("No currency rates yet")));

    LocalHttpServer server({{"/good.xml", LocalHttpServer::Ok(Fixture("good.xml"))},
                            {"/broken.xml", LocalHttpServer::Ok("<gesmes:Envelope><Cube>")}});
    EXPECT_EQ(RunUpdate(server.Url("/good.xml")), static_cast<int>(UpdateStatus::Updated));
    EXPECT_EQ(messages.Take(), std::vector<std::string>{"4 currency rates of 2026-12-18 were read from " +
                                                        server.Url("/good.xml") + "."});
    EXPECT_EQ(update->statusTip(), QStringLiteral("Download the latest currency exchange rates"));
    const int tab = CurrencyTab();
    ASSERT_GE(tab, 0);
    Sheet()->ActivatePage(tab);
    CategoryPageWidget* page = Sheet()->PageAt(tab);
    ASSERT_NE(page, nullptr);
    page->EnsureCreated();
    EXPECT_EQ(page->Category().description.rfind("Rates of 2026-12-18 from " + server.Url("/good.xml"), 0), 0u);
    // Drawn for the eye, in the program's screenshots folder when one is asked for.
    if (const char* shots = std::getenv("KESTU_SCREENSHOT_DIR")) {
        page->Convert();
        QApplication::processEvents();
        Frame()->grab().save(QString::fromUtf8(shots) + QStringLiteral("/currency-page.png"));
    }

    // A failed update says why and leaves the rates and the page as they were.
    const std::string before = ReadWholeFile(RatesFile());
    EXPECT_EQ(RunUpdate(server.Url("/broken.xml")), static_cast<int>(UpdateStatus::Failed));
    const std::vector<std::string> shown = messages.Take();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].rfind("The currency rates could not be updated: not well-formed XML", 0), 0u) << shown[0];
    EXPECT_EQ(ReadWholeFile(RatesFile()), before);
    EXPECT_GE(CurrencyTab(), 0);
    ShutDown();
}

TEST_F(CurrencyRatesTest, CancelStopsADownloadThatNeverAnswers) {
    WriteDatabase();
    WriteSettings();
    ASSERT_TRUE(Start());
    LocalHttpServer server({{"/silent.xml", LocalHttpServer::Silent()}});
    app->Rates().request.source = server.Url("/silent.xml");
    QSignalSpy finished(&app->Rates(), &RatesUpdater::Finished);
    Frame()->Action(command::updateRates)->trigger();
    auto* progress = Frame()->findChild<QProgressDialog*>(QStringLiteral("ratesProgress"));
    ASSERT_NE(progress, nullptr);
    // The window keeps working while the download waits.
    QElapsedTimer waited;
    waited.start();
    while (server.Requests() == 0 && waited.elapsed() < 5000) QApplication::processEvents(QEventLoop::AllEvents, 20);
    ASSERT_EQ(server.Requests(), 1);
    if (const char* shots = std::getenv("KESTU_SCREENSHOT_DIR"))
        progress->grab().save(QString::fromUtf8(shots) + QStringLiteral("/currency-progress.png"));
    // The user presses Cancel.
    auto* cancel = progress->findChild<QPushButton*>();
    ASSERT_NE(cancel, nullptr);
    cancel->click();
    ASSERT_TRUE(finished.wait(5000));
    EXPECT_EQ(finished.takeFirst().at(0).toInt(), static_cast<int>(UpdateStatus::Cancelled));
    EXPECT_TRUE(messages.Take().empty());
    EXPECT_FALSE(std::filesystem::exists(RatesFile()));
    EXPECT_EQ(CurrencyTab(), -1);
    ShutDown();
}

TEST_F(CurrencyRatesTest, StoredRatesMakeThePageAtLoadAndOldOnesAreUpdatedAtStartUp) {
    WriteDatabase();
    WriteWholeFile(RatesFile(), "source /somewhere/rates.txt\n2000-01-03\nUSD 1.25\n");
    // Off by default: the old rates stay.
    WriteSettings();
    ASSERT_TRUE(Start());
    ASSERT_GE(CurrencyTab(), 0);
    ShutDown();
    EXPECT_EQ(ReadWholeFile(RatesFile()), "source /somewhere/rates.txt\n2000-01-03\nUSD 1.25\n");

    LocalHttpServer server({{"/good.xml", LocalHttpServer::Ok(Fixture("good.xml"))}});
    WriteSettings("[Currency]\nUpdate At Start-up=1\nUpdate After Days=7\n");
    ASSERT_TRUE(Start());
    // The update waits for the window; it is pointed at the test's server first.
    app->Rates().request.source = server.Url("/good.xml");
    QSignalSpy finished(&app->Rates(), &RatesUpdater::Finished);
    ASSERT_TRUE(finished.wait(20000));
    EXPECT_EQ(finished.takeFirst().at(0).toInt(), static_cast<int>(UpdateStatus::Updated));
    // In the background: the status bar tells, no box.
    EXPECT_TRUE(messages.Take().empty());
    EXPECT_TRUE(Frame()->statusBar()->currentMessage().startsWith(QStringLiteral("4 currency rates")));
    EXPECT_NE(ReadWholeFile(RatesFile()).find("2026-12-18"), std::string::npos);
    const int tab = CurrencyTab();
    ASSERT_GE(tab, 0);
    EXPECT_EQ(Sheet()->PageAt(tab)->Category().description.rfind("Rates of 2026-12-18", 0), 0u);
    ShutDown();
}

TEST_F(CurrencyRatesTest, AUserCategoryNamedCurrencyWinsWithANote) {
    WriteDatabase();
    WriteSettings();
    WriteWholeFile(RatesFile(), "source /somewhere/rates.txt\n2026-12-18\nUSD 1.25\n");
    auto user = std::make_unique<CategoryPage>();
    user->name = "Currency";
    AddTestUnit(*user, "florin", "Old", "1");
    CategoryList userPages;
    userPages.push_back(std::move(user));
    ASSERT_TRUE(WriteTestDatabase(files.dataHome + "/kestuconvert/user.tvd", userPages));
    ASSERT_TRUE(Start());
    const int tab = CurrencyTab();
    ASSERT_GE(tab, 0);
    EXPECT_EQ(Sheet()->PageAt(tab)->Category().generated, 0);
    EXPECT_EQ(Sheet()->PageAt(tab)->Category().units.size(), 1u);
    EXPECT_EQ(Frame()->statusBar()->currentMessage(),
              QStringLiteral("A user category named \"Currency\" is kept; the currency rates are not shown in it."));
    ShutDown();
}

}  // namespace
}  // namespace kestu::test
