/*
 * Turns the argument list into CliOptions in two passes and builds the help texts. The first pass
 * walks every argument, takes each option with its value (after '=' or as the next argument) and
 * collects all other words as positionals; its first error ends parsing at once. The second pass
 * takes the command from the first positional word, then runs one else-if chain that keeps only
 * the first mismatch between the command and the port, files and options given. The file names are
 * copied into the options even when that chain has set an error, so callers must look at
 * result.error first.
 */
#include "cli/CliOptions.h"

#include <array>
#include <charconv>
#include <optional>
#include <set>
#include <string_view>

#include "lang/LanguageArgument.h"
#include "link/LinkController.h"
#include "params/Session.h"

namespace trivox::cli {

using namespace trivox::params;
using namespace trivox::platform;
using namespace trivox::lang;

namespace {

// Pairs a command word with its Command value; ParseCommandLine compares the first positional word
// with each name in full, so no abbreviation is accepted.
struct CommandName {
    std::string_view name;
    Command command;
};

constexpr std::array<CommandName, 7> kCommands{{
    {"read", Command::Read},
    {"verify", Command::Verify},
    {"program", Command::Program},
    {"monitor", Command::Monitor},
    {"show", Command::Show},
    {"normalise", Command::Normalise},
    {"diff", Command::Diff},
}};

// The commands that talk to the unit; for these --port cannot be left out.
bool NeedsPort(Command command) {
    return command == Command::Read || command == Command::Verify || command == Command::Program ||
           command == Command::Monitor;
}

// The commands that need exactly one parameter file; diff takes one or two and is checked apart.
bool NeedsFile(Command command) {
    return command == Command::Verify || command == Command::Program || command == Command::Show ||
           command == Command::Normalise;
}

// Only read and normalise write a file, so -o with any other command is refused.
bool TakesOutput(Command command) {
    return command == Command::Read || command == Command::Normalise;
}

// The whole text must be the number: "12x" stops from_chars at 'x', leaving last short of end, and
// is refused; an empty text, a leading '+' or space, and a value too large for Number all fail as
// well.
template <typename Number> bool ParseNumber(std::string_view text, Number& value) {
    const char* end = text.data() + text.size();
    const auto [last, error] = std::from_chars(text.data(), end, value);
    return error == std::errc() && last == end;
}

// A long option may carry its value after '=' ("--port=sim"); the name alone is returned
// then, and the value in `attached`.
std::string SplitAttachedValue(const std::string& argument, std::optional<std::string>& attached) {
    // Only arguments starting with "--" are split, at their first '=':
    // "--port=sim:saving-ms=60000" gives "--port" and "sim:saving-ms=60000", while "-p=sim" stays
    // whole and is later refused as an unknown option.
    const std::size_t equals = argument.find('=');
    if (!argument.starts_with("--") || equals == std::string::npos) {
        return argument;
    }
    attached = argument.substr(equals + 1);
    return argument.substr(0, equals);
}

// The one name of an option that has a short form.
std::string LongName(const std::string& name) {
    // Mapping short forms to long ones lets the duplicate check see "-p 1 --port 2" as the same
    // option twice.
    if (name == "-p") {
        return "--port";
    }
    if (name == "-o") {
        return "--output";
    }
    return name;
}

} // namespace

ParseResult ParseCommandLine(const std::vector<std::string>& arguments) {
    ParseResult result;
    CliOptions& options = result.options;
    std::vector<std::string> positional;
    // Keyed by long name; filled by the value lambda before the value is taken.
    std::set<std::string> given; // the options with a value seen so far
    // Tracked apart from savingStallSeconds, so that any use of the option, not only one that
    // changes the value, is refused outside program.
    bool savingTimeoutGiven = false;
    // A port text that fails to parse is not reported here; the second pass reports it after the
    // command checks, so "unknown command" or a help request comes first.
    std::optional<PortChoiceParse> port; // judged once the command is known, as the rest

    for (std::size_t i = 0; i < arguments.size(); ++i) {
        // Reset for each argument, so an attached value never carries over to the next option.
        std::optional<std::string> attached;
        const std::string argument = SplitAttachedValue(arguments[i], attached);
        // Takes the option's value; a second use of the same option is refused, so that a
        // script's mistake never silently picks one of two ports or files.
        auto value = [&](std::string& into) {
            if (!given.insert(LongName(argument)).second) {
                result.error = LongName(argument) + " is given more than once";
                return false;
            }
            if (attached) {
                into = *attached;
            } else if (i + 1 < arguments.size()) {
                // The next argument is taken whatever it looks like: "--port --help" gives the
                // port text "--help" and no help request.
                into = arguments[++i];
            } else {
                result.error = argument + " needs a value";
                return false;
            }
            return true;
        };
        auto positiveNumber = [&](const std::string& text, long& number) {
            // Refuses 0, negative numbers and text that is not a number, with one message that
            // names the option as written.
            if (ParseNumber(text, number) && number >= 1) {
                return true;
            }
            result.error = argument + " takes a whole number of 1 or more, not " + text;
            return false;
        };
        auto flag = [&](bool& into) {
            if (attached) {
                result.error = argument + " takes no value";
                return false;
            }
            into = true;
            return true;
        };
        // Scratch for an option's value; options that store their value directly bypass it.
        std::string text;
        bool understood = true;
        if (argument == "--help" || argument == "-h") {
            understood = flag(options.help);
        } else if (argument == "--version") {
            understood = flag(options.version);
        } else if (argument == "--port" || argument == "-p") {
            understood = value(text);
            if (understood) {
                port = ParsePortChoice(text);
            }
        } else if (argument == "-o" || argument == "--output") {
            understood = value(options.output);
            // Catches "-o=" and an empty next argument; the message says "-o" whichever form was
            // used.
            if (understood && options.output.empty()) {
                result.error = "-o needs a file name, not an empty text";
                return result;
            }
        } else if (argument == "--lang") {
            understood = value(text);
            if (understood) {
                const auto language = LanguageFromArgument(text);
                if (!language) {
                    result.error = "--lang takes ENGLISH, DEUTSCH, FRANCE or CESKY, not " + text;
                    return result;
                }
                options.language = *language;
            }
        } else if (argument == "--count") {
            long count = 0;
            understood = value(text) && positiveNumber(text, count);
            // On a failed value count stays 0 and the loop returns just below, before it is looked
            // at.
            options.count = count;
        } else if (argument == "--timeout") {
            long seconds = 0;
            understood = value(text) && positiveNumber(text, seconds);
            // Stored as seconds in a double; only whole numbers of 1 or more reach it.
            options.silenceSeconds = static_cast<double>(seconds);
        } else if (argument == "--saving-timeout") {
            long seconds = 0;
            understood = value(text) && positiveNumber(text, seconds);
            options.savingStallSeconds = static_cast<double>(seconds);
            savingTimeoutGiven = true;
        } else if (argument == "--keep-unknown-bytes") {
            understood = value(text);
            // The option takes a value, but "zero" is the only one accepted; anything else is
            // refused with the given text.
            if (understood && text != "zero") {
                result.error = "--keep-unknown-bytes takes zero, not " + text;
                return result;
            }
            options.zeroUnknownBytes = true;
        } else if (argument == "--csv") {
            understood = flag(options.csv);
        } else if (argument == "--every") {
            long ticks = 0;
            understood = value(text) && positiveNumber(text, ticks);
            // The lower bound is already kept by positiveNumber; the upper one is
            // link::kPollTicks.
            if (understood && ticks > link::kPollTicks) {
                result.error =
                    "--every takes 1 to " + std::to_string(link::kPollTicks) + ", not " + text;
                return result;
            }
            options.every = ticks;
        } else if (argument == "--reconnect") {
            understood = flag(options.reconnect);
        } else if (argument == "--force") {
            understood = flag(options.force);
        } else if (argument.size() > 1 && argument[0] == '-') {
            result.error = "unknown option " + argument;
            return result;
        } else {
            positional.push_back(argument);
        }
        // The lambdas have already written result.error before returning false.
        if (!understood) {
            return result;
        }
    }

    // "help" is a command word too: "trivox-cli help" and "trivox-cli help read".
    if (!positional.empty() && positional.front() == "help") {
        // Dropping the word "help" makes the next word the command whose help is wanted, as in
        // "help read".
        options.help = true;
        positional.erase(positional.begin());
    }
    // "--version" alone is no error; with a command word it goes on to the checks.
    if (options.version && positional.empty()) {
        return result;
    }
    // Without a command word, only a help request is valid; the command stays None and the caller
    // shows the general text.
    if (positional.empty()) {
        if (!options.help) {
            result.error = "no command given";
        }
        return result;
    }
    // The names are distinct, so at most one entry matches and the loop needs no break.
    for (const CommandName& entry : kCommands) {
        if (positional.front() == entry.name) {
            options.command = entry.command;
        }
    }
    if (options.command == Command::None) {
        result.error = "unknown command " + positional.front();
        return result;
    }
    // A command's help returns before its options are checked, so "program --help --count 3" gives
    // the help and no error.
    if (options.help) {
        return result;
    }
    // What is left after the command word is the file arguments.
    positional.erase(positional.begin());

    const Command command = options.command;
    // Kept only when the port parsed; a parse error is reported in the chain below.
    if (port && port->error.empty()) {
        options.port = port->choice;
    }
    // Only the first matching case sets an error, so the order is the precedence: a missing port
    // is reported before a wrong number of files or a misplaced option.
    if (NeedsPort(command) && !port) {
        result.error = "--port is needed: " + PortChoiceForms();
    } else if (port && !port->error.empty()) {
        result.error = port->error;
    } else if (command == Command::Diff && positional.size() != (port ? 1U : 2U)) {
        result.error = port ? "diff with --port compares one parameter file with the unit"
                            : "diff compares two parameter files, or one with --port";
    } else if (command != Command::Diff && NeedsFile(command) && positional.size() != 1) {
        result.error = "one parameter file is needed";
    } else if (!NeedsFile(command) && command != Command::Diff && !positional.empty()) {
        result.error = "unexpected argument " + positional.front();
    } else if (!options.output.empty() && !TakesOutput(command)) {
        result.error = "-o goes with read and normalise only";
    } else if ((options.count || options.csv || options.reconnect || options.every) &&
               command != Command::Monitor) {
        result.error = "--count, --csv, --every and --reconnect go with monitor only";
    } else if (savingTimeoutGiven && command != Command::Program) {
        result.error = "--saving-timeout goes with program only";
    } else if (options.force && command != Command::Program) {
        result.error = "--force goes with program only";
    } else if (options.zeroUnknownBytes && command != Command::Program &&
               command != Command::Verify) {
        result.error = "--keep-unknown-bytes goes with program and verify only";
    }
    // For diff the second positional becomes secondFile; this copy is made whatever error the
    // chain above found.
    if ((NeedsFile(command) || command == Command::Diff) && !positional.empty()) {
        options.file = positional.front();
        if (positional.size() > 1) {
            options.secondFile = positional.at(1);
        }
    }
    return result;
}

// Returns one command's usage, built from the shared port, file and common parts, or the list of
// commands for Command::None.
std::string UsageText(Command command) {
    const std::string common =
        "\nOptions for every command:\n"
        "  --lang ENGLISH|DEUTSCH|FRANCE|CESKY  language of the messages (English by default)\n"
        "  --help                              this text\n"
        "  --version                           the tool's version\n"
        "An option's value may also follow an equals sign: --port=sim. Each option that takes\n"
        "a value may be given once.\n";
    // The numbered range follows kPortCount, so the text changes with the number of ports the tool
    // has.
    const std::string port =
        "  --port P     1 to " + std::to_string(kPortCount) +
        " (the tool's port numbers), a device path such as /dev/ttyUSB0,\n"
        "               or sim for the virtual unit built into the tool. sim starts a new\n"
        "               virtual unit on every call with its default set, so what one call\n"
        "               programs the next does not find; for a unit that lasts between calls\n"
        "               run trivox-sim and give its device. sim:OPTION,... starts it with\n"
        "               trivox-sim's options without their dashes, for example\n"
        "               sim:silent or sim:format-version=45,saving-ms=60000\n";
    // Shared by verify and program, which both lay a file over the unit's set.
    const std::string fromFile =
        "The unit is read first: the file is laid over the unit's own set, so the bytes the\n"
        "file does not hold (57, 58, 69 and the lines it lacks) keep the unit's values.\n"
        "  --keep-unknown-bytes=zero  do not read the unit's set first (for a unit that\n"
        "               refuses reading): the lines the file lacks take the tool's defaults;\n"
        "               the unit's own bytes 57, 58, 69 are zero when the unit hides them,\n"
        "               and are still taken from a unit that lets itself be read\n";
    switch (command) {
    case Command::Read:
        return "Usage: trivox-cli read --port P [-o FILE.ign]\n"
               "Reads the unit's parameters, verifies them once more, prints the unit's version,\n"
               "date and time, and writes the parameter file, or without -o prints the set.\n" +
               port + common;
    case Command::Verify:
        return "Usage: trivox-cli verify --port P [--keep-unknown-bytes=zero] FILE.ign\n"
               "Compares the unit's parameters with those of the file.\n" +
               fromFile + port + common;
    case Command::Program:
        return "Usage: trivox-cli program --port P [--saving-timeout S] [--force]\n"
               "                         [--keep-unknown-bytes=zero] FILE.ign\n"
               "Writes the file's parameters into the unit, verifies them, and waits until the\n"
               "unit reports that it has stored them. A file with a number that did not fit its\n"
               "field, a value outside the range of its control in the window, or a line cut\n"
               "short is refused (exit 2) and each such value is named.\n" +
               fromFile + port +
               "  --saving-timeout S  give up when the unit's saving countdown does not move\n"
               "                      for S seconds (default 30)\n"
               "  --force      program such a set as it was read\n" +
               common;
    case Command::Monitor:
        return "Usage: trivox-cli monitor --port P [--count N] [--csv] [--timeout S]\n"
               "                         [--every N] [--reconnect]\n"
               "Polls the unit as the tool does and prints every monitor readout.\n" +
               port +
               "  --count N    stop after N readouts (default: until interrupted)\n"
               "  --csv        one CSV row per readout, for logging\n"
               "  --every N    poll every N ticks of 55 ms, 1 to 6 (default 6, as the window\n"
               "               does): finer logs than the window's\n"
               "  --timeout S  give up when the unit stays silent for S seconds (default 5)\n"
               "  --reconnect  when the port is lost (cable pulled, adapter reset), look for it\n"
               "               again about once a second instead of ending, under its stable\n"
               "               name (/dev/serial/by-id/...) when it comes back with another\n"
               "               ttyUSB number, and never another adapter that took its old\n"
               "               number. The link's state is told on standard error as it\n"
               "               changes; the silence timeout counts only while the port is open\n" +
               common;
    case Command::Show:
        return "Usage: trivox-cli show FILE.ign\n"
               "Prints the parameter set of a file as the tool shows it after opening it. Numbers\n"
               "that did not fit their field, values outside their control's range, lines cut\n"
               "short and missing lines are listed on standard error.\n" +
               common;
    case Command::Normalise:
        return "Usage: trivox-cli normalise FILE.ign [-o OUT.ign]\n"
               "Reads the file onto the default set, normalises it and writes it in the tool's\n"
               "own layout (to standard output without -o). Lists on standard error what show\n"
               "lists.\n" +
               common;
    case Command::Diff:
        return "Usage: trivox-cli diff A.ign B.ign\n"
               "       trivox-cli diff A.ign --port P\n"
               "Compares two parameter files, or a file with the unit (read as read reads it), "
               "and\n"
               "prints one line for each field that differs: the field, its value in A, its value\n"
               "in B (or in the unit). Each file is taken as the window opens it; the bytes only\n"
               "the unit knows (57, 58, 69) are not compared. A unit whose set the tool would\n"
               "have to correct is compared as it holds it.\n"
               "Exit status: 0 no difference, 1 the sets differ, 2 usage or file error, 3 the\n"
               "port could not be opened or the unit could not be read.\n" +
               port + common;
    // Leaves the switch, so None gets the list of all commands below.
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
           "  diff       the fields that differ between two files, or a file and the unit\n"
           "  help       this text, or with a command that command's\n"
           "trivox-cli COMMAND --help (or trivox-cli help COMMAND) describes a command.\n"
           "Exit status: 0 success, 1 the transfer failed, 2 usage or file error (standard\n"
           "output that cannot be written included), 3 the port could not be opened.\n" +
           common;
}

} // namespace trivox::cli
