// Every typed query of tests/cli/typed_queries.tsv through tovix-cli, the search field and the Value box.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <QClipboard>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>

#include "app/search_field.h"
#include "app_fixture.h"
#include "cli/cli_runner.h"
#include "cli/json_reader.h"
#include "page/category_page_widget.h"
#include "quantity/category_metadata.h"

namespace kestu::test {
namespace {

#if defined(KESTU_SHIPPED_DATABASE) && defined(KESTU_TYPED_QUERIES)

// The question a row asks, as one line: "VALUE FROM to TO" for three
// arguments, "QUANTITY to TO" for two. Rows of a region are left out: the
// desktop program here has none.
std::vector<std::pair<int, std::string>> Questions() {
    std::vector<std::pair<int, std::string>> questions;
    std::ifstream in(KESTU_TYPED_QUERIES);
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        if (line.empty() || line[0] == '#' || line.rfind("-\t", 0) != 0) continue;
        std::string arguments = line.substr(2, line.find('\t', 2) - 2);
        std::vector<std::string> parts;
        for (std::size_t at; (at = arguments.find(" | ")) != std::string::npos; arguments.erase(0, at + 3))
            parts.push_back(arguments.substr(0, at));
        parts.push_back(arguments);
        if (parts.size() == 3) questions.emplace_back(number, parts[0] + " " + parts[1] + " to " + parts[2]);
        if (parts.size() == 2) questions.emplace_back(number, parts[0] + " to " + parts[1]);
        if (parts.size() == 1) questions.emplace_back(number, parts[0]);
    }
    return questions;
}

// The command line groups thousands with ",", the desktop program as its
// locale says (here, the C locale of the tests, not at all): the answers
// are compared without that grouping.
std::string WithoutThousands(std::string text) {
    std::erase(text, ',');
    return text;
}

// The program started on the shipped database and its metadata, with
// `extraSettings` as extra settings lines.
class ShippedAppTest : public AppTest {
protected:
    void StartOnShippedDatabase(const std::string& extraSettings = "") {
        namespace fs = std::filesystem;
        fs::copy_file(KESTU_SHIPPED_DATABASE, MainDataFile(), fs::copy_options::overwrite_existing);
        fs::copy_file(MetadataPathFor(KESTU_SHIPPED_DATABASE), MetadataPathFor(MainDataFile()),
                      fs::copy_options::overwrite_existing);
        WriteSettings(extraSettings);
        ASSERT_TRUE(Start());
    }
};

class ThreeFrontEndsTest : public ShippedAppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        StartOnShippedDatabase();
        if (HasFatalFailure()) return;
        QApplication::setActiveWindow(Frame());
        ASSERT_TRUE(QTest::qWaitForWindowActive(Frame()));
    }

    QString FirstRow() const {
        QListWidget* list = Frame()->Search()->List();
        return list->count() > 0 ? list->item(0)->text() : QString();
    }
};

TEST_F(ThreeFrontEndsTest, EveryFrontEndGivesTheCommandLinesAnswer) {
    const std::vector<std::pair<int, std::string>> questions = Questions();
    ASSERT_GT(questions.size(), 20u);
    CliSandbox sandbox;
    int answered = 0;
    for (const auto& [line, question] : questions) {
        SCOPED_TRACE(std::string(KESTU_TYPED_QUERIES) + ":" + std::to_string(line) + ": " + question);
        const CliResult cli = sandbox.Run(
            {"--database", KESTU_SHIPPED_DATABASE, "--user", "none", "--json", question}, "", {"KESTU_REGION="});
        const std::optional<JsonValue> json = JsonReader::Parse(cli.out);
        ASSERT_TRUE(json.has_value()) << cli.out;

        SearchField* search = Frame()->Search();
        search->Focus();
        search->Edit()->setText(QString::fromStdString(question));
        const std::string row = WithoutThousands(FirstRow().toStdString());
        if (cli.status != 0) {
            // Refused on the command line: the search answers nothing either.
            EXPECT_EQ(row.find(" = "), std::string::npos) << row;
            QTest::keyClick(search->Edit(), Qt::Key_Escape);
            continue;
        }
        const std::string answer = WithoutThousands((*json)["answer"].Strings().at(0));
        const std::string category = (*json)["category"].text;
        EXPECT_NE(row.find(" = " + answer + " (" + category + ")"), std::string::npos)
            << "search: " << row << "; command line: " << answer << " (" << category << ")";
        ++answered;
        // Enter takes the question to its page, where the Value box gives
        // the same answer.
        QTest::keyClick(search->Edit(), Qt::Key_Return);
        if (!search->Edit()->text().isEmpty()) {
            // An answer no page shows (in a composed unit, or mixed) leads nowhere.
            QTest::keyClick(search->Edit(), Qt::Key_Escape);
            continue;
        }
        CategoryPageWidget* page = Sheet()->ActivePage();
        EXPECT_EQ(page->Category().name, category);
        const std::string answers = WithoutThousands(page->AnswersText());
        std::string shown = answer;
        if (json->Has("key")) {
            // A named value is shown as its list entry, without the
            // qualifier the page's category already says ("EU 43.5 ").
            shown = answer.substr(0, answer.find('['));
        }
        EXPECT_EQ(answers.substr(0, answers.find("\r\n")), shown) << "Value box: " << page->ValueText();
    }
    EXPECT_GT(answered, 20);
    EXPECT_TRUE(messages.Take().empty());
}

