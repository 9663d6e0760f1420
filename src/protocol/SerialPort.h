#pragma once
// What the link controller needs of a serial port. The Qt implementation lives in platform/,
// the virtual unit implements it in memory, tests implement it too.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "protocol/LinkFrame.h"

namespace trivox::protocol {

struct PortOpenResult {
    bool ok = false;
    std::string device; // what was opened, e.g. /dev/ttyUSB0
    std::string reason; // the system's reason when the open failed, with a hint where one helps
};

class SerialPort {
  public:
    virtual ~SerialPort() = default;
    // Opens the port at 57600 baud, 8 data bits, no parity, one stop bit, and forgets whatever
    // was received before. On failure says which device and why, so the user knows what to do.
    [[nodiscard]] virtual PortOpenResult Open() = 0;
    // Closes the port; nothing is received or sent until the next Open. Closing a closed port is
    // harmless.
    virtual void Close() = 0;
    // Whether Open succeeded and the port has not been closed or lost since.
    [[nodiscard]] virtual bool IsOpen() const = 0;
    // Received bytes waiting to be read, without waiting for more. A port that is closed or whose
    // status cannot be queried has none.
    [[nodiscard]] virtual std::size_t BytesQueued() = 0;
    // Reads at most buffer.size() of the queued bytes; never waits. Returns the count read.
    [[nodiscard]] virtual std::size_t Read(std::span<std::uint8_t> buffer) = 0;
    // Hands one whole frame to the driver in one write. A closed port drops it.
    virtual void Write(const LinkFrame& frame) = 0;
    // Returns once the last frame written has left the port.
    virtual void WaitUntilSent() = 0;
};

} // namespace trivox::protocol
