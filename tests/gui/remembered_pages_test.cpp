// Remembered pages across restarts, first visits and the Recent menu, driven as a user does.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <fcntl.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QComboBox>
#include <QCursor>
#include <QTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>

#include "app/command_ids.h"
#include "app/pairs_menu.h"
#include "app/search_field.h"
#include "app_fixture.h"
#include "database/category_sheet.h"
#include "page/category_page_widget.h"
#include "page/category_sheet_widget.h"

namespace kestu::test {
namespace {

class RememberedPagesTest : public StartedAppTest {
protected:
    std::string Settings() const {
        QFile file(QString::fromStdString(SettingsFile()));
        if (!file.open(QIODevice::ReadOnly)) return {};
        return file.readAll().toStdString();
    }

    // Goes to tab `tab` as a click on it does.
    CategoryPageWidget* Visit(int tab) {
        Sheet()->setCurrentIndex(tab);
        return Sheet()->ActivePage();
    }

    void TypeAndEnter(CategoryPageWidget* page, const QString& text) {
        page->ValueBox()->clear();
        QTest::keyClicks(page->ValueBox(), text);
        QTest::keyClick(page->ValueBox(), Qt::Key_Return);
    }

    PairsMenu& Pairs() const { return *Frame()->Pairs(); }
};

TEST_F(RememberedPagesTest, APageNeverOpenedWritesNothingAndAnOldSelfPairIsNoChoice) {
    ShutDown();
    const std::string written = Settings();
    // Length opened at start; the two others were never shown.
    EXPECT_NE(written.find("[Length Category]"), std::string::npos) << written;
    EXPECT_EQ(written.find("[Shirt Sizes Category]"), std::string::npos) << written;
    EXPECT_EQ(written.find("[Temperature Category]"), std::string::npos) << written;

    // What an earlier run left for a page never opened reads as no choice:
    // the page starts as on a first start instead of on Celsius to Celsius.
    WriteSettings("[Temperature Category]\nFrom System=0\nFrom Unit=0\nTo System=0\nTo Unit=0\n");
    ASSERT_TRUE(Start());
    CategoryPageWidget* temperature = Visit(2);
    EXPECT_NE(temperature->FromUnitList()->currentText(), temperature->ToUnitList()->currentText());
}

TEST_F(RememberedPagesTest, AFirstVisitShowsAQuantityOfItsOwnCategoryAndARestartKeepsItAsShown) {
    CategoryPageWidget* length = Sheet()->ActivePage();
    TypeAndEnter(length, "2.5");
    CategoryPageWidget* temperature = Visit(2);
    ASSERT_TRUE(temperature->IsCreated());
    // Not 2.5 metres read as 2.5 base units of temperature.
    EXPECT_EQ(temperature->ValueText(), "1");
    ASSERT_TRUE(Choose(temperature->FromSystemList(), "Common"));
    ASSERT_TRUE(Choose(temperature->FromUnitList(), "Fahrenheit"));
    ASSERT_TRUE(Choose(temperature->ToUnitList(), "Celsius"));
    TypeAndEnter(temperature, "-40");
    EXPECT_EQ(temperature->AnswersText().substr(0, 3), "-40");
    ShutDown();

    ASSERT_TRUE(Start());
    temperature = Visit(2);
    EXPECT_EQ(temperature->FromUnitList()->currentText(), "Fahrenheit");
    EXPECT_EQ(temperature->ValueText(), "-40");
    EXPECT_EQ(temperature->AnswersText().substr(0, 3), "-40");
}

TEST_F(RememberedPagesTest, RecentHoldsTheConversionsMadeWithTheirOwnUnits) {
    // Looking at pages records nothing.
    Visit(2);
    Visit(0);
    EXPECT_TRUE(Pairs().Recent().Pairs().empty());

    // A jump from the search.
    Frame()->Search()->Edit()->setFocus();
    QTest::keyClicks(Frame()->Search()->Edit(), "3 ft to m");
    QTest::keyClick(Frame()->Search()->Edit(), Qt::Key_Return);
    ASSERT_FALSE(Pairs().Recent().Pairs().empty());
    EXPECT_EQ(Pairs().Recent().Pairs()[0], (ConversionPair{"Length", "foot", "metre"}));

    // Convert! on a page changed after it was entered: the pair converted.
    CategoryPageWidget* temperature = Visit(2);
    ASSERT_TRUE(Choose(temperature->FromSystemList(), "Common"));
    ASSERT_TRUE(Choose(temperature->FromUnitList(), "Fahrenheit"));
    ASSERT_TRUE(Choose(temperature->ToUnitList(), "Celsius"));
    Frame()->Action(command::convert)->trigger();
    EXPECT_EQ(Pairs().Recent().Pairs()[0], (ConversionPair{"Temperature", "Fahrenheit", "Celsius"}));

    // A pause in live conversion.
    ASSERT_TRUE(Choose(temperature->FromUnitList(), "Celsius"));
    ASSERT_TRUE(Choose(temperature->ToUnitList(), "Fahrenheit"));
    QTest::keyClicks(temperature->ValueBox(), "5");
    EXPECT_EQ(Pairs().Recent().Pairs()[0].from, "Fahrenheit");
    QTest::qWait(CategoryPageWidget::settleDelay + 300);
    EXPECT_EQ(Pairs().Recent().Pairs()[0], (ConversionPair{"Temperature", "Celsius", "Fahrenheit"}));

    // Enter on a named value; the entry "52 " is kept without its blank
    // and still leads back to its page.
    CategoryPageWidget* shirts = Visit(1);
    ASSERT_TRUE(Choose(shirts->FromSystemList(), "US"));
    ASSERT_TRUE(Choose(shirts->ToSystemList(), "EU"));
    TypeAndEnter(shirts, "x-large");
    const ConversionPair sizes{"Shirt Sizes", "x-large", "52"};
    EXPECT_EQ(Pairs().Recent().Pairs()[0], sizes);
    Visit(0);
    ASSERT_TRUE(Pairs().Go(sizes));
    EXPECT_EQ(Sheet()->ActivePage()->ToUnitList()->currentText(), "52 ");
    EXPECT_EQ(Pairs().Recent().Pairs().size(), 4u);
}

TEST_F(RememberedPagesTest, ASaveWaitingForAnotherProgramsLockKeepsTheWindowAliveAndSaysSo) {
    Sheet()->SetDataChanged();
    const std::string lockName = Sheet()->Data().SavedFile() + ".lock";
    ASSERT_TRUE(QDir().mkpath(QFileInfo(QString::fromStdString(lockName)).path()));
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    // A second process holds the lock for 800 ms, then lets go.
    const pid_t holder = ::fork();
    ASSERT_GE(holder, 0);
    if (holder == 0) {
        const int fd = ::open(lockName.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC, 0600);
        if (fd < 0 || ::flock(fd, LOCK_EX) != 0) ::_exit(1);
        const char byte = 1;
        if (::write(ready[1], &byte, 1) != 1) ::_exit(1);
        ::usleep(800 * 1000);
        ::_exit(0);
    }
    ::close(ready[1]);
    char byte = 0;
    const ssize_t got = ::read(ready[0], &byte, 1);
    ::close(ready[0]);
    ASSERT_EQ(got, 1);

    QString statusDuringWait;
    bool waitCursor = false;
    int ticks = 0;
    QTimer ticker;
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        if (++ticks == 3) {
            statusDuringWait = Frame()->StatusPrompt();
            waitCursor = QApplication::overrideCursor() != nullptr &&
                         QApplication::overrideCursor()->shape() == Qt::WaitCursor;
        }
    });
    ticker.start(100);
    messages.answers = {MessageAnswer::Yes};
    EXPECT_TRUE(Sheet()->SaveDatabase());
    ticker.stop();
    int status = 0;
    ::waitpid(holder, &status, 0);
    // The event loop ran while the save waited, and no question came:
    // the lock was free before the ten seconds were up.
    EXPECT_GE(ticks, 3);
    EXPECT_TRUE(statusDuringWait.startsWith("Waiting for another program to finish saving")) << statusDuringWait.toStdString();
    EXPECT_TRUE(waitCursor);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(messages.messages.size(), 1u);
    EXPECT_FALSE(Sheet()->Data().SaveCancelled());
    // Exit asks again about the data; not this time.
    messages.answers = {MessageAnswer::No};
}

}  // namespace
}  // namespace kestu::test
