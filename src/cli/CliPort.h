#pragma once
// Opens the port that --port names, from the same port provider as the window's: a port number
// of the tool, a device path, or the virtual unit.

#include <memory>
#include <string>

#include "platform/PortChoice.h"
#include "protocol/SerialPort.h"

namespace trivox::platform {
class SystemPorts;
}

namespace trivox::cli {

struct CliPort {
    CliPort();
    CliPort(CliPort&&) noexcept;
    CliPort& operator=(CliPort&&) noexcept;
    ~CliPort();

    std::unique_ptr<platform::SystemPorts> ports; // owns the port; reports a lost one
    protocol::SerialPort* port = nullptr;         // open, unless error says why not
    std::string device;                           // what was opened, for messages
    std::string error;                            // why nothing could be opened
};

CliPort OpenCliPort(const platform::PortChoice& choice);

} // namespace trivox::cli
