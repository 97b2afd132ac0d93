// The help, reference, calculator and program-group commands of the running program.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QAction>
#include <QDialog>
#include <QMenu>
#include <QMenuBar>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>
#include <QTextBrowser>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/command_ids.h"
#include "app/help_button_binder.h"
#include "app/help_viewer.h"
#include "app/program_group.h"
#include "app_fixture.h"
#include "page/category_page_widget.h"
#include "platform/string_table.h"

namespace kestu::test {
namespace {

const QString buildHelp = QStringLiteral(KESTU_BUILD_HELP_DIR);

class HelpCommandsTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        WriteDatabase();
        WriteSettings();
    }

    // Puts the built help topics into the installed data directory.
    void InstallHelp() {
        const QString target = QString::fromStdString(files.installedDataDirectory) + "/help";
        ASSERT_TRUE(QDir().mkpath(target));
        for (const QString& name : QDir(buildHelp).entryList(QDir::Files))
            ASSERT_TRUE(QFile::copy(buildHelp + "/" + name, target + "/" + name)) << name.toStdString();
    }

    // Puts a read-me into the installed data directory.
    void WriteReadMe() {
        ASSERT_TRUE(QDir().mkpath(QString::fromStdString(files.installedDataDirectory)));
        QFile readMe(QString::fromStdString(files.installedDataDirectory) + "/tovix.txt");
        ASSERT_TRUE(readMe.open(QIODevice::WriteOnly));
    }

    QString Shown() const {
        HelpViewer* viewer = app->Help().Viewer();
        return viewer == nullptr ? QString() : QFileInfo(viewer->CurrentFile()).fileName();
    }

    QToolButton* ToolButton(int id) const {
        auto* toolbar = Frame()->findChild<QToolBar*>("toolbar");
        return qobject_cast<QToolButton*>(toolbar->widgetForAction(Frame()->Action(id)));
    }
};

TEST_F(HelpCommandsTest, ExitClosesTheHelpWindowAndEndsTheProgramAtOnce) {
    InstallHelp();
    ASSERT_TRUE(Start());
    Frame()->Action(command::helpIndex)->trigger();
    HelpViewer* viewer = app->Help().Viewer();
    ASSERT_NE(viewer, nullptr);
    ASSERT_TRUE(viewer->isVisible());
    Frame()->Action(command::exit)->trigger();
    QApplication::processEvents();
    EXPECT_FALSE(viewer->isVisible());
    for (QWidget* window : QApplication::topLevelWidgets())
        EXPECT_FALSE(window->isVisible()) << window->metaObject()->className();
    // The settings are written as the program object ends, which the event
    // loop's end brings at once.
    app.reset();
    EXPECT_TRUE(QFile::exists(QString::fromStdString(SettingsFile())));
    EXPECT_NE(ProfileStore(SettingsFile()).GetString("Window", "Width"), std::nullopt);
}

TEST_F(HelpCommandsTest, EveryHelpAndReferenceCommandOpensItsTopic) {
    InstallHelp();
    ASSERT_TRUE(Start());
    using namespace command;
    struct Case {
        int id;
        const char* topic;
    };
    const Case cases[] = {
        {prefixes, "prefixes.html"},      {physicalConstants, "constants.html"}, {si, "si.html"},
        {metric, "metric.html"},          {imperial, "imperial.html"},           {usCustomary, "us-customary.html"},
        {avoirdupois, "avoirdupois.html"}, {apothecaries, "apothecaries.html"},  {troy, "troy.html"},
        {otherSystems, "other-systems.html"}, {helpIndex, "index.html"},         {usingHelp, "using-help.html"},
        {command::help, "main-window.html"},
    };
    for (const Case& c : cases) {
        QAction* action = Frame()->Action(c.id);
        ASSERT_TRUE(action->isEnabled()) << c.id;
        action->trigger();
        EXPECT_EQ(Shown(), c.topic) << c.id;
    }
    EXPECT_TRUE(app->Help().Viewer()->isVisible());
    EXPECT_TRUE(messages.Take().empty());
}

