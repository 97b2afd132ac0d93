// The program's menu folder and its entries, written under a temporary XDG home.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QXmlStreamReader>

#include "app/help_topics.h"
#include "app/program_group.h"
#include "platform/qt/ui_language.h"
#include "gui_fixture.h"
#include "platform/string_table.h"

namespace kestu::test {
namespace {

QString ReadText(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(file.readAll());
}

// The value of `key` in the file's text; empty when absent.
QString EntryValue(const QString& text, const QString& key) {
    for (const QString& line : text.split('\n')) {
        if (line.startsWith(key + "=")) return line.mid(key.size() + 1);
    }
    return {};
}

// Docks and task bars group a window with the desktop entry whose
// StartupWMClass is the window's class, which Qt takes from the application
// name on X11, and Wayland desktops with the entry named by the desktop
// file name: both are those of the installed entry.
TEST(DesktopIdentityTest, TheWindowClassAndTheDesktopFileNameAreThoseOfTheEntry) {
    const QString previousName = QCoreApplication::applicationName();
    const QString previousDesktopFile = QGuiApplication::desktopFileName();
    NameApplicationForDesktops();
    const QString windowClass = QCoreApplication::applicationName();
    const QString desktopFile = QGuiApplication::desktopFileName();
    QCoreApplication::setApplicationName(previousName);
    QGuiApplication::setDesktopFileName(previousDesktopFile);

    const QString entry = ReadText(KESTU_DESKTOP_ENTRY);
    ASSERT_FALSE(entry.isEmpty());
    EXPECT_EQ(EntryValue(entry, "StartupWMClass"), windowClass);
    EXPECT_EQ(desktopFile + ".desktop", QFileInfo(KESTU_DESKTOP_ENTRY).fileName());
    EXPECT_EQ(desktopFile + ".desktop", InstalledDesktopEntryName());
}

class ProgramGroupTest : public GuiTest {
protected:
    ProgramGroupLocations Locations() const { return ProgramGroupLocationsFor(files); }

