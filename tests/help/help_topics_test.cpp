// The help index, the shipped topics and the help window.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QAction>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTextBrowser>
#include <QTextDocument>

#include "app/help_topics.h"
#include "app/help_viewer.h"
#include "app/program_help.h"
#include "gui_fixture.h"
#include "platform/qt/ui_language.h"

namespace kestu::test {
namespace {

const QString buildHelp = QStringLiteral(KESTU_BUILD_HELP_DIR);
const QString sourceHelp = QStringLiteral(KESTU_SOURCE_HELP_DIR);

QString ReadText(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return {};
    return QString::fromUtf8(file.readAll());
}

// The templates of the program's dialogs, each with a Help topic of its own.
constexpr int dialogTemplates[] = {200, 400, 500, 600, 700, 800, 900, 1000, 1100, 1200, 1300, 1400, 1500, 2200, 2500};

class HelpTopicsTest : public GuiTest {};

TEST(HelpIndexTest, ParsesNumberAndFileLinesAndSkipsTheRest) {
    struct Case {
        const char* text;
        std::map<unsigned, QString> expected;
    };
    const Case cases[] = {
        {"0x10067\tconvert.html\n", {{0x10067, "convert.html"}}},
        {"# comment\n\n0x200C8\tmain-window.html\r\n0x10073\tprefixes.html", {{0x200C8, "main-window.html"}, {0x10073, "prefixes.html"}}},
        {"65640\tdecimal.html\n", {{65640, "decimal.html"}}},
        {"0x1zz\tbad.html\n0x10067\n\tno-number.html\n", {}},
        {"0x10067\t../outside.html\n0x10068\tsub/dir.html\n0x10069\t.hidden.html\n", {}},
        {"0x10067\ta.html\textra\n", {}},
        {"0x10067\tfirst.html\n0x10067\tsecond.html\n", {{0x10067, "first.html"}}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(HelpTopics::ParseContexts(QString::fromUtf8(c.text)), c.expected) << c.text;
}

TEST(HelpIndexTest, LoadTakesTheFirstFolderWithAnIndex) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString empty = folder.filePath("empty");
    const QString second = folder.filePath("second");
    ASSERT_TRUE(QDir().mkpath(empty));
    ASSERT_TRUE(QDir().mkpath(second));
    QFile index(second + "/contexts.txt");
    ASSERT_TRUE(index.open(QIODevice::WriteOnly));
    index.write("0x10067\tconvert.html\n");
    index.close();

    HelpTopics topics;
    EXPECT_FALSE(topics.Load({folder.filePath("missing"), empty}));
    EXPECT_TRUE(topics.Directory().isEmpty());
    ASSERT_TRUE(topics.Load({folder.filePath("missing"), empty, second}));
    EXPECT_EQ(topics.Directory(), QDir(second).absolutePath());
    EXPECT_EQ(topics.TopicFile(0x10067), QDir(second).filePath("convert.html"));
    EXPECT_TRUE(topics.TopicFile(0x10068).isEmpty());
}

// Every command of the main window and every dialog has a topic, and every
// topic the index names exists with a title and a heading.
TEST(ShippedHelpTest, EveryCommandAndDialogHasAnExistingTopic) {
    HelpTopics topics;
    ASSERT_TRUE(topics.Load({sourceHelp}));
    const QString header = ReadText(QStringLiteral(KESTU_COMMAND_IDS_HEADER));
    const QRegularExpression idPattern(QStringLiteral("constexpr int (\\w+) = (\\d+);"));
    int commands = 0;
    for (auto it = idPattern.globalMatch(header); it.hasNext();) {
        const auto match = it.next();
        ++commands;
        EXPECT_FALSE(topics.TopicFile(helpContexts::CommandContext(match.captured(2).toInt())).isEmpty())
            << "command " << match.captured(1).toStdString();
    }
    EXPECT_GE(commands, 25);
    for (int id : dialogTemplates)
        EXPECT_FALSE(topics.TopicFile(helpContexts::DialogContext(id)).isEmpty()) << "dialog " << id;
    for (const auto& [context, name] : topics.Contexts()) {
        const QString text = ReadText(topics.TopicFile(context));
        EXPECT_FALSE(text.isEmpty()) << name.toStdString();
        EXPECT_TRUE(text.contains(QRegularExpression("<title>[^<]+</title>"))) << name.toStdString();
        EXPECT_TRUE(text.contains("<h1>")) << name.toStdString();
    }
}

TEST(ShippedHelpTest, EveryLinkBetweenTopicsLeadsToAFileThatExists) {
    const QDir folder(sourceHelp);
    const QRegularExpression link(QStringLiteral("href=\"([^\"#]*)(#[^\"]*)?\""));
    int links = 0;
    for (const QString& name : folder.entryList({"*.html"}, QDir::Files)) {
        const QString text = ReadText(folder.filePath(name));
        for (auto it = link.globalMatch(text); it.hasNext();) {
            const QString target = it.next().captured(1);
            if (target.isEmpty() || target.startsWith("http:") || target.startsWith("https:")) continue;
            ++links;
            EXPECT_TRUE(QFile::exists(folder.filePath(target))) << name.toStdString() << " -> " << target.toStdString();
        }
    }
    EXPECT_GT(links, 50);
}

TEST_F(HelpTopicsTest, EachContextNumberOpensItsTopic) {
    ProgramHelp help({buildHelp}, messages);
    HelpTopics topics;
    ASSERT_TRUE(topics.Load({buildHelp}));
    ASSERT_FALSE(topics.Contexts().empty());
    for (const auto& [number, name] : topics.Contexts()) {
        ASSERT_TRUE(help.ShowHelp(number)) << std::hex << number;
        HelpViewer* viewer = help.Viewer();
        ASSERT_NE(viewer, nullptr);
        EXPECT_EQ(QFileInfo(viewer->CurrentFile()).fileName(), name) << std::hex << number;
        EXPECT_TRUE(viewer->isVisible());
        const QString title = viewer->Browser()->documentTitle();
        EXPECT_FALSE(title.isEmpty()) << name.toStdString();
        EXPECT_TRUE(viewer->windowTitle().startsWith("KestuConvert Help")) << name.toStdString();
        EXPECT_GT(viewer->Browser()->toPlainText().size(), 40) << name.toStdString();
        // The shared style sheet reaches every topic.
        EXPECT_TRUE(viewer->Browser()->document()->defaultStyleSheet().contains("h1")) << name.toStdString();
    }
    EXPECT_TRUE(messages.Take().empty());
}

TEST_F(HelpTopicsTest, ANumberWithoutATopicOpensTheContents) {
    ProgramHelp help({buildHelp}, messages);
    ASSERT_TRUE(help.ShowHelp(0x1FFFF));
    EXPECT_EQ(QFileInfo(help.Viewer()->CurrentFile()).fileName(), "index.html");
}

TEST_F(HelpTopicsTest, MissingTopicsGiveFailedToLaunchHelp) {
    // No folder at all, a folder without an index, and an index whose topic
    // file is gone.
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(Path("broken"))));
    QFile index(QString::fromStdString(Path("broken/contexts.txt")));
    ASSERT_TRUE(index.open(QIODevice::WriteOnly));
    index.write("0x10073\tprefixes.html\n0x1E142\tindex.html\n");
    index.close();
    const QStringList folders[] = {{QString::fromStdString(Path("nowhere"))},
                                   {QString::fromStdString(Path("current"))},
                                   {QString::fromStdString(Path("broken"))}};
    for (const QStringList& directories : folders) {
        ProgramHelp help(directories, messages);
        EXPECT_FALSE(help.ShowHelp(0x10073));
        EXPECT_FALSE(help.ShowContents());
        EXPECT_EQ(help.Viewer(), nullptr);
        ASSERT_EQ(messages.messages.size(), 2u);
        for (const RecordedMessage& m : messages.messages) {
            EXPECT_EQ(m.text, "Failed to launch help.");
            EXPECT_EQ(m.buttons, MessageButtons::Ok);
        }
        messages.messages.clear();
    }
}

TEST_F(HelpTopicsTest, BackForwardAndContentsMoveThroughTheTopicsShown) {
    ProgramHelp help({buildHelp}, messages);
    ASSERT_TRUE(help.ShowHelp(helpContexts::CommandContext(115)));
    ASSERT_TRUE(help.ShowHelp(helpContexts::CommandContext(114)));
    HelpViewer* viewer = help.Viewer();
    auto current = [viewer] { return QFileInfo(viewer->CurrentFile()).fileName(); };
    EXPECT_EQ(current(), "constants.html");
    EXPECT_TRUE(viewer->BackAction()->isEnabled());
    EXPECT_FALSE(viewer->ForwardAction()->isEnabled());
    viewer->BackAction()->trigger();
    EXPECT_EQ(current(), "prefixes.html");
    EXPECT_TRUE(viewer->ForwardAction()->isEnabled());
    viewer->ForwardAction()->trigger();
    EXPECT_EQ(current(), "constants.html");
    viewer->ContentsAction()->trigger();
    EXPECT_EQ(current(), "index.html");
    // A link inside a topic opens in the same window.
    viewer->Browser()->setSource(viewer->Browser()->source().resolved(QUrl("si.html")));
    EXPECT_EQ(current(), "si.html");
    // Asking for the topic on show again adds nothing to the history.
    ASSERT_TRUE(help.ShowHelp(helpContexts::CommandContext(117)));
    viewer->BackAction()->trigger();
    EXPECT_EQ(current(), "index.html");
}

#ifdef KESTU_TRANSLATIONS_DIR
// Each translation has a contents page of its own, titled as the help
// window's title in that language, whose links lead to the English topics.
TEST_F(HelpTopicsTest, TheContentsOpenInTheLanguageShownAndTopicsStayEnglish) {
    const QRegularExpression link(QStringLiteral("href=\"([^\"#]*)(#[^\"]*)?\""));
    for (const char* language : {"de", "es", "fr"}) {
        SCOPED_TRACE(language);
        ASSERT_TRUE(InstallUiLanguage(QString::fromLatin1(language), {QStringLiteral(KESTU_TRANSLATIONS_DIR)}));
        const QString page = QDir(sourceHelp).filePath(QString::fromLatin1(language) + "/index.html");
        const QString text = ReadText(page);
        int links = 0;
        for (auto it = link.globalMatch(text); it.hasNext();) {
            const QString target = it.next().captured(1);
            ++links;
            EXPECT_TRUE(QFile::exists(QFileInfo(page).dir().filePath(target))) << target.toStdString();
        }
        EXPECT_GT(links, 25);
        // The same topics as the English contents, in the same order.
        QStringList english, translated;
        const QString englishText = ReadText(QDir(sourceHelp).filePath("index.html"));
        for (auto it = link.globalMatch(englishText); it.hasNext();) english << it.next().captured(1);
        for (auto it = link.globalMatch(text); it.hasNext();) {
            QString target = it.next().captured(1);
            if (target.startsWith("../")) target.remove(0, 3);
            translated << target;
        }
        EXPECT_EQ(translated, english);

        ProgramHelp help({buildHelp}, messages);
        ASSERT_TRUE(help.ShowContents());
        EXPECT_TRUE(help.Viewer()->CurrentFile().endsWith(QString::fromLatin1(language) + "/index.html"))
            << help.Viewer()->CurrentFile().toStdString();
        EXPECT_EQ(help.Viewer()->windowTitle(), QCoreApplication::translate("kestu::HelpViewer", "KestuConvert Help"));
        EXPECT_NE(help.Viewer()->windowTitle(), "KestuConvert Help");
        EXPECT_TRUE(help.Viewer()->Browser()->document()->defaultStyleSheet().contains("h1"));
        // A topic without a translation opens in English.
        ASSERT_TRUE(help.ShowHelp(helpContexts::CommandContext(117)));
        EXPECT_EQ(QFileInfo(help.Viewer()->CurrentFile()).dir().absolutePath(), QDir(buildHelp).absolutePath());
    }
    InstallUiLanguage(QStringLiteral("en"), {});
    ProgramHelp help({buildHelp}, messages);
    ASSERT_TRUE(help.ShowContents());
    EXPECT_EQ(QFileInfo(help.Viewer()->CurrentFile()).dir().absolutePath(), QDir(buildHelp).absolutePath());
    EXPECT_TRUE(messages.Take().empty());
}
#endif

}  // namespace
}  // namespace kestu::test
