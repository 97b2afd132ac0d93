// tovix-cli: the command-line front end of the KestuConvert engine.
#include <cstdio>
#include <string>
#include <vector>

#include "cli/cli_options.h"
#include "cli/cli_output.h"
#include "cli/commands.h"
#include "cli/completion.h"
#include "cli/json_output.h"
#include "kestu_version.h"

namespace {

int RunCommand(const kestu::CliOptions& options) {
    using namespace kestu;
    switch (options.command) {
        case CliCommand::Help:
            std::fputs(UsageText(), stdout);
            return exitSuccess;
        case CliCommand::Version:
            std::printf("tovix-cli (%s) %s\nBuild: %s\n", version::productName, version::productVersion,
                        version::privateBuild);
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

}  // namespace

int main(int argc, char** argv) {
    using namespace kestu;
    std::vector<std::string> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
    // The shells' completion scripts ask for candidates with every word of
    // the command line as typed so far; those words are not parsed here.
    if (!arguments.empty() && arguments.front() == completeCommandWord)
        return RunComplete({arguments.begin() + 1, arguments.end()});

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
    return status;
}
