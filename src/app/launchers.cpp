// Starts the calculator and wires the help, reference and program-group commands.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/launchers.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QMenu>
#include <QMenuBar>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>

#include "app/command_ids.h"
#include "app/context_help_mode.h"
#include "app/converter_app.h"
#include "app/frame_c.h"
#include "app/help_topics.h"
#include "app/program_group.h"
#include "app/program_help.h"
#include "page/category_sheet_widget.h"
#include "platform/message_display.h"
#include "platform/qt/qt_text.h"
#include "platform/string_table.h"

namespace kestu {
namespace {

constexpr int noCalculatorString = 420;

}  // namespace

QStringList CalculatorPrograms() {
    return {QStringLiteral("gnome-calculator"), QStringLiteral("kcalc"),       QStringLiteral("qalculate-qt"),
            QStringLiteral("qalculate-gtk"),    QStringLiteral("speedcrunch"), QStringLiteral("galculator"),
            QStringLiteral("mate-calc"),        QStringLiteral("xcalc")};
}

QString FindCalculator(const QString& searchPath) {
    const QStringList directories = searchPath.split(QLatin1Char(':'), Qt::SkipEmptyParts);
    for (const QString& program : CalculatorPrograms()) {
        for (const QString& directory : directories) {
            // Only absolute entries: a relative one would depend on where the
            // program happens to run.
            if (!QDir::isAbsolutePath(directory)) continue;
            const QFileInfo candidate(QDir(directory).filePath(program));
            if (candidate.isFile() && candidate.isExecutable()) return candidate.absoluteFilePath();
        }
    }
    return {};
}

bool StartCalculator(const QString& searchPath) {
    const QString program = FindCalculator(searchPath);
    if (program.isEmpty()) return false;
    return QProcess::startDetached(program, {});
}

bool RunCalculatorCommand(const QString& searchPath, MessageDisplay& messages) {
    if (FindCalculator(searchPath).isEmpty()) {
        // Saying nothing would leave the user wondering whether the click
        // was lost; the message names what to install.
        const std::string names = ToStdString(CalculatorPrograms().join(QStringLiteral(", ")));
        messages.ShowMessage(FillArgument(StringText(noCalculatorString), names), MessageButtons::Ok,
                             MessageIcon::Information);
        return false;
    }
    return StartCalculator(searchPath);
}

namespace {

// The category page's dialog template.
constexpr int categoryPageTemplate = 1200;

}  // namespace

void ConnectShellCommands(ConverterApp& app, frame_c& frame) {
    // What the context-help mode picks outside menus and buttons: the
    // category pages their own topic, the rest of the window the window's.
    frame.setProperty(ContextHelpMode::helpContextProperty, helpContexts::mainWindowContext);
    if (frame.Sheet() != nullptr)
        frame.Sheet()->setProperty(ContextHelpMode::helpContextProperty,
                                   helpContexts::DialogContext(categoryPageTemplate));
    app.Help().WatchDialogs();
    auto* menuKey = new MenuHelpKey([&app](unsigned context) { app.ShowHelp(context); }, &frame);
    for (QAction* title : frame.menuBar()->actions()) menuKey->Watch(title->menu());

    // The ten reference topics share one handler that knows its command.
    for (int id : {command::prefixes, command::physicalConstants, command::si, command::metric,
                   command::imperial, command::usCustomary, command::avoirdupois, command::apothecaries,
                   command::troy, command::otherSystems})
        frame.SetCommandHandler(id, [&app, id] { app.ShowHelp(helpContexts::CommandContext(id)); });
    // F1 in the main window: the window's own topic.
    frame.SetCommandHandler(command::help, [&app] { app.ShowHelp(helpContexts::mainWindowContext); });
    frame.SetCommandHandler(command::helpIndex, [&app] { app.Help().ShowContents(); });
    frame.SetCommandHandler(command::usingHelp, [&app] { app.Help().ShowUsingHelp(); });
    frame.SetCommandHandler(command::contextHelp, [&app] { app.Help().EnterContextHelpMode(); });

    frame.SetCommandHandler(command::calculator, [&app] {
        RunCalculatorCommand(QProcessEnvironment::systemEnvironment().value(QStringLiteral("PATH")),
                             app.Messages());
    });

    app.installProgramGroup = [&app] {
        const FileEnvironment& files = app.Environment().files;
        ProgramGroupInstaller installer(ProgramGroupLocationsFor(files), app.Messages());
        installer.translationDirectories = app.UiTranslationDirectories();
        // The items start what this program uses: its own executable, the
        // help and the read-me it finds, wherever it was started from.
        installer.InstallProgramGroup(FindProgramGroupTargets(
            files, QCoreApplication::applicationFilePath(),
            DesktopDataDirectories(files, qEnvironmentVariable("XDG_DATA_DIRS"))));
    };
    frame.SetCommandHandler(command::installGroup, [&app] { app.installProgramGroup(); });
}

}  // namespace kestu
