#pragma once
// Where the link's serial port comes from: a numbered port of the system, a device named by its
// path, or the virtual unit in memory. The window and trivox-cli take their ports from one;
// tests provide their own.

#include <QString>
#include <cstdint>

#include "platform/PortChoice.h"
#include "protocol/SerialPort.h"
#include "sim/SimulatedPort.h"

namespace trivox::platform {

class PortProvider {
  public:
    virtual ~PortProvider() = default;

    // Looks up again which device each number means, as the Com menu opens. Until the next call,
    // DescribePort and NumberedPort mean the same device for a number, so that an item opens the
    // device it showed even when an adapter was plugged in meanwhile.
    virtual void Refresh() = 0;
    // The port behind a number 1..kPortCount, not yet opened. Numbers without a port give
    // nullptr.
    virtual protocol::SerialPort* NumberedPort(std::uint8_t number) = 0;
    // The port of a device given by its path, not yet opened.
    virtual protocol::SerialPort* DevicePort(const QString& device) = 0;
    // The device a number means; empty where there is none.
    virtual QString DevicePath(std::uint8_t number) const = 0;
    // The device a number means and what the system knows of it, shown beside the number in the
    // Com menu; missingText marks a device that does not exist. Empty where there is none.
    virtual QString DescribePort(std::uint8_t number, const QString& missingText) const = 0;
    // The virtual unit, not yet opened; the same unit for the whole run, so that what is
    // programmed into it stays.
    virtual sim::SimulatedPort& SimulatedUnit() = 0;
};

// The port a choice means, not yet opened.
struct ChosenPort {
    protocol::SerialPort* port = nullptr; // nullptr: a number without a port
    QString device; // the device it opens; kSimulatedPortName for the virtual unit
    bool simulated = false;
};

// The virtual unit starts with the choice's faults, engine, timing and bytes.
ChosenPort ChoosePort(PortProvider& ports, const PortChoice& choice);
// The virtual unit as it is, for choosing it again.
ChosenPort VirtualUnitPort(PortProvider& ports);

} // namespace trivox::platform
