// The Show All dialog: its lines, "Go To", the jumps and the file "convert.txt".
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <csignal>
#include <filesystem>
#include <string>
#include <vector>

#include <sys/resource.h>

#include <QFile>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include "app/command_ids.h"
#include "app/show_all_dialog.h"
#include "dialog_fixture.h"
#include "kestu_version.h"
#include "platform/string_table.h"

namespace kestu::test {
namespace {

struct ExpectedLine {
    std::string text;
    bool carriesUnit;
};

const std::string rule(56, '-');

// Every line of the list for DialogTestCategories, in order.
std::vector<ExpectedLine> ExpectedLines() {
    return {
        {"KestuConvert Available Conversions", false},
        {version::legalCopyright, false},
        {"", false},
        {"Length and distance", false},
        {rule, false},
        {"metre[ m], 1", true},
        {"meter[ m], 1", true},
        {"kilometre[ km], 1000", true},
        {"megametre[ Mm], 1e6", true},
        {"foot[ ft], 0.3048", true},
        {"inch[ in], foot/12", true},
        {"rod[ rd], 5.0292", true},
        {"nautical mile[ nmi], 1852", true},
        {"sea mile[ nmi], 1852", true},
        {"NM [obsolete][ nmi], 1852", true},
        {"pace, 0.762", true},
        {"", false},
        {"Men's shirt sizes", false},
        {rule, false},
        {"small(US)", true},
        {"S(US)", true},
        {"large(US)", true},
        {"tall(US)", true},
        {"x-large(US)", true},
        {"44(EU)", true},
        {"48(EU)", true},
        {"52 [EU](EU)", true},
        {"", false},
        {"Data storage", false},
        {rule, false},
        {"byte[ B], 1", true},
        {"yottabyte[ YB], 1e24", true},
        {"", false},
        {"Temperature", false},
        {rule, false},
        {"Celsius[ \xC2\xB0""C], 1", true},
        {"Fahrenheit[ \xC2\xB0""F], 1", true},
        {"kelvin[ K], 1", true},
        {"", false},
    };
}

std::string ExpectedFile() {
    std::string text;
    for (const ExpectedLine& line : ExpectedLines()) text += line.text + "\r\n";
    return text;
}

std::string ReadFile(const std::string& path) {
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::ReadOnly)) return "(unreadable)";
    return file.readAll().toStdString();
}

class ShowAllDialogTest : public DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        dialog = std::make_unique<ShowAllDialog>(*Sheet(), messages, files.currentDirectory,
                                                 version::legalCopyright, Frame());
        dialog->show();
    }
    void TearDown() override {
        dialog.reset();
        DialogTest::TearDown();
    }

    int Row(const std::string& text) const {
        const auto found = dialog->List()->findItems(QString::fromStdString(text), Qt::MatchExactly);
        return found.isEmpty() ? -1 : dialog->List()->row(found.front());
    }
    void SelectLine(const std::string& text) {
        const int row = Row(text);
        ASSERT_GE(row, 0) << text;
        dialog->List()->setCurrentRow(row);
    }
    void DoubleClickLine(const std::string& text) {
        QListWidget* list = dialog->List();
        const int row = Row(text);
        ASSERT_GE(row, 0) << text;
        list->scrollToItem(list->item(row));
        const QPoint centre = list->visualItemRect(list->item(row)).center();
        ASSERT_EQ(list->itemAt(centre), list->item(row)) << text;
        // A real double-click: a click, then the second press that the
        // platform reports as a double-click.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, centre);
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, centre);
    }
    std::string ConvertText() const { return files.currentDirectory + "/convert.txt"; }

    std::unique_ptr<ShowAllDialog> dialog;
};

