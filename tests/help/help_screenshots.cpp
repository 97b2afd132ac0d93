// Not a test: saves pictures of the help window on a few topics for a person to look at.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <QDir>

#include "app/help_topics.h"
#include "app/help_viewer.h"
#include "app/program_help.h"
#include "screenshot_support.h"

// help_screenshots [output folder], default "help-screenshots".
int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("help-screenshots");
    QDir().mkpath(folder);
    kestu::test::PrintedMessages messages;
    kestu::ProgramHelp help({QStringLiteral(KESTU_BUILD_HELP_DIR)}, messages);
    const struct {
        unsigned context;
        const char* name;
    } shots[] = {
        {kestu::helpContexts::contentsContext, "contents"},
        {kestu::helpContexts::CommandContext(115), "prefixes"},
        {kestu::helpContexts::CommandContext(114), "constants"},
        {kestu::helpContexts::CommandContext(122), "imperial"},
        {kestu::helpContexts::mainWindowContext, "main-window"},
        {kestu::helpContexts::DialogContext(600), "options"},
    };
    for (const auto& shot : shots) {
        if (!help.ShowHelp(shot.context)) return 1;
        if (!kestu::test::SaveScreenshot(*help.Viewer(), folder, QString::fromLatin1(shot.name))) return 1;
    }
    return 0;
}
