#pragma once
// What the link controller needs of a serial port. The Qt implementation lives in platform/,
// the virtual unit implements it in memory, tests implement it too.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "link/LinkFrame.h"

namespace trivox {

struct PortOpenResult {
    bool ok = false;
    std::string device; // what was opened, e.g. /dev/ttyUSB0
    std::string reason; // the system's reason when the open failed, with a hint where one helps
};

class SerialPort {
  public:
    virtual ~SerialPort() = default;

    virtual PortOpenResult Open() = 0;
    virtual void Close() = 0;
    virtual bool IsOpen() const = 0;

    // Received bytes waiting to be read, without waiting for more. A port that is closed or whose
    // status cannot be queried has none.
    virtual std::size_t BytesQueued() = 0;
    // Reads at most buffer.size() of the queued bytes; never waits. Returns the count read.
    virtual std::size_t Read(std::span<std::uint8_t> buffer) = 0;
    // Hands one whole frame to the driver in one write.
    virtual void Write(const LinkFrame& frame) = 0;
    // Returns once the last frame written has left the port.
    virtual void WaitUntilSent() = 0;
};

} // namespace trivox
