#pragma once
// The commands of trivox-cli; each returns the process's exit status.

#include "cli/CliOptions.h"

namespace trivox::cli {

enum ExitStatus : int {
    kExitSuccess = 0,
    kExitTransferFailed = 1,
    kExitUsageOrFile = 2,
    kExitPortError = 3,
};

int RunCommand(const CliOptions& options);

} // namespace trivox::cli