TEST_F(ShowAllDialogTest, ListsEveryNameOfEveryUnitAndGoToIsEnabledOnlyOnUnitLines) {
    const std::vector<ExpectedLine> expected = ExpectedLines();
    QListWidget* list = dialog->List();
    ASSERT_EQ(list->count(), static_cast<int>(expected.size()));
    EXPECT_FALSE(dialog->GoToButton()->isEnabled()) << "nothing is selected at first";
    for (int row = 0; row < list->count(); ++row) {
        const ExpectedLine& line = expected[static_cast<std::size_t>(row)];
        EXPECT_EQ(list->item(row)->text().toStdString(), line.text) << "row " << row;
        list->setCurrentRow(row);
        EXPECT_EQ(dialog->GoToButton()->isEnabled(), line.carriesUnit) << "row " << row;
        EXPECT_EQ(dialog->LineUnit(row) != nullptr, line.carriesUnit) << "row " << row;
    }
    // Every name of a unit stands for the same unit, which knows its tab.
    const Unit* nauticalMile = dialog->LineUnit(Row("nautical mile[ nmi], 1852"));
    ASSERT_NE(nauticalMile, nullptr);
    EXPECT_EQ(dialog->LineUnit(Row("sea mile[ nmi], 1852")), nauticalMile);
    EXPECT_EQ(dialog->LineUnit(Row("NM [obsolete][ nmi], 1852")), nauticalMile);
    EXPECT_EQ(dialog->LineUnit(Row("kelvin[ K], 1"))->categoryIndex, temperatureTab);
    EXPECT_EQ(dialog->LineUnit(Row("byte[ B], 1"))->categoryIndex, storageTab);
}

TEST_F(ShowAllDialogTest, LinesWithoutAUnitDoNothingWhenDoubleClickedOrGoneTo) {
    const QString fromBefore = FromUnitText();
    for (const std::string& text : {std::string("KestuConvert Available Conversions"), rule,
                                    std::string("Temperature")}) {
        SelectLine(text);
        dialog->GoTo();
        DoubleClickLine(text);
        EXPECT_TRUE(dialog->isVisible()) << text;
        EXPECT_EQ(dialog->result(), 0) << text;
    }
    // The blank line after the title.
    dialog->List()->setCurrentRow(2);
    EXPECT_FALSE(dialog->GoToButton()->isEnabled());
    dialog->GoTo();
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(Sheet()->currentIndex(), lengthTab);
    EXPECT_EQ(FromUnitText(), fromBefore);
    EXPECT_TRUE(messages.messages.empty());
}

TEST_F(ShowAllDialogTest, GoToJumpsToAUnitOfAnotherCategoryAndCloses) {
    ASSERT_EQ(Sheet()->currentIndex(), lengthTab);
    SelectLine("Fahrenheit[ \xC2\xB0""F], 1");
    QTest::mouseClick(dialog->GoToButton(), Qt::LeftButton);
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(Sheet()->currentIndex(), temperatureTab);
    EXPECT_EQ(FromUnitText(), "Fahrenheit");
    EXPECT_TRUE(messages.messages.empty());
}

TEST_F(ShowAllDialogTest, DoubleClickJumpsByAnyNameOfTheUnit) {
    DoubleClickLine("sea mile[ nmi], 1852");
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(Sheet()->currentIndex(), lengthTab);
    // The page selects the unit under the first of its names in the list.
    const Unit* selected =
        CategoryPageWidget::EntryUnit(ActivePage()->FromUnitList(), ActivePage()->FromUnitList()->currentIndex());
    ASSERT_NE(selected, nullptr);
    EXPECT_EQ(selected->names, "nautical mile|sea mile|NM [obsolete]");
}

TEST_F(ShowAllDialogTest, JumpToAHiddenPrefixShowsItsMessageAndStillCloses) {
    ASSERT_EQ(settings.showPrefixes, 0);
    Sheet()->ActivatePage(temperatureTab);
    SelectLine("yottabyte[ YB], 1e24");
    dialog->GoTo();
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(messages.Take(), std::vector<std::string>({StringText(302)}));
    // The page was made active and stays on its first unit.
    EXPECT_EQ(Sheet()->currentIndex(), storageTab);
    EXPECT_EQ(FromUnitText(), "byte");
}

TEST_F(ShowAllDialogTest, ConvertTextHoldsEveryLineEndedByCarriageReturnAndLineFeedAndIsReplaced) {
    // A longer file from before must not leave its tail behind.
    {
        QFile old(QString::fromStdString(ConvertText()));
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write(QByteArray(100000, 'x'));
    }
    const std::string expected = ExpectedFile();
    for (int run = 0; run < 2; ++run) {
        QTest::mouseClick(dialog->MakeConvertTextButton(), Qt::LeftButton);
        EXPECT_EQ(ReadFile(ConvertText()), expected) << "run " << run;
        ASSERT_EQ(messages.messages.size(), 1U);
        EXPECT_EQ(messages.messages[0].text, StringText(ShowAllDialog::createdMessage));
        EXPECT_EQ(messages.messages[0].icon, MessageIcon::None);
        messages.Take();
    }
    // UTF-8 without a byte-order mark: the file starts with the title, and
    // the degree sign is its two UTF-8 bytes.
    EXPECT_EQ(expected.rfind("KestuConvert", 0), 0U);
    EXPECT_NE(expected.find("Celsius[ \xC2\xB0""C], 1\r\n"), std::string::npos);
    EXPECT_TRUE(dialog->isVisible());
}

