// Writes the program's menu folder and its items as freedesktop desktop entries.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/program_group.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTranslator>

#include "app/help_topics.h"
#include "app/program_help.h"
#include "platform/qt/ui_language.h"
#include "app/read_me_dialog.h"

#include "database/file_replacement.h"
#include "platform/message_display.h"
#include "platform/qt/qt_text.h"
#include "platform/string_table.h"

namespace kestu {
namespace {

constexpr int groupFailedMessage = 354;
constexpr int groupCreatedMessage = groupFailedMessage + 1;

// The file names of the entries begin with the program's own prefix, so
// they never collide with another program's.
const QString vendorPrefix = QStringLiteral("kestuconvert-");

QString XdgDirectory(const std::string& variable, const std::string& home, const char* fallback) {
    if (!variable.empty() && QDir::isAbsolutePath(ToQString(variable))) return ToQString(variable);
    return QDir(ToQString(home)).filePath(QString::fromLatin1(fallback));
}

// Lower-case letters and digits, every other run of characters one "-".
QString FileNamePart(const QString& text) {
    QString part;
    for (const QChar c : text.toLower()) {
        if ((c >= QLatin1Char('a') && c <= QLatin1Char('z')) || (c >= QLatin1Char('0') && c <= QLatin1Char('9')))
            part += c;
        else if (!part.endsWith(QLatin1Char('-')))
            part += QLatin1Char('-');
    }
    while (part.endsWith(QLatin1Char('-'))) part.chop(1);
    return part.isEmpty() ? QStringLiteral("item") : part;
}

// The category that the menu file gathers into the folder.
QString GroupCategory(const QString& groupName) {
    QString category = QStringLiteral("X-");
    for (const QChar c : groupName) {
        if (c.isLetterOrNumber() && c.unicode() < 0x80) category += c;
    }
    return category;
}

QString EscapeXml(const QString& text) { return text.toHtmlEscaped(); }

// Each file is written whole under a new name and renamed into place; a
// link found at its name is replaced, not written through.
bool WriteFileAtomically(const QString& directory, const QString& name, const QString& text) {
    if (!QDir().mkpath(directory)) return false;
    const QByteArray bytes = text.toUtf8();
    LocalFileOperations files;
    const std::span<const std::uint8_t> contents(reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                                                 static_cast<std::size_t>(bytes.size()));
    return ReplaceFileSafely(files, ToStdString(QDir(directory).filePath(name)), contents).result ==
           WriteResult::Ok;
}

// The Name[LANGUAGE] lines of an entry titled `title`: its translation in
// each language whose file the folders hold, in the context the titles are
// marked in.
QString LocalizedNames(const QStringList& directories, const QString& title) {
    QString lines;
    const QByteArray source = title.toUtf8();
    for (const UiLanguage& language : UiLanguages()) {
        if (QLatin1String(language.code) == QLatin1String("en")) continue;
        QTranslator translator;
        const QString file = QStringLiteral("kestuconvert_%1").arg(QLatin1String(language.code));
        bool loaded = false;
        for (const QString& directory : directories) {
            loaded = translator.load(file, directory);
            if (loaded) break;
        }
        if (!loaded) continue;
        const QString translated = translator.translate("kestu::ProgramGroupInstaller", source.constData());
        if (!translated.isEmpty() && translated != title)
            lines += QStringLiteral("Name[%1]=%2\n").arg(QLatin1String(language.code), EscapeDesktopString(translated));
    }
    return lines;
}

}  // namespace

ProgramGroupLocations ProgramGroupLocationsFor(const FileEnvironment& environment) {
    const QString data = XdgDirectory(environment.dataHome, environment.home, ".local/share");
    const QString config = XdgDirectory(environment.configHome, environment.home, ".config");
    return {QDir(data).filePath(QStringLiteral("applications")),
            QDir(data).filePath(QStringLiteral("desktop-directories")),
            QDir(config).filePath(QStringLiteral("menus/applications-merged"))};
}

QString DesktopEntryId() { return QStringLiteral(KESTU_APP_ID); }

QString InstalledDesktopEntryName() { return DesktopEntryId() + QStringLiteral(".desktop"); }

void NameApplicationForDesktops() {
    QCoreApplication::setApplicationName(QStringLiteral("KestuConvert"));
    QGuiApplication::setDesktopFileName(DesktopEntryId());
}

QStringList DesktopDataDirectories(const FileEnvironment& environment, const QString& dataDirectories) {
    QStringList directories{XdgDirectory(environment.dataHome, environment.home, ".local/share")};
    QStringList system = dataDirectories.split(QLatin1Char(':'), Qt::SkipEmptyParts);
    if (system.isEmpty()) system = {QStringLiteral("/usr/local/share"), QStringLiteral("/usr/share")};
    for (const QString& directory : system) {
        if (QDir::isAbsolutePath(directory)) directories << directory;
    }
    return directories;
}

ProgramGroupTargets FindProgramGroupTargets(const FileEnvironment& environment, const QString& executable,
                                            const QStringList& desktopDataDirectories) {
    ProgramGroupTargets targets;
    targets.program = QFileInfo(executable).absoluteFilePath();
    HelpTopics topics;
    if (topics.Load(HelpDirectories(environment)))
        targets.helpIndex =
            QFileInfo(ContentsInLanguage(topics.TopicFile(helpContexts::contentsContext))).absoluteFilePath();
    // A copy started from a build tree finds the build's read-me beside
    // itself, before any installed one.
    QStringList readMes = ReadMeCandidates(ToQString(environment.currentDirectory), ToQString(environment.installedDataDirectory));
    if (!environment.executableDirectory.empty())
        readMes.insert(1, QDir(ToQString(environment.executableDirectory)).filePath(QStringLiteral("tovix.txt")));
    for (const QString& candidate : readMes) {
        if (QFileInfo(candidate).isFile()) {
            targets.readMe = QFileInfo(candidate).absoluteFilePath();
            break;
        }
    }
    for (const QString& directory : desktopDataDirectories) {
        if (QFileInfo(QDir(directory).filePath(QStringLiteral("applications/") + InstalledDesktopEntryName()))
                .isFile())
            targets.programEntryInstalled = true;
    }
    return targets;
}

QString QuoteExecArgument(const QString& argument) {
    static const QString reserved = QStringLiteral(" \t\n\"'\\><~|&;$*?#()`");
    QString escaped = argument;
    escaped.replace(QLatin1Char('%'), QStringLiteral("%%"));
    bool needsQuotes = escaped.isEmpty();
    for (const QChar c : escaped) {
        if (reserved.contains(c)) needsQuotes = true;
    }
    if (!needsQuotes) return escaped;
    QString quoted = QStringLiteral("\"");
    for (const QChar c : escaped) {
        if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$') || c == QLatin1Char('\\'))
            quoted += QLatin1Char('\\');
        quoted += c;
    }
    quoted += QLatin1Char('"');
    return quoted;
}

QString ExecValue(const QStringList& arguments) {
    QStringList quoted;
    for (const QString& argument : arguments) quoted << QuoteExecArgument(argument);
    return EscapeDesktopString(quoted.join(QLatin1Char(' ')));
}

QString EscapeDesktopString(const QString& value) {
    QString escaped;
    for (const QChar c : value) {
        if (c == QLatin1Char('\\')) escaped += QStringLiteral("\\\\");
        else if (c == QLatin1Char('\n')) escaped += QStringLiteral("\\n");
        else if (c == QLatin1Char('\t')) escaped += QStringLiteral("\\t");
        else if (c == QLatin1Char('\r')) escaped += QStringLiteral("\\r");
        else escaped += c;
    }
    return escaped;
}

QString ProgramGroupInstaller::DirectoryEntryName(const QString& groupName) {
    return vendorPrefix + FileNamePart(groupName) + QStringLiteral(".directory");
}

QString ProgramGroupInstaller::ItemEntryName(const QString& groupName, const QString& title) {
    // The titles name the program already; the group adds nothing to them.
    Q_UNUSED(groupName);
    return vendorPrefix + FileNamePart(title) + QStringLiteral(".desktop");
}

QString ProgramGroupInstaller::MenuFileName(const QString& groupName) {
    return vendorPrefix + FileNamePart(groupName) + QStringLiteral(".menu");
}

ProgramGroupInstaller::ProgramGroupInstaller(ProgramGroupLocations locations, MessageDisplay& messages)
    : locations_(std::move(locations)), messages_(messages) {}

bool ProgramGroupInstaller::CreateProgramGroup(const QString& groupName) {
    const QString directoryEntry = QStringLiteral(
                                       "[Desktop Entry]\n"
                                       "Type=Directory\n"
                                       "Version=1.0\n"
                                       "Name=%1\n"
                                       "%2"
                                       "Icon=tovix\n")
                                       .arg(EscapeDesktopString(groupName), LocalizedNames(translationDirectories, groupName));
    const QString menu =
        QStringLiteral(
            "<!DOCTYPE Menu PUBLIC \"-//freedesktop//DTD Menu 1.0//EN\"\n"
            " \"http://www.freedesktop.org/standards/menu-spec/1.0/menu.dtd\">\n"
            "<Menu>\n"
            "  <Name>Applications</Name>\n"
            "  <Menu>\n"
            "    <Name>%1</Name>\n"
            "    <Directory>%2</Directory>\n"
            "    <Include>\n"
            "      <Category>%3</Category>\n"
            "    </Include>\n"
            "  </Menu>\n"
            "</Menu>\n")
            .arg(EscapeXml(groupName), EscapeXml(DirectoryEntryName(groupName)), GroupCategory(groupName));
    const bool directoryWritten =
        WriteFileAtomically(locations_.desktopDirectories, DirectoryEntryName(groupName), directoryEntry);
    const bool menuWritten = WriteFileAtomically(locations_.mergedMenus, MenuFileName(groupName), menu);
    return directoryWritten && menuWritten;
}

bool ProgramGroupInstaller::AddProgramItem(const QString& groupName, const QStringList& commandLine,
                                           const QString& title) {
    if (commandLine.isEmpty()) return false;
    QString entry = QStringLiteral(
                        "[Desktop Entry]\n"
                        "Type=Application\n"
                        "Version=1.0\n"
                        "Name=%1\n"
                        "%2"
                        "Exec=%3\n")
                        .arg(EscapeDesktopString(title), LocalizedNames(translationDirectories, title),
                             ExecValue(commandLine));
    // The program starts in its own directory, as the command line assumes.
    const QString program = commandLine.front();
    const QString directory = QDir::cleanPath(program.section(QLatin1Char('/'), 0, -2));
    if (program.contains(QLatin1Char('/')) && !directory.isEmpty())
        entry += QStringLiteral("Path=%1\n").arg(EscapeDesktopString(directory));
    entry += QStringLiteral(
                 "Icon=tovix\n"
                 "Terminal=false\n"
                 "Categories=%1;\n")
                 .arg(GroupCategory(groupName));
    return WriteFileAtomically(locations_.applications, ItemEntryName(groupName, title), entry);
}

bool ProgramGroupInstaller::AddTargetItem(const QString& groupName, const QStringList& commandLine,
                                          const QString& target, const QString& title) {
    if (target.isEmpty() || !QFileInfo(target).isFile()) {
        RemoveItem(groupName, title);
        return false;
    }
    return AddProgramItem(groupName, commandLine, title);
}

void ProgramGroupInstaller::RemoveItem(const QString& groupName, const QString& title) {
    QFile::remove(QDir(locations_.applications).filePath(ItemEntryName(groupName, title)));
}

bool ProgramGroupInstaller::InstallProgramGroup(const ProgramGroupTargets& targets) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The titles stay English in Name= and in the file names; their
    // translations are the entries' Name[LANGUAGE] lines.
    const QString group = QStringLiteral("KestuConvert");
    const QString programTitle = QStringLiteral("KestuConvert");
    const QString helpTitle = QString::fromUtf8(QT_TRANSLATE_NOOP("kestu::ProgramGroupInstaller", "KestuConvert Help"));
    const QString informationTitle = QString::fromUtf8(QT_TRANSLATE_NOOP("kestu::ProgramGroupInstaller", "KestuConvert Information"));
    const QString xdgOpen = QStringLiteral("xdg-open");
    bool ok = CreateProgramGroup(group);
    if (targets.programEntryInstalled) {
        RemoveItem(group, programTitle);
    } else {
        ok = AddTargetItem(group, {targets.program}, targets.program, programTitle) && ok;
    }
    ok = AddTargetItem(group, {xdgOpen, targets.helpIndex}, targets.helpIndex, helpTitle) &&
         ok;
    ok = AddTargetItem(group, {xdgOpen, targets.readMe}, targets.readMe, informationTitle) &&
         ok;
    QApplication::restoreOverrideCursor();
    messages_.ShowMessage(StringText(ok ? groupCreatedMessage : groupFailedMessage), MessageButtons::Ok,
                          MessageIcon::None);
    return ok;
}

}  // namespace kestu
