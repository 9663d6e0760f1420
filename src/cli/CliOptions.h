#pragma once
// The command line of trivox-cli.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/PortChoice.h"

namespace trivox::cli {

enum class Command { None, Read, Verify, Program, Monitor, Show, Normalise, Diff };

struct CliOptions {
    Command command = Command::None;
    std::optional<platform::PortChoice> port; // --port
    std::string output;                       // -o / --output
    std::string file;       // the parameter file of verify, program, show, normalise, diff
    std::string secondFile; // diff without --port: the file compared with the first
    std::uint8_t language = 0;
    std::optional<long> count; // monitor --count
    std::optional<long> every; // monitor --every: poll every N ticks
    bool csv = false;
    bool reconnect = false;           // monitor --reconnect
    double silenceSeconds = 5.0;      // monitor --timeout
    double savingStallSeconds = 30.0; // program --saving-timeout
    bool force = false;               // program: send a set that holds values outside the ranges
    bool zeroUnknownBytes = false;    // --keep-unknown-bytes=zero: do not read the unit first
    bool help = false;
    bool version = false;
};

struct ParseResult {
    CliOptions options;
    std::string error; // empty when the line was understood
};

ParseResult ParseCommandLine(const std::vector<std::string>& arguments);

// The overview, or the help of one command.
std::string UsageText(Command command);

} // namespace trivox::cli
