#include "cli/CliPort.h"

#include "platform/SystemPorts.h"

namespace trivox::cli {

using namespace trivox::protocol;
using namespace trivox::platform;

CliPort::CliPort() = default;
CliPort::CliPort(CliPort&&) noexcept = default;
CliPort& CliPort::operator=(CliPort&&) noexcept = default;
CliPort::~CliPort() = default;

CliPort OpenCliPort(const PortChoice& choice) {
    CliPort result;
    result.ports = std::make_unique<SystemPorts>();
    const ChosenPort chosen = ChoosePort(*result.ports, choice);
    result.device = chosen.device.toStdString();
    if (chosen.port == nullptr || chosen.device.isEmpty()) { // only a number can mean none
        result.error = "port " + std::to_string(choice.number) + ": no device for this number";
        return result;
    }
    // Every kind of port is opened and checked alike, the virtual unit included.
    const PortOpenResult opened = chosen.port->Open();
    if (!opened.ok) {
        result.error = result.device + ": " + opened.reason;
        return result;
    }
    result.port = chosen.port;
    return result;
}

} // namespace trivox::cli
