#include "ui/WindowCommandLine.h"

#include <cstdio>
#include <string_view>

namespace trivox::ui {

namespace {

constexpr std::string_view kUsage =
    "Usage: trivox [ENGLISH|DEUTSCH|FRANCE|CESKY] [--simulated] [--com N=DEVICE]...\n"
    "The TRIVOX programming tool.\n"
    "  ENGLISH|DEUTSCH|FRANCE|CESKY  as the first argument: the language of the window\n"
    "  --simulated     start connected to the virtual unit built into the tool\n"
    "  --com N=DEVICE  port number N (1 to 10) means DEVICE for this run\n"
    "  --help          this text\n"
    "  --version       the tool's version\n"
    "trivox-cli does the same work from a terminal.\n";

constexpr std::string_view kKnownOptions[] = {"--simulated", "--com", "--help", "--version"};

} // namespace

std::optional<int> AnswerInformationOptions(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "--help") {
            std::fwrite(kUsage.data(), 1, kUsage.size(), stdout);
            return std::fflush(stdout) == 0 ? 0 : 2;
        }
        if (argument == "--version") {
            std::printf("trivox %s\n", TRIVOX_VERSION);
            return std::fflush(stdout) == 0 ? 0 : 2;
        }
    }
    return std::nullopt;
}

void ReportUnknownOptions(const QStringList& arguments) {
    for (const QString& argument : arguments) {
        if (!argument.startsWith(QStringLiteral("--"))) {
            continue;
        }
        bool known = false;
        for (const std::string_view option : kKnownOptions) {
            known = known || argument == QLatin1String(option.data(), option.size());
        }
        if (!known) {
            std::fprintf(stderr, "trivox: unknown option %s (see trivox --help)\n",
                         qPrintable(argument));
        }
    }
}

} // namespace trivox::ui