    QString ItemFile(const QString& title) const {
        return QDir(Locations().applications).filePath(ProgramGroupInstaller::ItemEntryName("KestuConvert", title));
    }
    QString DirectoryFile() const {
        return QDir(Locations().desktopDirectories)
            .filePath(ProgramGroupInstaller::DirectoryEntryName("KestuConvert"));
    }
    QString MenuFile() const {
        return QDir(Locations().mergedMenus).filePath(ProgramGroupInstaller::MenuFileName("KestuConvert"));
    }
    // The three targets, created as empty files in `directory`: the program,
    // help/index.html and tovix.txt.
    ProgramGroupTargets MakeTargets(const QString& directory) const {
        EXPECT_TRUE(QDir().mkpath(directory + "/help"));
        const QStringList paths{directory + "/tovix", directory + "/help/index.html", directory + "/tovix.txt"};
        for (const QString& path : paths) {
            QFile file(path);
            EXPECT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
        }
        return {paths[0], paths[1], paths[2], false};
    }
    QStringList AllFiles() const {
        return {ItemFile("KestuConvert"), ItemFile("KestuConvert Help"), ItemFile("KestuConvert Information"),
                DirectoryFile(), MenuFile()};
    }
};

TEST(ExecQuotingTest, ReservedCharactersAreQuotedAndEscaped) {
    struct Case {
        QString argument;
        QString expected;
    };
    const Case cases[] = {
        {"/usr/bin/tovix", "/usr/bin/tovix"},
        {"/opt/a,b/tovix", "/opt/a,b/tovix"},
        {"/home/me/My Programs/tovix", "\"/home/me/My Programs/tovix\""},
        {"/tmp/say \"hi\"", "\"/tmp/say \\\"hi\\\"\""},
        {"/tmp/$HOME`x`", "\"/tmp/\\$HOME\\`x\\`\""},
        {"/tmp/back\\slash", "\"/tmp/back\\\\slash\""},
        {"/tmp/it's", "\"/tmp/it's\""},
        {"/tmp/100%", "/tmp/100%%"},
        {"/tmp/50% off", "\"/tmp/50%% off\""},
        {"", "\"\""},
    };
    for (const Case& c : cases) EXPECT_EQ(QuoteExecArgument(c.argument), c.expected) << c.argument.toStdString();
    // The Exec value is a string, so its backslashes are escaped once more.
    EXPECT_EQ(ExecValue({"/a b/tovix", "x\\y"}), "\"/a b/tovix\" \"x\\\\\\\\y\"");
    EXPECT_EQ(EscapeDesktopString("a\\b\nc"), "a\\\\b\\nc");
}

TEST(ProgramGroupLocationsTest, FollowTheXdgVariablesOrTheHomeFolder) {
    FileEnvironment environment;
    environment.home = "/home/me";
    ProgramGroupLocations locations = ProgramGroupLocationsFor(environment);
    EXPECT_EQ(locations.applications, "/home/me/.local/share/applications");
    EXPECT_EQ(locations.desktopDirectories, "/home/me/.local/share/desktop-directories");
    EXPECT_EQ(locations.mergedMenus, "/home/me/.config/menus/applications-merged");
    environment.dataHome = "/x/data";
    environment.configHome = "relative/is/ignored";
    locations = ProgramGroupLocationsFor(environment);
    EXPECT_EQ(locations.applications, "/x/data/applications");
    EXPECT_EQ(locations.mergedMenus, "/home/me/.config/menus/applications-merged");
}

TEST_F(ProgramGroupTest, InstallWritesValidEntriesNamingTheCurrentDirectory) {
    // Blanks and a comma in the directory: the entries must still start the
    // program from there.
    const QString current = QString::fromStdString(Path("My Programs, Tools"));
    ASSERT_TRUE(QDir().mkpath(current));
    ProgramGroupInstaller installer(Locations(), messages);
    EXPECT_TRUE(installer.InstallProgramGroup(MakeTargets(current)));
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_EQ(messages.messages[0].text, StringText(355));
    EXPECT_EQ(messages.messages[0].buttons, MessageButtons::Ok);
    EXPECT_EQ(messages.messages[0].icon, MessageIcon::None);

    struct Item {
        QString title;
        QString exec;
    };
    const Item items[] = {
        {"KestuConvert", QuoteExecArgument(current + "/tovix")},
        {"KestuConvert Help", "xdg-open " + QuoteExecArgument(current + "/help/index.html")},
        {"KestuConvert Information", "xdg-open " + QuoteExecArgument(current + "/tovix.txt")},
    };
    for (const Item& item : items) {
        const QString text = ReadText(ItemFile(item.title));
        ASSERT_FALSE(text.isEmpty()) << item.title.toStdString();
        EXPECT_TRUE(text.startsWith("[Desktop Entry]\n"));
        EXPECT_EQ(EntryValue(text, "Type"), "Application");
        EXPECT_EQ(EntryValue(text, "Name"), item.title);
        EXPECT_EQ(EntryValue(text, "Exec"), item.exec);
        EXPECT_TRUE(item.exec.startsWith("\"") || item.exec.startsWith("xdg-open \"")) << item.exec.toStdString();
        EXPECT_EQ(EntryValue(text, "Categories"), "X-KestuConvert;");
    }
    EXPECT_EQ(EntryValue(ReadText(ItemFile("KestuConvert")), "Path"), current);

    const QString directory = ReadText(DirectoryFile());
    EXPECT_EQ(EntryValue(directory, "Type"), "Directory");
    EXPECT_EQ(EntryValue(directory, "Name"), "KestuConvert");

    // The menu file puts the entries' category into a folder that takes the
    // directory entry.
    QXmlStreamReader menu(ReadText(MenuFile()));
    QStringList texts;
    while (!menu.atEnd()) {
        if (menu.readNext() == QXmlStreamReader::StartElement && menu.name() != QLatin1String("Menu") &&
            menu.name() != QLatin1String("Include"))
            texts << menu.name().toString() + "=" + menu.readElementText();
    }
    EXPECT_FALSE(menu.hasError()) << menu.errorString().toStdString();
    EXPECT_EQ(texts, QStringList({"Name=Applications", "Name=KestuConvert",
                                  "Directory=" + ProgramGroupInstaller::DirectoryEntryName("KestuConvert"),
                                  "Category=X-KestuConvert"}));

    const QString validator = QStandardPaths::findExecutable("desktop-file-validate");
    if (validator.isEmpty()) GTEST_SKIP() << "desktop-file-validate (desktop-file-utils) is not installed";
    for (const QString& file : AllFiles()) {
        if (file.endsWith(".menu")) continue;
        QProcess process;
        process.start(validator, {file});
        ASSERT_TRUE(process.waitForFinished(30000));
        const QString output = QString::fromUtf8(process.readAllStandardOutput() + process.readAllStandardError());
        EXPECT_EQ(process.exitCode(), 0) << file.toStdString() << "\n" << output.toStdString();
        EXPECT_FALSE(output.contains("error:")) << output.toStdString();
    }
}

#ifdef KESTU_TRANSLATIONS_DIR
TEST_F(ProgramGroupTest, EntriesNameThemselvesInEveryTranslatedLanguage) {
    const QString current = QString::fromStdString(Path("current"));
    ASSERT_TRUE(QDir().mkpath(current));
    ProgramGroupInstaller installer(Locations(), messages);
    installer.translationDirectories = {QStringLiteral(KESTU_TRANSLATIONS_DIR)};
    ASSERT_TRUE(installer.InstallProgramGroup(MakeTargets(current)));
    const QString help = ReadText(ItemFile("KestuConvert Help"));
    EXPECT_EQ(EntryValue(help, "Name"), "KestuConvert Help");
    EXPECT_EQ(EntryValue(help, "Name[de]"), "KestuConvert-Hilfe");
    EXPECT_EQ(EntryValue(help, "Name[fr]"), "Aide de KestuConvert");
    EXPECT_EQ(EntryValue(help, "Name[es]"), "Ayuda de KestuConvert");
    const QString information = ReadText(ItemFile("KestuConvert Information"));
    EXPECT_EQ(EntryValue(information, "Name[de]"), "KestuConvert-Informationen");
    EXPECT_EQ(EntryValue(information, "Name[fr]"), "Informations sur KestuConvert");
    EXPECT_EQ(EntryValue(information, "Name[es]"), "Información de KestuConvert");
    // The program's own name is the same in every language.
    EXPECT_EQ(EntryValue(ReadText(ItemFile("KestuConvert")), "Name[de]"), "");
}
#endif

TEST_F(ProgramGroupTest, InstallingTwiceWritesTheSameFilesAgain) {
    ProgramGroupInstaller installer(Locations(), messages);
    const ProgramGroupTargets targets = MakeTargets(QString::fromStdString(Path("current")));
    ASSERT_TRUE(installer.InstallProgramGroup(targets));
    QStringList first;
    for (const QString& file : AllFiles()) first << ReadText(file);
    ASSERT_TRUE(installer.InstallProgramGroup(targets));
    QStringList second;
    for (const QString& file : AllFiles()) second << ReadText(file);
    EXPECT_EQ(first, second);
    EXPECT_EQ(messages.Take(), std::vector<std::string>({StringText(355), StringText(355)}));
    // Nothing but the five files: the atomic writes leave no temporary files.
    EXPECT_EQ(QDir(Locations().applications).entryList(QDir::Files).size(), 3);
}

TEST_F(ProgramGroupTest, LinksAtTheEntriesNamesAreReplacedNotFollowed) {
    const QString victim = QString::fromStdString(Path("victim.txt"));
    {
        QFile file(victim);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("keep me");
    }
    for (const QString& entry : AllFiles()) {
        ASSERT_TRUE(QDir().mkpath(QFileInfo(entry).path()));
        ASSERT_TRUE(QFile::link(victim, entry)) << entry.toStdString();
    }
    ProgramGroupInstaller installer(Locations(), messages);
    ASSERT_TRUE(installer.InstallProgramGroup(MakeTargets(QString::fromStdString(Path("current")))));
    EXPECT_EQ(ReadText(victim), "keep me");
    for (const QString& entry : AllFiles()) {
        EXPECT_FALSE(QFileInfo(entry).isSymLink()) << entry.toStdString();
        const QString start = entry.endsWith(".menu") ? "<!DOCTYPE Menu" : "[Desktop Entry]";
        EXPECT_TRUE(ReadText(entry).startsWith(start)) << entry.toStdString();
    }
}

TEST_F(ProgramGroupTest, AFolderThatCannotBeMadeGivesTheFailureMessage) {
    // A regular file where a folder should be: mkdir fails even for root.
    QFile blocker(QString::fromStdString(Path("blocker")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    struct Case {
        const char* what;
        bool blockData;
        bool blockConfig;
    };
    const Case cases[] = {{"data", true, false}, {"config", false, true}, {"both", true, true}};
    const ProgramGroupTargets targets = MakeTargets(QString::fromStdString(Path("current")));
    for (const Case& c : cases) {
        FileEnvironment environment = files;
        if (c.blockData) environment.dataHome = Path("blocker/data");
        if (c.blockConfig) environment.configHome = Path("blocker/config");
        ProgramGroupInstaller installer(ProgramGroupLocationsFor(environment), messages);
        EXPECT_FALSE(installer.InstallProgramGroup(targets)) << c.what;
        EXPECT_EQ(messages.Take(), std::vector<std::string>({StringText(354)})) << c.what;
    }
    // With only the configuration blocked, the entries themselves were
    // still written: every step runs whatever the others gave.
    FileEnvironment environment = files;
    environment.configHome = Path("blocker/config");
    EXPECT_TRUE(QFile::exists(QDir(ProgramGroupLocationsFor(environment).applications)
                                  .filePath(ProgramGroupInstaller::ItemEntryName("KestuConvert", "KestuConvert"))));
}

TEST_F(ProgramGroupTest, GroupNamesAreEscapedInTheMenuFile) {
    ProgramGroupInstaller installer(Locations(), messages);
    ASSERT_TRUE(installer.CreateProgramGroup("Tom & <Jerry>"));
    const QString file =
        QDir(Locations().mergedMenus).filePath(ProgramGroupInstaller::MenuFileName("Tom & <Jerry>"));
    EXPECT_TRUE(file.endsWith("kestuconvert-tom-jerry.menu")) << file.toStdString();
    QXmlStreamReader menu(ReadText(file));
    QStringList names;
    while (!menu.atEnd()) {
        if (menu.readNext() == QXmlStreamReader::StartElement && menu.name() == QLatin1String("Name"))
            names << menu.readElementText();
    }
    EXPECT_FALSE(menu.hasError()) << menu.errorString().toStdString();
    EXPECT_EQ(names, QStringList({"Applications", "Tom & <Jerry>"}));
    EXPECT_TRUE(messages.Take().empty());
}

TEST_F(ProgramGroupTest, AnItemWhoseTargetIsMissingIsNotWrittenAndFails) {
    struct Case {
        const char* missing;
        QString ProgramGroupTargets::*target;
        const char* title;
    };
    const Case cases[] = {{"program", &ProgramGroupTargets::program, "KestuConvert"},
                          {"help", &ProgramGroupTargets::helpIndex, "KestuConvert Help"},
                          {"read-me", &ProgramGroupTargets::readMe, "KestuConvert Information"}};
    for (const Case& c : cases) {
        ProgramGroupInstaller installer(Locations(), messages);
        ProgramGroupTargets targets = MakeTargets(QString::fromStdString(Path(std::string("with ") + c.missing)));
        // A complete run first: the item of the missing target must not
        // survive from it.
        ASSERT_TRUE(installer.InstallProgramGroup(targets)) << c.missing;
        ASSERT_TRUE(QFile::remove(targets.*c.target)) << c.missing;
        EXPECT_FALSE(installer.InstallProgramGroup(targets)) << c.missing;
        EXPECT_EQ(messages.Take(), std::vector<std::string>({StringText(355), StringText(354)})) << c.missing;
        for (const Case& item : cases) {
            EXPECT_EQ(QFile::exists(ItemFile(item.title)), item.target != c.target) << c.missing << ": " << item.title;
        }
        // Nothing found at all is missing too.
        targets.*c.target = QString();
        EXPECT_FALSE(installer.InstallProgramGroup(targets)) << c.missing;
        EXPECT_EQ(messages.Take(), std::vector<std::string>({StringText(354)})) << c.missing;
    }
}

TEST_F(ProgramGroupTest, AnInstalledDesktopEntryReplacesTheProgramItem) {
    ProgramGroupInstaller installer(Locations(), messages);
    ProgramGroupTargets targets = MakeTargets(QString::fromStdString(Path("current")));
    ASSERT_TRUE(installer.InstallProgramGroup(targets));
    ASSERT_TRUE(QFile::exists(ItemFile("KestuConvert")));
    targets.programEntryInstalled = true;
    EXPECT_TRUE(installer.InstallProgramGroup(targets));
    EXPECT_EQ(messages.Take(), std::vector<std::string>({StringText(355), StringText(355)}));
    EXPECT_FALSE(QFile::exists(ItemFile("KestuConvert")));
    EXPECT_TRUE(QFile::exists(ItemFile("KestuConvert Help")));
    EXPECT_TRUE(QFile::exists(ItemFile("KestuConvert Information")));
}

TEST_F(ProgramGroupTest, TargetsAreWhatTheProgramFinds) {
    // An installed tree: help and read-me in the data directory, the program
    // started from an unrelated current directory.
    const QString installed = QString::fromStdString(files.installedDataDirectory);
    ASSERT_TRUE(QDir().mkpath(installed + "/help"));
    const QByteArray index = QStringLiteral("0x%1\tindex.html\n").arg(helpContexts::contentsContext, 0, 16).toUtf8();
    for (const auto& [name, text] : {std::pair<QString, QByteArray>{"help/contexts.txt", index},
                                     {"help/index.html", "<html></html>"},
                                     {"tovix.txt", "read me"}}) {
        QFile file(installed + "/" + name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }
    FileEnvironment environment = files;
    environment.executableDirectory = Path("bin");
    const QString system = QString::fromStdString(Path("system share"));
    ProgramGroupTargets targets =
        FindProgramGroupTargets(environment, QString::fromStdString(Path("bin/tovix")), {system});
    EXPECT_EQ(targets.program, QString::fromStdString(Path("bin/tovix")));
    EXPECT_EQ(targets.helpIndex, installed + "/help/index.html");
    EXPECT_EQ(targets.readMe, installed + "/tovix.txt");
    EXPECT_FALSE(targets.programEntryInstalled);

    // A read-me in the current directory comes first, as the program reads it.
    {
        ASSERT_TRUE(QDir().mkpath(QString::fromStdString(environment.currentDirectory)));
        QFile file(QString::fromStdString(environment.currentDirectory) + "/tovix.txt");
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    ASSERT_TRUE(QDir().mkpath(system + "/applications"));
    {
        QFile entry(system + "/applications/" + InstalledDesktopEntryName());
        ASSERT_TRUE(entry.open(QIODevice::WriteOnly));
    }
    targets = FindProgramGroupTargets(environment, QString::fromStdString(Path("bin/tovix")), {system});
    EXPECT_EQ(targets.readMe, QString::fromStdString(environment.currentDirectory) + "/tovix.txt");
    EXPECT_TRUE(targets.programEntryInstalled);

#ifdef KESTU_TRANSLATIONS_DIR
    // A copy started from a build tree offers the read-me beside it, never
    // the installed one; the help opens in the language shown.
    {
        QFile file(QString::fromStdString(environment.executableDirectory) + "/tovix.txt");
        ASSERT_TRUE(QDir().mkpath(QString::fromStdString(environment.executableDirectory)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_TRUE(QDir().mkpath(installed + "/help/de"));
        QFile german(installed + "/help/de/index.html");
        ASSERT_TRUE(german.open(QIODevice::WriteOnly));
    }
    QFile::remove(QString::fromStdString(environment.currentDirectory) + "/tovix.txt");
    ASSERT_TRUE(InstallUiLanguage(QStringLiteral("de"), {QStringLiteral(KESTU_TRANSLATIONS_DIR)}));
    targets = FindProgramGroupTargets(environment, QString::fromStdString(Path("bin/tovix")), {system});
    InstallUiLanguage(QStringLiteral("en"), {});
    EXPECT_EQ(targets.readMe, QString::fromStdString(environment.executableDirectory) + "/tovix.txt");
    EXPECT_EQ(targets.helpIndex, installed + "/help/de/index.html");
#endif

    // Nothing found: empty targets, which the installer reports as missing.
    environment.executableDirectory.clear();
    environment.installedDataDirectory = Path("nowhere");
    environment.currentDirectory = Path("nowhere");
    targets = FindProgramGroupTargets(environment, QString::fromStdString(Path("bin/tovix")), {});
    EXPECT_TRUE(targets.helpIndex.isEmpty());
    EXPECT_TRUE(targets.readMe.isEmpty());
    EXPECT_FALSE(targets.programEntryInstalled);
}

TEST(DesktopDataDirectoriesTest, DataHomeFirstThenTheSystemDirectories) {
    FileEnvironment environment;
    environment.home = "/home/me";
    EXPECT_EQ(DesktopDataDirectories(environment, ""),
              QStringList({"/home/me/.local/share", "/usr/local/share", "/usr/share"}));
    environment.dataHome = "/x/data";
    EXPECT_EQ(DesktopDataDirectories(environment, "/opt/share::relative:/usr/share"),
              QStringList({"/x/data", "/opt/share", "/usr/share"}));
}

}  // namespace
}  // namespace kestu::test
