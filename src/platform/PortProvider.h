#pragma once
// Where the window's serial port comes from: a numbered port of the system, or the virtual unit
// in memory. Tests provide their own.

#include <QString>
#include <cstdint>

#include "link/SerialPort.h"

namespace trivox {

class PortProvider {
  public:
    virtual ~PortProvider() = default;

    // Looks up again which device each number means, as the Com menu opens. Until the next call,
    // DescribePort and NumberedPort mean the same device for a number, so that an item opens the
    // device it showed even when an adapter was plugged in meanwhile.
    virtual void Refresh() = 0;
    // The port behind a number 1..10, not yet opened. Numbers without a port give nullptr.
    virtual SerialPort* NumberedPort(std::uint8_t number) = 0;
    // The device a number means; empty where there is none.
    virtual QString DevicePath(std::uint8_t number) const = 0;
    // The device a number means and what the system knows of it, shown beside the number in the
    // Com menu; missingText marks a device that does not exist. Empty where there is none.
    virtual QString DescribePort(std::uint8_t number, const QString& missingText) const = 0;
    // The virtual unit, not yet opened.
    virtual SerialPort& SimulatedUnit() = 0;
};

} // namespace trivox
