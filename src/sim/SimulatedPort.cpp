/*
 * Adapts the virtual unit to the serial-port interface: while open, written frames go to the unit
 * and reads take its answer bytes that are due; while closed, reads return nothing and writes are
 * dropped.
 */
#include "sim/SimulatedPort.h"

namespace trivox::sim {

using namespace trivox::protocol;

PortOpenResult SimulatedPort::Open() {
    open_ = true;
    return PortOpenResult{true, kSimulatedPortName, {}};
}

void SimulatedPort::Close() {
    open_ = false;
    // Closing also discards queued answers, so a reopened port starts with an empty line.
    unit_.DropPendingAnswers();
}

std::size_t SimulatedPort::BytesQueued() {
    return open_ ? unit_.BytesReady() : 0;
}

std::size_t SimulatedPort::Read(std::span<std::uint8_t> buffer) {
    return open_ ? unit_.Take(buffer) : 0;
}

void SimulatedPort::Write(const LinkFrame& frame) {
    if (open_) {
        unit_.Receive(frame);
    }
}

} // namespace trivox::sim
