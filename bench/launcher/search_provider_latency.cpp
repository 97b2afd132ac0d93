// Latencies of tovix-search-provider as a launcher sees them: calls over the session bus to the running service.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// Run through bench/search_provider.sh, which installs the build into a
// temporary prefix and starts a private session bus whose service files
// are there.
#include <signal.h>

#include <chrono>
#include <cstdio>
#include <thread>

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusReply>

#include <benchmark/benchmark.h>

namespace {

const QString service = QStringLiteral("io.github.kestuconvert.KestuConvert.SearchProvider");
const QString path = QStringLiteral("/io/github/kestuconvert/KestuConvert/SearchProvider");

QDBusMessage Call(const QString& interface, const QString& method, const QVariantList& arguments) {
    QDBusMessage message = QDBusMessage::createMethodCall(service, path, interface, method);
    message.setArguments(arguments);
    return QDBusConnection::sessionBus().call(message, QDBus::Block, 10'000);
}

QStringList ResultSet(const QStringList& terms) {
    return Call(QStringLiteral("org.gnome.Shell.SearchProvider2"), QStringLiteral("GetInitialResultSet"), {terms})
        .arguments()
        .value(0)
        .toStringList();
}

// Questions over different categories, the number changing with each call
// as it does while a user types.
const char* const units[][2] = {{"mph", "km/h"}, {"ft", "cm"}, {"lb", "kg"}, {"gallon [US]", "l"},
                                {"psi", "kPa"},  {"kWh", "MJ"}, {"acre", "m^2"}, {"mi", "km"}};

void GnomeQuestion(benchmark::State& state) {
    int n = 0;
    for (auto _ : state) {
        const auto& pair = units[n % 8];
        const QStringList ids = ResultSet({QString::number(1 + n % 997), QString::fromUtf8(pair[0]),
                                           QStringLiteral("to"), QString::fromUtf8(pair[1])});
        if (ids.size() != 1) state.SkipWithError("a question gave no result");
        ++n;
    }
}
BENCHMARK(GnomeQuestion)->Unit(benchmark::kMillisecond);

void GnomeQuestionAndMetas(benchmark::State& state) {
    int n = 0;
    for (auto _ : state) {
        const QStringList ids = ResultSet({QStringLiteral("%1 mph in km/h").arg(1 + n % 997)});
        const QDBusMessage metas =
            Call(QStringLiteral("org.gnome.Shell.SearchProvider2"), QStringLiteral("GetResultMetas"), {ids});
        if (ids.size() != 1 || metas.type() != QDBusMessage::ReplyMessage) state.SkipWithError("no result");
        ++n;
    }
}
BENCHMARK(GnomeQuestionAndMetas)->Unit(benchmark::kMillisecond);

void KRunnerQuestion(benchmark::State& state) {
    int n = 0;
    for (auto _ : state) {
        const QDBusMessage reply = Call(QStringLiteral("org.kde.krunner1"), QStringLiteral("Match"),
                                        {QStringLiteral("%1 ft 3 in to cm").arg(1 + n % 997)});
        if (reply.type() != QDBusMessage::ReplyMessage) state.SkipWithError("no reply");
        ++n;
    }
}
BENCHMARK(KRunnerQuestion)->Unit(benchmark::kMillisecond);

// Sizes in another sizing system, and a size of four categories as one
// result for each. The service keeps what it read of a text, so after the
// first round of the 40 texts these are answered from what it kept.
void NamedValueQuestion(benchmark::State& state) {
    const char* const systems[] = {"EU", "UK", "Mondopoint", "Japanese"};
    int n = 0;
    for (auto _ : state) {
        const QStringList ids = ResultSet({QStringLiteral("US %1 men to %2").arg(6 + n % 10).arg(systems[n / 10 % 4])});
        if (ids.size() != 1) state.SkipWithError("a size gave no result");
        ++n;
    }
}
BENCHMARK(NamedValueQuestion)->Unit(benchmark::kMillisecond);

void AmbiguousNamedValue(benchmark::State& state) {
    for (auto _ : state)
        if (ResultSet({QStringLiteral("US 10 to UK")}).size() != 4) state.SkipWithError("not one result a size");
}
BENCHMARK(AmbiguousNamedValue)->Unit(benchmark::kMillisecond);

void NonQuestion(benchmark::State& state) {
    for (auto _ : state) {
        if (!ResultSet({QStringLiteral("firefox")}).isEmpty()) state.SkipWithError("firefox gave a result");
    }
}
BENCHMARK(NonQuestion)->Unit(benchmark::kMillisecond);

// From the call that makes the bus start the service to its answer: the
// running service is ended first (it is ours, started by this private bus)
// and the time taken for the next answer is measured.
void ActivationToFirstAnswer(benchmark::State& state) {
    QDBusConnectionInterface* bus = QDBusConnection::sessionBus().interface();
    for (auto _ : state) {
        state.PauseTiming();
        ResultSet({QStringLiteral("1 m to ft")});
        const QDBusReply<uint> pid = bus->servicePid(service);
        if (pid.isValid() && pid.value() != 0) ::kill(static_cast<pid_t>(pid.value()), SIGTERM);
        while (bus->isServiceRegistered(service).value()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        state.ResumeTiming();
        if (ResultSet({QStringLiteral("60 mph in km/h")}).size() != 1) state.SkipWithError("no first answer");
    }
}
BENCHMARK(ActivationToFirstAnswer)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace

int main(int argc, char* argv[]) {
    QCoreApplication application(argc, argv);
    if (!QDBusConnection::sessionBus().isConnected()) {
        std::fprintf(stderr, "no session bus: run bench/search_provider.sh\n");
        return 1;
    }
    // The first call starts the service; the others measure it running.
    ResultSet({QStringLiteral("1 m to ft")});
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
