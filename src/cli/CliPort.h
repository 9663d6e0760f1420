#pragma once
// Opens the port that --port names: a port number of the tool, a device path, or the virtual unit.

#include <memory>
#include <string>

#include "protocol/SerialPort.h"
#include "sim/Clock.h"

namespace trivox::platform {
class QtSerialPort;
}

namespace trivox::cli {

struct CliPort {
    std::unique_ptr<sim::Clock> clock; // the virtual unit's time; outlives the port
    std::unique_ptr<protocol::SerialPort> port;
    platform::QtSerialPort* serial = nullptr; // the real port, when it is one
    std::string device;                       // what was opened, for messages
    std::string error;                        // why nothing could be opened
};

CliPort OpenCliPort(const std::string& portArgument);

} // namespace trivox::cli
