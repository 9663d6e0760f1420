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

    // The port behind a number 1..10, not yet opened. Numbers without a port give nullptr.
    virtual SerialPort* NumberedPort(std::uint8_t number) = 0;
    // The device a number means, shown beside it in the Com menu; empty where there is none.
    virtual QString DescribePort(std::uint8_t number) const = 0;
    // The virtual unit, not yet opened.
    virtual SerialPort& SimulatedUnit() = 0;
};

} // namespace trivox
