#include "cli/CliOptions.h"

#include <array>
#include <charconv>
#include <string_view>

#include "lang/LanguageArgument.h"

namespace trivox::cli {

namespace {

struct CommandName {
    std::string_view name;
    Command command;
};

constexpr std::array<CommandName, 6> kCommands{{
    {"read", Command::Read},
    {"verify", Command::Verify},
    {"program", Command::Program},
    {"monitor", Command::Monitor},
    {"show", Command::Show},
    {"normalise", Command::Normalise},
}};

bool NeedsPort(Command command) {
    return command == Command::Read || command == Command::Verify || command == Command::Program ||
           command == Command::Monitor;
}

bool NeedsFile(Command command) {
    return command == Command::Verify || command == Command::Program || command == Command::Show ||
           command == Command::Normalise;
}

bool TakesOutput(Command command) {
    return command == Command::Read || command == Command::Normalise;
}

template <typename Number> bool ParseNumber(std::string_view text, Number& value) {
    const char* end = text.data() + text.size();
    const auto [last, error] = std::from_chars(text.data(), end, value);
    return error == std::errc() && last == end;
}

} // namespace

ParseResult ParseCommandLine(const std::vector<std::string>& arguments) {
    ParseResult result;
    CliOptions& options = result.options;
    std::vector<std::string> positional;
    bool savingTimeoutGiven = false;

    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        auto value = [&](std::string& into) {
            if (i + 1 >= arguments.size()) {
                result.error = argument + " needs a value";
                return false;
            }
            into = arguments[++i];
            return true;
        };
        auto positiveNumber = [&](const std::string& text, long& number) {
            if (ParseNumber(text, number) && number >= 1) {
                return true;
            }
            result.error = argument + " takes a whole number of 1 or more, not " + text;
            return false;
        };
        std::string text;
        if (argument == "--help" || argument == "-h") {
            options.help = true;
        } else if (argument == "--port" || argument == "-p") {
            if (!value(options.port)) {
                return result;
            }
        } else if (argument == "-o" || argument == "--output") {
            if (!value(options.output)) {
                return result;
            }
        } else if (argument == "--lang") {
            if (!value(text)) {
                return result;
            }
            const auto language = LanguageFromArgument(text);
            if (!language) {
                result.error = "--lang takes ENGLISH, DEUTSCH, FRANCE or CESKY, not " + text;
                return result;
            }
            options.language = *language;
        } else if (argument == "--count") {
            long count = 0;
            if (!value(text) || !positiveNumber(text, count)) {
                return result;
            }
            options.count = count;
        } else if (argument == "--timeout") {
            long seconds = 0;
            if (!value(text) || !positiveNumber(text, seconds)) {
                return result;
            }
            options.silenceSeconds = static_cast<double>(seconds);
        } else if (argument == "--saving-timeout") {
            long seconds = 0;
            if (!value(text) || !positiveNumber(text, seconds)) {
                return result;
            }
            options.savingStallSeconds = static_cast<double>(seconds);
            savingTimeoutGiven = true;
        } else if (argument == "--csv") {
            options.csv = true;
        } else if (argument.size() > 1 && argument[0] == '-') {
            result.error = "unknown option " + argument;
            return result;
        } else {
            positional.push_back(argument);
        }
    }

    if (positional.empty()) {
        if (!options.help) {
            result.error = "no command given";
        }
        return result;
    }
    for (const CommandName& entry : kCommands) {
        if (positional.front() == entry.name) {
            options.command = entry.command;
        }
    }
    if (options.command == Command::None) {
        result.error = "unknown command " + positional.front();
        return result;
    }
    if (options.help) {
        return result;
    }
    positional.erase(positional.begin());

    const Command command = options.command;
    int portNumber = 0;
    if (NeedsPort(command) && options.port.empty()) {
        result.error = "--port is needed: a number 1 to 10, a device path, or sim";
    } else if (ParseNumber(options.port, portNumber) && (portNumber < 1 || portNumber > 10)) {
        result.error = "port numbers are 1 to 10, not " + options.port;
    } else if (NeedsFile(command) && positional.size() != 1) {
        result.error = "one parameter file is needed";
    } else if (!NeedsFile(command) && !positional.empty()) {
        result.error = "unexpected argument " + positional.front();
    } else if (!options.output.empty() && !TakesOutput(command)) {
        result.error = "-o goes with read and normalise only";
    } else if ((options.count || options.csv) && command != Command::Monitor) {
        result.error = "--count and --csv go with monitor only";
    } else if (savingTimeoutGiven && command != Command::Program) {
        result.error = "--saving-timeout goes with program only";
    }
    if (NeedsFile(command) && positional.size() == 1) {
        options.file = positional.front();
    }
    return result;
}

std::string UsageText(Command command) {
    const std::string common =
        "\nOptions for every command:\n"
        "  --lang ENGLISH|DEUTSCH|FRANCE|CESKY  language of the messages (English by default)\n"
        "  --help                              this text\n";
    const std::string port =
        "  --port P     1 to 10 (the tool's port numbers), a device path such as /dev/ttyUSB0,\n"
        "               or sim for the virtual unit built into the tool\n";
    switch (command) {
    case Command::Read:
        return "Usage: trivox-cli read --port P [-o FILE.ign]\n"
               "Reads the unit's parameters, verifies them once more, prints the unit's version,\n"
               "date and time, and writes the parameter file, or without -o prints the set.\n" +
               port + common;
    case Command::Verify:
        return "Usage: trivox-cli verify --port P FILE.ign\n"
               "Compares the unit's parameters with those of the file.\n" +
               port + common;
    case Command::Program:
        return "Usage: trivox-cli program --port P [--saving-timeout S] FILE.ign\n"
               "Writes the file's parameters into the unit, verifies them, and waits until the\n"
               "unit reports that it has stored them.\n" +
               port +
               "  --saving-timeout S  give up when the unit's saving countdown does not move\n"
               "                      for S seconds (default 30)\n" +
               common;
    case Command::Monitor:
        return "Usage: trivox-cli monitor --port P [--count N] [--csv] [--timeout S]\n"
               "Polls the unit as the tool does and prints every monitor readout.\n" +
               port +
               "  --count N    stop after N readouts (default: until interrupted)\n"
               "  --csv        one CSV row per readout, for logging\n"
               "  --timeout S  give up when the unit stays silent for S seconds (default 5)\n" +
               common;
    case Command::Show:
        return "Usage: trivox-cli show FILE.ign\n"
               "Prints the parameter set of a file as the tool shows it after opening it.\n" +
               common;
    case Command::Normalise:
        return "Usage: trivox-cli normalise FILE.ign [-o OUT.ign]\n"
               "Reads the file onto the default set, normalises it and writes it in the tool's\n"
               "own layout (to standard output without -o).\n" +
               common;
    case Command::None:
        break;
    }
    return "Usage: trivox-cli COMMAND [options]\n"
           "Commands:\n"
           "  read       read the unit's parameters\n"
           "  verify     compare the unit with a parameter file\n"
           "  program    write a parameter file into the unit\n"
           "  monitor    print the unit's live data\n"
           "  show       print a parameter file\n"
           "  normalise  rewrite a parameter file in the tool's own layout\n"
           "trivox-cli COMMAND --help describes a command.\n"
           "Exit status: 0 success, 1 the transfer failed, 2 usage or file error,\n"
           "3 the port could not be opened.\n" +
           common;
}

} // namespace trivox::cli