// On a page of sizes the Value box takes a size as people type it, in
// whichever system: UK men's 8 fits a last of 33 barleycorns of 1/3 in, a
// foot of 264.4 mm, the 265 mm row, with EU 42 (a last of 42 Paris points
// of 2/3 cm, a foot of 265 mm). A name of no size leaves the page as it was.
TEST_F(ThreeFrontEndsTest, TheValueBoxOfSizesReadsASizeAsPeopleTypeIt) {
    SearchField* search = Frame()->Search();
    search->Focus();
    search->Edit()->setText(QStringLiteral("US 10 men to EU"));
    QTest::keyClick(search->Edit(), Qt::Key_Return);
    CategoryPageWidget* page = Sheet()->ActivePage();
    ASSERT_EQ(page->Category().name, "Shoe sizes (men)");
    EXPECT_EQ(page->AnswersText(), "EU 43.5 ");
    page->CopyAnswer();
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("EU 43.5"));
    const auto enter = [&](const char* typed) {
        page->ValueBox()->selectAll();
        QTest::keyClicks(page->ValueBox(), QString::fromUtf8(typed));
        QTest::keyClick(page->ValueBox(), Qt::Key_Return);
    };
    enter("UK 8 men");
    EXPECT_EQ(page->FromUnitList()->currentText(), "UK 8 ");
    EXPECT_EQ(page->AnswersText(), "EU 42 ");
    enter("US 10 women men");
    EXPECT_EQ(page->FromUnitList()->currentText(), "UK 8 ");
    EXPECT_TRUE(messages.Take().empty());
}

// The Options choice of national forms decides a bare "gallon" in the
// search field, and a new choice holds at once.
class NationalFormsChoiceTest : public ShippedAppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        regionFromSettings = true;
        StartOnShippedDatabase("[Options]\nNational Forms=uk\n");
    }

    std::string Answer(const char* question) {
        SearchField* search = Frame()->Search();
        search->Focus();
        search->Edit()->setText(QString::fromUtf8(question));
        QListWidget* list = search->List();
        const std::string row = list->count() > 0 ? list->item(0)->text().toStdString() : std::string();
        QTest::keyClick(search->Edit(), Qt::Key_Escape);
        return row;
    }
};

TEST_F(NationalFormsChoiceTest, ArithmeticOnQuantitiesAnswersAsTheCommandLineComputesIt) {
    // 6 m² is 64.583 462 5 ft² (NIST SP 811 B.8: 1 ft = 0.3048 m); 100 W for 3 h is 0.3 kWh.
    EXPECT_NE(Answer("2 m * 3 m to ft^2").find("2 m * 3 m = 64.583 462 5 ft"), std::string::npos)
        << Answer("2 m * 3 m to ft^2");
    EXPECT_NE(Answer("100 W * 3 h to kWh").find("= 0.3 kWh"), std::string::npos) << Answer("100 W * 3 h to kWh");
    // An area is no length: nothing answers.
    EXPECT_EQ(Answer("2 m * 3 m to km").find(" = "), std::string::npos) << Answer("2 m * 3 m to km");
    // Opened as a launcher opens a question (tovix --convert --copy), the
    // answer of arithmetic, which no page shows, is copied.
    EXPECT_TRUE(Frame()->Search()->OpenQuestion(QStringLiteral("2 m * 3 m to ft^2"), true));
    EXPECT_EQ(QApplication::clipboard()->text().toStdString(), "64.583 462 5 ft\u00b2");
    EXPECT_TRUE(messages.Take().empty());
}

TEST_F(NationalFormsChoiceTest, TheChosenFormsAnswerAndAChangeHoldsAtOnce) {
    // NIST SP 811 (2008) B.8: gallon (U.K.) 4.546 09 L, gallon (U.S.) 3.785 411 784 L.
    EXPECT_NE(Answer("1 gallon in L").find("= 4.546 09 L"), std::string::npos) << Answer("1 gallon in L");
    app->settings.nationalForms = "us";
    app->ApplyFormatSettings();
    EXPECT_NE(Answer("1 gallon in L").find("= 3.785 411 784 L"), std::string::npos) << Answer("1 gallon in L");
    EXPECT_TRUE(messages.Take().empty());
}

#endif

}  // namespace
}  // namespace kestu::test
