// tovix-cli: the command-line front end of the KestuConvert engine.
#include <cstdio>
#include <string>
#include <vector>

#include "cli/cli_options.h"
#include "cli/cli_output.h"
#include "cli/commands.h"
#include "kestu_version.h"

int main(int argc, char** argv) {
    using namespace kestu;
    std::vector<std::string> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
    CliOptions options;
    std::string error;
    if (!ParseCommandLine(arguments, options, error)) {
        PrintError(error);
        std::fputs("Try 'tovix-cli --help'.\n", stderr);
        return exitUsage;
    }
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
    }
    return exitUsage;
}
