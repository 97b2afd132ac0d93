// tovix-cli: the command-line front end of the KestuConvert engine.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <string>
#include <vector>

#include "cli/cli_options.h"
#include "cli/cli_output.h"
#include "cli/commands.h"
#include "cli/completion.h"
#include "cli/cli_session.h"
#include "cli/json_output.h"
#include "kestu_version.h"

namespace {

int RunCommand(const kestu::CliOptions& options) {
    using namespace kestu;
    switch (options.command) {
        case CliCommand::Help:
            std::fputs(UsageText(), stdout);
            std::fputs(version::HelpFooter().c_str(), stdout);
            return exitSuccess;
        case CliCommand::Version:
            std::fputs(version::VersionText("tovix-cli", std::string("Build: ") + version::privateBuild).c_str(),
                       stdout);
            return exitSuccess;
        case CliCommand::Convert: return RunConvert(options);
        case CliCommand::Eval: return RunEval(options);
        case CliCommand::Factor: return RunFactor(options);
        case CliCommand::List: return RunList(options);
        case CliCommand::Find: return RunFind(options);
        case CliCommand::Units: return RunUnits(options);
        case CliCommand::Batch: return RunBatch(options);
        case CliCommand::DbBuild: return RunDbBuild(options);
        case CliCommand::DbDump: return RunDbDump(options);
        case CliCommand::RatesUpdate: return RunRatesUpdate(options);
        case CliCommand::RatesShow: return RunRatesShow(options);
        case CliCommand::Table: return RunTable(options);
        case CliCommand::Chart: return RunChart(options);
    }
    return exitUsage;
}

// A descriptor 0, 1 or 2 that the caller left closed would be handed to the
// next file opened, and output meant for standard output could end up in a
// file being saved. Each is taken by /dev/null opened the wrong way round,
// so that using it still fails as it would have on the closed descriptor.
void HoldStandardDescriptors() {
    for (int fd = STDIN_FILENO; fd <= STDERR_FILENO; ++fd) {
        if (::fcntl(fd, F_GETFD) != -1 || errno != EBADF) continue;
        const int held = ::open("/dev/null", fd == STDIN_FILENO ? O_WRONLY : O_RDONLY);
        if (held >= 0 && held != fd) {
            ::dup2(held, fd);
            ::close(held);
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    using namespace kestu;
    HoldStandardDescriptors();
#ifdef KESTU_LEAVE_DATA_AT_EXIT
    LeaveSessionDataAtExit();
#endif
    std::vector<std::string> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
    // The shells' completion scripts ask for candidates with every word of
    // the command line as typed so far; those words are not parsed here.
    if (!arguments.empty() && arguments.front() == completeCommandWord)
        return FinishOutput(RunComplete({arguments.begin() + 1, arguments.end()}));

    if (AsksForJson(arguments)) EnableJsonOutput();
    CliOptions options;
    std::string error;
    int status = exitSuccess;
    if (!ParseCommandLine(arguments, options, error)) {
        PrintError(error);
        std::fputs("Try 'tovix-cli --help'.\n", stderr);
        status = exitUsage;
    } else {
        status = RunCommand(options);
    }
    FinishJsonRun(status);
    return FinishOutput(status);
}
