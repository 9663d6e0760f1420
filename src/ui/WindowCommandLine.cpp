/*
 * Handles the window's command line in three steps called from main. AnswerInformationOptions
 * looks at raw argv before any QApplication exists. TakePortOptions splits Qt's argument list into
 * a port choice, device mappings, warnings, a fatal error and the remaining arguments.
 * ReportUnknownOptions then names leftover double-dash words on standard error. The usage text and
 * the --com check take their port range from kPortCount.
 */
#include "ui/WindowCommandLine.h"

#include <cstdio>
#include <string>
#include <string_view>

#include "params/Session.h"

namespace trivox::ui {

using namespace trivox::params;
using namespace trivox::platform;

namespace {

const std::string kUsage =
    "Usage: trivox [ENGLISH|DEUTSCH|FRANCE|CESKY] [--port CHOICE] [--com N=DEVICE]...\n"
    "The TRIVOX programming tool.\n"
    "  ENGLISH|DEUTSCH|FRANCE|CESKY  as the first argument: the language of the window\n"
    "  --port CHOICE   the port to start with: a number 1 to " +
    std::to_string(kPortCount) +
    ", a device path, or sim\n"
    "                  for the virtual unit built into the tool; sim:OPTION,... starts it\n"
    "                  with trivox-sim's options without their dashes, for example\n"
    "                  sim:silent or sim:format-version=45,saving-ms=60000\n"
    "  --simulated     the same as --port sim (this form goes in the next release)\n"
    "  --com N=DEVICE  port number N (1 to " +
    std::to_string(kPortCount) +
    ") means DEVICE for this run\n"
    "  --help          this text\n"
    "  --version       the tool's version\n"
    "trivox-cli does the same work from a terminal.\n";

constexpr std::string_view kKnownOptions[] = {"--port", "--simulated", "--com", "--help",
                                              "--version"};

QString ComUsage(const QString& mapping) {
    return QStringLiteral("--com takes N=DEVICE with N from 1 to %1, not \"%2\"")
        .arg(kPortCount)
        .arg(mapping);
}

} // namespace

std::optional<int> AnswerInformationOptions(int argc, char** argv) {
    // Arguments are scanned in order and the first --help or --version wins; "ENGLISH --version
    // --help" prints the version.
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "--help") {
            std::fwrite(kUsage.data(), 1, kUsage.size(), stdout);
            // A failed flush, such as on a closed output, turns the exit status from 0 into 2.
            return std::fflush(stdout) == 0 ? 0 : 2;
        }
        if (argument == "--version") {
            std::printf("trivox %s\n", TRIVOX_VERSION);
            return std::fflush(stdout) == 0 ? 0 : 2;
        }
    }
    return std::nullopt;
}

PortOptions TakePortOptions(const QStringList& arguments) {
    PortOptions result;
    // The first port option counts; a second is named, so that a mistyped line is noticed.
    auto choose = [&result](const QString& option, const QString& text) {
        // For example "--port sim" and "--simulated" both reach this with the text "sim"; a parse
        // error or a second choice is only a warning.
        const PortChoiceParse parsed = ParsePortChoice(text.toStdString());
        if (!parsed.error.empty()) {
            result.warnings << QStringLiteral("%1 %2: %3")
                                   .arg(option, text, QString::fromStdString(parsed.error));
        } else if (result.port) {
            result.warnings << QStringLiteral("%1 %2: the port is chosen already; this is left "
                                              "out")
                                   .arg(option, text);
        } else {
            result.port = parsed.choice;
        }
    };
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments.at(i);
        if (argument == QLatin1String("--simulated")) {
            choose(argument, QStringLiteral("sim"));
        } else if (argument == QLatin1String("--port")) {
            if (i + 1 < arguments.size()) {
                choose(argument, arguments.at(++i));
            } else {
                result.warnings << QStringLiteral("--port needs a value: %1")
                                       .arg(QString::fromStdString(PortChoiceForms()));
            }
        } else if (argument == QLatin1String("--com")) {
            // Past the end of the list value() gives an empty string, so a trailing "--com" has no
            // "=" and fails the check below.
            const QString mapping = arguments.value(++i);
            const qsizetype equals = mapping.indexOf('=');
            bool isNumber = false;
            const int number = mapping.left(equals).toInt(&isNumber);
            // "3=/dev/ttyUSB0" gives equals 1 and number 3 and passes; "=x" fails on equals 0, and
            // "0=x" fails on the number.
            if (equals < 1 || !isNumber || number < 1 || number > kPortCount) {
                result.error = ComUsage(mapping);
                // Returns at once, so arguments after the bad --com are not sorted into the
                // result.
                return result;
            }
            // A repeated port number replaces the earlier device; "3=" maps port 3 to an empty
            // device.
            result.devices.insert(number, mapping.mid(equals + 1));
        } else {
            // Kept in order, so a language word that came first stays first.
            result.rest << argument;
        }
    }
    return result;
}

void ReportUnknownOptions(const QStringList& arguments) {
    for (const QString& argument : arguments) {
        // Words without a leading "--" are never reported here.
        if (!argument.startsWith(QStringLiteral("--"))) {
            continue;
        }
        bool known = false;
        for (const std::string_view option : kKnownOptions) {
            // Only exact matches count, so "--port=3" is reported as unknown.
            known = known || argument == QLatin1String(option.data(), option.size());
        }
        if (!known) {
            std::fprintf(stderr, "trivox: unknown option %s (see trivox --help)\n",
                         qPrintable(argument));
        }
    }
}

} // namespace trivox::ui