TEST_F(HelpCommandsTest, WithoutTheHelpFolderTheCommandsSayFailedToLaunchHelp) {
    ASSERT_TRUE(Start());
    for (int id : {command::prefixes, command::helpIndex, command::help}) Frame()->Action(id)->trigger();
    EXPECT_EQ(messages.Take(), std::vector<std::string>(3, "Failed to launch help."));
    EXPECT_EQ(app->Help().Viewer(), nullptr);
}

TEST_F(HelpCommandsTest, InContextHelpModeAClickOnAMenuTitleOpensTheMenuForTheNextPick) {
    InstallHelp();
    ASSERT_TRUE(Start());
    QApplication::setActiveWindow(Frame());
    Frame()->Action(command::contextHelp)->trigger();
    QMenu* convertMenu = Frame()->menuBar()->actions().front()->menu();
    ASSERT_NE(convertMenu, nullptr);
    // The press on the title opens the menu; its release, over the title
    // and so outside the menu, reaches the open menu.
    convertMenu->popup(Frame()->mapToGlobal(QPoint(10, Frame()->menuBar()->height())));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(convertMenu));
    QTest::mouseRelease(convertMenu, Qt::LeftButton, {}, QPoint(10, -5));
    EXPECT_TRUE(app->Help().InContextHelpMode());
    EXPECT_TRUE(convertMenu->isVisible());
    EXPECT_EQ(Shown(), "");
    QTest::mouseClick(convertMenu, Qt::LeftButton, {}, convertMenu->actionGeometry(Frame()->Action(command::find)).center());
    EXPECT_EQ(Shown(), "find.html");
    EXPECT_FALSE(app->Help().InContextHelpMode());
}

TEST_F(HelpCommandsTest, ContextHelpModeOpensTheTopicOfTheNextClick) {
    InstallHelp();
    ASSERT_TRUE(Start());
    QApplication::setActiveWindow(Frame());

    // A toolbar button: its command's topic, and the command does not run.
    Frame()->Action(command::contextHelp)->trigger();
    ASSERT_TRUE(app->Help().InContextHelpMode());
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WhatsThisCursor);
    int converted = 0;
    Frame()->SetCommandHandler(command::convert, [&] { ++converted; });
    QTest::mouseClick(ToolButton(command::convert), Qt::LeftButton);
    EXPECT_EQ(Shown(), "convert.html");
    EXPECT_EQ(converted, 0);
    EXPECT_FALSE(app->Help().InContextHelpMode());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);

    // A menu item: its command's topic.
    Frame()->Action(command::contextHelp)->trigger();
    QMenu* reference = nullptr;
    for (QAction* title : Frame()->menuBar()->actions()) {
        if (title->text() == "&Reference") reference = title->menu();
    }
    ASSERT_NE(reference, nullptr);
    reference->popup(Frame()->mapToGlobal(QPoint(40, 40)));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(reference));
    QTest::mouseClick(reference, Qt::LeftButton, {}, reference->actionGeometry(Frame()->Action(command::troy)).center());
    EXPECT_EQ(Shown(), "troy.html");
    EXPECT_FALSE(reference->isVisible());

    // A control of a category page: the page's topic; anything else in the
    // window: the window's.
    Frame()->Action(command::contextHelp)->trigger();
    QTest::mouseClick(Sheet()->ActivePage()->ValueBox(), Qt::LeftButton);
    EXPECT_EQ(Shown(), "category-page.html");
    Frame()->Action(command::contextHelp)->trigger();
    QTest::mouseClick(Frame()->statusBar(), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(Shown(), "main-window.html");

    // Escape ends the mode without a topic; clicks work again.
    Frame()->Action(command::contextHelp)->trigger();
    QTest::keyClick(Frame(), Qt::Key_Escape);
    EXPECT_FALSE(app->Help().InContextHelpMode());
    QTest::mouseClick(ToolButton(command::convert), Qt::LeftButton);
    EXPECT_EQ(converted, 1);
    EXPECT_TRUE(messages.Take().empty());
}