TEST_F(ShowAllDialogTest, FileThatCannotBeCreatedIsReportedWithAStopIcon) {
    // A folder of that name cannot be opened as a file.
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(ConvertText())));
    EXPECT_FALSE(dialog->MakeConvertText());
    ASSERT_EQ(messages.messages.size(), 1U);
    EXPECT_EQ(messages.messages[0].text, StringText(ShowAllDialog::notCreatedMessage));
    EXPECT_EQ(messages.messages[0].icon, MessageIcon::Stop);
    EXPECT_TRUE(dialog->isVisible());
}

// Keeps regular files of this process below `bytes` while it lives; a write
// past the limit then fails with an error instead of ending the process.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &saved_);
        previous_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = saved_;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, previous_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit saved_{};
    void (*previous_)(int) = nullptr;
};

// The names in the current directory that a save of convert.txt would
// use for its temporary file.
std::vector<std::string> TemporaryNames(const std::string& directory) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(directory)) {
        const std::string name = entry.path().filename().string();
        if (name.rfind("convert.txt.", 0) == 0) names.push_back(name);
    }
    return names;
}

TEST_F(ShowAllDialogTest, WriteErrorKeepsTheEarlierFileWholeAndReportsAnInternalError) {
    const std::string expected = ExpectedFile();
    constexpr rlim_t limit = 200;
    ASSERT_GT(expected.size(), limit);
    {
        QFile old(QString::fromStdString(ConvertText()));
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("an earlier list\r\n");
    }
    bool written = true;
    {
        const FileSizeLimit small(limit);
        written = dialog->MakeConvertText();
    }
    EXPECT_FALSE(written);
    EXPECT_EQ(ReadFile(ConvertText()), "an earlier list\r\n");
    EXPECT_TRUE(TemporaryNames(files.currentDirectory).empty());
    ASSERT_EQ(messages.messages.size(), 1U);
    EXPECT_EQ(messages.messages[0].text, "Internal application error.");
    EXPECT_EQ(messages.messages[0].icon, MessageIcon::Stop);
    EXPECT_TRUE(dialog->isVisible());
}

TEST_F(ShowAllDialogTest, ALinkNamedConvertTextIsReplacedNotFollowed) {
    // Someone sharing the current directory leaves convert.txt pointing at
    // a file of ours; that file must stay as it is, for root as for anyone.
    const std::string victim = files.currentDirectory + "/victim.txt";
    {
        QFile file(QString::fromStdString(victim));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("keep me");
    }
    std::filesystem::create_symlink(victim, ConvertText());
    EXPECT_TRUE(dialog->MakeConvertText());
    EXPECT_EQ(ReadFile(victim), "keep me");
    EXPECT_FALSE(std::filesystem::is_symlink(ConvertText()));
    EXPECT_EQ(ReadFile(ConvertText()), ExpectedFile());
    ASSERT_EQ(messages.messages.size(), 1U);
    EXPECT_EQ(messages.messages[0].text, StringText(ShowAllDialog::createdMessage));
}

TEST_F(ShowAllDialogTest, CommandOpensTheDialogModallyOverTheSheet) {
    dialog.reset();
    const auto seen = ExpectModal<ShowAllDialog>([this](ShowAllDialog& shown) {
        EXPECT_EQ(shown.windowTitle(), "Show All");
        ExpectHelpTopic(shown.HelpButton(), "show-all.html");
        const auto found = shown.List()->findItems("kelvin[ K], 1", Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1);
        shown.List()->setCurrentItem(found.front());
        shown.GoTo();
    });
    Frame()->Action(command::showAll)->trigger();
    EXPECT_EQ(*seen, 1);
    EXPECT_EQ(Sheet()->currentIndex(), temperatureTab);
    EXPECT_EQ(FromUnitText(), "kelvin");
}

}  // namespace
}  // namespace kestu::test
