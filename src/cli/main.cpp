// trivox-cli: read, verify, program and monitor a unit, and check parameter files, from a terminal.

#include <QCoreApplication>

#include <cstdio>
#include <string>
#include <vector>

#include "cli/CheckedOutput.h"
#include "cli/CliOptions.h"
#include "cli/Commands.h"

int main(int argc, char* argv[]) {
    QCoreApplication application(argc, argv);
    std::vector<std::string> arguments(argv + 1, argv + argc);

    namespace cli = trivox::cli;
    const cli::ParseResult parsed = cli::ParseCommandLine(arguments);
    int status = cli::kExitSuccess;
    if (parsed.options.help) {
        cli::StandardOutput().Write(cli::UsageText(parsed.options.command));
    } else if (parsed.options.version) {
        cli::StandardOutput().Write(std::string("trivox-cli ") + TRIVOX_VERSION + "\n");
    } else if (!parsed.error.empty()) {
        std::fprintf(stderr, "trivox-cli: %s\n\n%s", parsed.error.c_str(),
                     cli::UsageText(parsed.options.command).c_str());
        return cli::kExitUsageOrFile;
    } else {
        status = cli::RunCommand(parsed.options);
    }
    // Output that did not reach its place fails the command, however the rest went.
    if (!cli::StandardOutput().Flush()) {
        std::fprintf(stderr, "trivox-cli: cannot write to standard output: %s\n",
                     cli::StandardOutput().Reason().c_str());
        return status == cli::kExitSuccess ? cli::kExitUsageOrFile : status;
    }
    return status;
}
