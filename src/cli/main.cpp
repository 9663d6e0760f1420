// trivox-cli: read, verify, program and monitor a unit, and check parameter files, from a terminal.

#include <QCoreApplication>

#include <cstdio>
#include <string>
#include <vector>

#include "cli/CliOptions.h"
#include "cli/Commands.h"

int main(int argc, char* argv[]) {
    QCoreApplication application(argc, argv);
    std::vector<std::string> arguments(argv + 1, argv + argc);

    const trivox::cli::ParseResult parsed = trivox::cli::ParseCommandLine(arguments);
    if (parsed.options.help) {
        std::fputs(trivox::cli::UsageText(parsed.options.command).c_str(), stdout);
        return trivox::cli::kExitSuccess;
    }
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "trivox-cli: %s\n\n%s", parsed.error.c_str(),
                     trivox::cli::UsageText(parsed.options.command).c_str());
        return trivox::cli::kExitUsageOrFile;
    }
    return trivox::cli::RunCommand(parsed.options);
}
