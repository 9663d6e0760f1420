#pragma once
// The virtual unit as an in-memory serial port ("Simulated unit"): what is written goes to the
// unit, its answers are queued as they reach the line's end by the clock's time.

#include "protocol/SerialPort.h"
#include "sim/Clock.h"
#include "sim/VirtualUnit.h"

namespace trivox::sim {

inline constexpr const char* kSimulatedPortName = "Simulated unit";

class SimulatedPort : public protocol::SerialPort {
  public:
    explicit SimulatedPort(const Clock& clock) : unit_(clock) {}

    protocol::PortOpenResult Open() override;
    void Close() override;
    bool IsOpen() const override { return open_; }
    std::size_t BytesQueued() override;
    std::size_t Read(std::span<std::uint8_t> buffer) override;
    void Write(const protocol::LinkFrame& frame) override;
    void WaitUntilSent() override {}

    VirtualUnit& Unit() { return unit_; }

  private:
    VirtualUnit unit_;
    bool open_ = false;
};

} // namespace trivox::sim