TEST_F(HelpCommandsTest, F1InAnOpenMenuOpensTheTopicOfTheHighlightedItem) {
    InstallHelp();
    ASSERT_TRUE(Start());
    QApplication::setActiveWindow(Frame());
    QMenu* reference = nullptr;
    for (QAction* title : Frame()->menuBar()->actions()) {
        if (title->text() == "&Reference") reference = title->menu();
    }
    ASSERT_NE(reference, nullptr);
    int started = 0;
    Frame()->SetCommandHandler(command::calculator, [&] { ++started; });
    reference->popup(Frame()->mapToGlobal(QPoint(40, 40)));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(reference));
    reference->setActiveAction(Frame()->Action(command::calculator));
    QTest::keyClick(reference, Qt::Key_F1);
    EXPECT_EQ(Shown(), "calculator.html");
    EXPECT_EQ(started, 0);
    EXPECT_FALSE(reference->isVisible());
}

TEST_F(HelpCommandsTest, ADialogsHelpButtonOpensItsTopicInAWindowItCanUse) {
    InstallHelp();
    ASSERT_TRUE(Start());
    QDialog dialog(Frame());
    auto* button = new QPushButton("&Help", &dialog);
    button->setEnabled(false);
    (new QVBoxLayout(&dialog))->addWidget(button);
    app->Help().ConnectHelpButton(button, helpContexts::DialogContext(400));
    EXPECT_TRUE(button->isEnabled());
    HelpViewer* viewer = nullptr;
    onModal = [&](QWidget* modal) {
        if (AllowSplash(modal)) return true;
        if (modal != &dialog) return false;
        if (viewer == nullptr) {
            button->click();
            viewer = app->Help().Viewer();
            // F1 in the dialog opens the same topic again. The key is a
            // shortcut of the dialog's window, so the dialog must be the
            // active window first (the help window just took that place).
            viewer->Browser()->setSource(viewer->Browser()->source().resolved(QUrl("index.html")));
            QApplication::setActiveWindow(&dialog);
            QTest::keyClick(&dialog, Qt::Key_F1);
        }
        dialog.accept();
        return true;
    };
    dialog.exec();
    ASSERT_NE(viewer, nullptr);
    EXPECT_EQ(QFileInfo(viewer->CurrentFile()).fileName(), "show-all.html");
    // Owned by the dialog, so its modality does not block the help window.
    EXPECT_EQ(viewer->parentWidget(), &dialog);
    EXPECT_EQ(dialog.property("kestuHelpContext").toUInt(), helpContexts::DialogContext(400));
}

TEST_F(HelpCommandsTest, TheEditorsHelpButtonsAreEnabledAndOpenTheirTopics) {
    InstallHelp();
    WriteSettings("[Options]\nAllow Editing=1\n");
    ASSERT_TRUE(Start());
    QApplication::setActiveWindow(Frame());
    struct Case {
        int command;
        const char* dialogName;
        const char* topic;
    };
    const Case cases[] = {{command::categories, "categoriesEditor", "categories.html"},
                          {command::units, "unitsEditor", "units.html"}};
    for (const Case& c : cases) {
        QString shown;
        bool enabled = false;
        onModal = [&](QWidget* modal) {
            if (AllowSplash(modal)) return true;
            auto* dialog = qobject_cast<QDialog*>(modal);
            if (dialog == nullptr || dialog->objectName() != c.dialogName) return false;
            if (shown.isEmpty()) {
                QAbstractButton* button = HelpButtonBinder::FindHelpButton(dialog);
                EXPECT_NE(button, nullptr);
                if (button != nullptr) {
                    enabled = button->isEnabled();
                    button->click();
                }
                shown = Shown();
            }
            dialog->reject();
            return true;
        };
        ASSERT_TRUE(Frame()->Action(c.command)->isEnabled()) << c.dialogName;
        Frame()->Action(c.command)->trigger();
        EXPECT_TRUE(enabled) << c.dialogName;
        EXPECT_EQ(shown, c.topic) << c.dialogName;
    }
    EXPECT_TRUE(messages.Take().empty());
    // The editors count as changes; the end of the run asks to save them.
    messages.answers = {MessageAnswer::No};
}

