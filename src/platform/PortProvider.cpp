/*
 * Turns a PortChoice into a port, not yet opened, from a PortProvider. Numbers and device paths
 * are passed on to the provider. The virtual unit first takes the choice's settings and is then
 * returned through VirtualUnitPort.
 */
#include "platform/PortProvider.h"

namespace trivox::platform {

using namespace trivox::params;
using namespace trivox::protocol;
using namespace trivox::sim;

ChosenPort ChoosePort(PortProvider& ports, const PortChoice& choice) {
    switch (choice.kind) {
    case PortKind::Number: {
        const auto number = static_cast<std::uint8_t>(choice.number);
        // Port and path come from the provider for the same number; between Refresh calls they
        // name the same device.
        return {ports.NumberedPort(number), ports.DevicePath(number), false};
    }
    case PortKind::Device: {
        const QString device = QString::fromStdString(choice.device);
        return {ports.DevicePort(device), device, false};
    }
    case PortKind::VirtualUnit:
        break;
    }
    // The settings change the one unit that lasts the whole run; VirtualUnitPort alone picks the
    // unit as it already is.
    choice.unit.ApplyTo(ports.SimulatedUnit().Unit());
    return VirtualUnitPort(ports);
}

ChosenPort VirtualUnitPort(PortProvider& ports) {
    return {&ports.SimulatedUnit(), QString::fromLatin1(kSimulatedPortName), true};
}

} // namespace trivox::platform
