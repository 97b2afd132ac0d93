// tovix-search-provider: answers the desktop's launchers over D-Bus, started by D-Bus activation.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <clocale>
#include <cstdio>
#include <string_view>

#include <QCoreApplication>
#include <QDBusConnection>

#include "kestu_version.h"
#include "launcher/launcher_answers.h"
#include "launcher/program_starter.h"
#include "launcher/search_service.h"
#include "platform/qt/qt_text.h"

namespace {

constexpr const char* serviceName = "io.github.kestuconvert.KestuConvert.SearchProvider";
constexpr const char* objectPath = "/io/github/kestuconvert/KestuConvert/SearchProvider";
// The service ends itself this long after the last call; the bus starts it
// again for the next one.
constexpr int idleMilliseconds = 60'000;

// The idle time in milliseconds: KESTU_SEARCH_PROVIDER_IDLE_MS when it holds
// a positive number (the tests wait less than a minute), else the default.
int IdleMilliseconds() {
    bool ok = false;
    const int value = qEnvironmentVariableIntValue("KESTU_SEARCH_PROVIDER_IDLE_MS", &ok);
    return ok && value > 0 ? value : idleMilliseconds;
}

}  // namespace

int main(int argc, char* argv[]) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i] != nullptr ? argv[i] : "";
        if (argument == "--version" || argument == "-V") {
            std::printf("tovix-search-provider (%s) %s\n", kestu::version::productName, kestu::version::productVersion);
            return 0;
        }
        std::printf("Usage: tovix-search-provider [--version]\n"
                    "Answers conversions typed in GNOME Shell's search and in KRunner on the session bus\n"
                    "as %s. The bus starts it when a launcher asks; it ends after a minute without one.\n",
                    serviceName);
        return argument == "--help" || argument == "-h" ? 0 : 2;
    }
    QCoreApplication application(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("KestuConvert"));

    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        std::fprintf(stderr, "tovix-search-provider: no session bus\n");
        return 1;
    }
    kestu::LauncherAnswers answers(kestu::ProcessFileEnvironment());
    // Without a database every call answers nothing, which is all a
    // launcher needs to know.
    answers.Load();
    std::setlocale(LC_NUMERIC, "C");
    // The tests read the commands from this file instead of starting the
    // desktop program.
    kestu::ProgramStarter starter(
        kestu::ProgramStarter::DesktopProgram(kestu::ToQString(answers.Environment().executableDirectory)),
        qEnvironmentVariable("KESTU_SEARCH_PROVIDER_RECORD"));

    kestu::RegisterSearchServiceTypes();
    kestu::SearchService service(answers, starter, IdleMilliseconds());
    new kestu::GnomeSearchAdaptor(&service);
    new kestu::KRunnerAdaptor(&service);
    QObject::connect(&service, &kestu::SearchService::idleExpired, &application, &QCoreApplication::quit);
    // The object first, then the name: a caller activated by the name finds
    // the object there.
    if (!bus.registerObject(QString::fromLatin1(objectPath), &service, QDBusConnection::ExportAdaptors) ||
        !bus.registerService(QString::fromLatin1(serviceName))) {
        std::fprintf(stderr, "tovix-search-provider: %s is taken on the session bus\n", serviceName);
        return 1;
    }
    return QCoreApplication::exec();
}