TEST_F(HelpCommandsTest, DialogsAreKnownByTheirNamesOrTheirOwnTopic) {
    struct Case {
        const char* objectName;
        const char* caption;
        unsigned own;
        unsigned expected;
    };
    const Case cases[] = {
        {"categoriesEditor", "Categories", 0, helpContexts::DialogContext(800)},
        {"unitsEditor", "Units", 0, helpContexts::DialogContext(900)},
        {"nameDialog", "Unit Name", 0, helpContexts::DialogContext(1000)},
        {"nameDialog", "Category Name", 0, helpContexts::DialogContext(1300)},
        {"iconDialog", "Icon", 0, helpContexts::DialogContext(1100)},
        {"advancedDialog", "Advanced", 0, helpContexts::DialogContext(1500)},
        {"nameDialog", "Something Else", 0, 0},
        {"someDialog", "", 0, 0},
        {"someDialog", "", helpContexts::DialogContext(600), helpContexts::DialogContext(600)},
    };
    for (const Case& c : cases) {
        QDialog dialog;
        dialog.setObjectName(c.objectName);
        dialog.setWindowTitle(c.caption);
        if (c.own != 0) dialog.setProperty("kestuHelpContext", c.own);
        EXPECT_EQ(HelpButtonBinder::DialogContext(&dialog), c.expected) << c.objectName << " " << c.caption;
    }
}

TEST_F(HelpCommandsTest, InstallGroupCommandWritesTheEntriesAndReports) {
    InstallHelp();
    WriteReadMe();
    ASSERT_TRUE(Start());
    Frame()->Action(command::installGroup)->trigger();
    EXPECT_EQ(messages.Take(), std::vector<std::string>({StringText(355)}));
    // The program item starts the running executable, not a "tovix" that
    // the current directory does not hold.
    const QString entry = QDir(ProgramGroupLocationsFor(files).applications)
                              .filePath(ProgramGroupInstaller::ItemEntryName("KestuConvert", "KestuConvert"));
    QFile file(entry);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll().contains(
        ("Exec=" + QuoteExecArgument(QCoreApplication::applicationFilePath()) + "\n").toUtf8()));
}

TEST_F(HelpCommandsTest, InstallGroupWithoutTheHelpReportsTheFailure) {
    WriteReadMe();
    ASSERT_TRUE(Start());
    Frame()->Action(command::installGroup)->trigger();
    EXPECT_EQ(messages.Take(), std::vector<std::string>({StringText(354)}));
    EXPECT_FALSE(QFile::exists(QDir(ProgramGroupLocationsFor(files).applications)
                                   .filePath(ProgramGroupInstaller::ItemEntryName("KestuConvert", "KestuConvert Help"))));
}

TEST_F(HelpCommandsTest, TheFirstRunOffersTheProgramGroup) {
    // Settings without the installed version: the first start after an
    // installation. No to the read-me, Yes to the group.
    QFile::remove(QString::fromStdString(SettingsFile()));
    // The items start what the program finds: the test program itself, the
    // installed help and read-me.
    InstallHelp();
    WriteReadMe();
    messages.answers = {MessageAnswer::No, MessageAnswer::Yes};
    ASSERT_TRUE(Start());
    EXPECT_EQ(messages.Take(), std::vector<std::string>({StringText(358), StringText(356), StringText(355)}));
    EXPECT_TRUE(QFile::exists(QDir(ProgramGroupLocationsFor(files).mergedMenus)
                                  .filePath(ProgramGroupInstaller::MenuFileName("KestuConvert"))));
}

TEST_F(HelpCommandsTest, CalculatorWithAnEmptyPathSaysSoInAMessage) {
    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", "");
    ASSERT_TRUE(Start());
    messages.Take();
    ASSERT_TRUE(Frame()->Action(command::calculator)->isEnabled());
    Frame()->Action(command::calculator)->trigger();
    qputenv("PATH", path);
    const std::vector<std::string> shown = messages.Take();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].rfind("No calculator was found.", 0), 0u) << shown[0];
    EXPECT_TRUE(Frame()->isVisible());
}

}  // namespace
}  // namespace kestu::test
