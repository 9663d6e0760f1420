#pragma once
// A model of the ignition unit at the far end of the line: takes request bytes as they arrive,
// answers each valid 52-byte request with one frame, holds its own 100-byte image, stores written
// pages, reports a saving countdown after programming and a running engine in its monitor frames.

#include <cstdint>
#include <deque>
#include <span>
#include <vector>

#include "params/DeviceImage.h"
#include "protocol/LinkFrame.h"
#include "protocol/LinkTiming.h"
#include "sim/Clock.h"
#include "sim/EngineModel.h"
#include "sim/UnitFaults.h"

namespace trivox::sim {

class VirtualUnit {
  public:
    explicit VirtualUnit(const Clock& clock);

    // Bytes from the tool, in any pieces.
    void Receive(std::span<const std::uint8_t> bytes);
    // Answer bytes that have reached the tool's side of the line by now.
    std::size_t BytesReady() const;
    std::size_t Take(std::span<std::uint8_t> buffer);
    // Forgets answers not yet taken (the line was closed).
    void DropPendingAnswers();

    params::DeviceImage& Image() { return image_; }
    const params::DeviceImage& Image() const { return image_; }
    UnitFaults& Faults() { return faults_; }
    UnitTiming& Timing() { return timing_; }
    EngineBehaviour& Engine() { return engine_; }

    std::uint16_t ProgramCount() const { return programCount_; }
    std::uint16_t SavingCountdown() const;
    // The monitor frame the unit would send now.
    protocol::LinkFrame MonitorFrame() const;
    std::uint64_t RequestsAnswered() const { return requestsAnswered_; }

  private:
    struct PendingBytes {
        std::uint64_t dueMs;
        std::vector<std::uint8_t> bytes;
    };

    void Answer(const protocol::LinkFrame& request);
    protocol::LinkFrame PageAnswer(std::uint8_t replyKind, std::size_t page) const;
    void Queue(const protocol::LinkFrame& frame);

    const Clock& clock_;
    params::DeviceImage image_;
    UnitFaults faults_;
    UnitTiming timing_;
    EngineBehaviour engine_;
    std::vector<std::uint8_t> input_;
    std::uint64_t lastInputMs_ = 0;
    std::deque<PendingBytes> output_;
    std::uint16_t programCount_ = 0;
    bool saving_ = false;
    std::uint64_t savingStartMs_ = 0;
    std::uint64_t requestsAnswered_ = 0;
};

// Page 0 of the virtual unit: name, version, build date and time, read permission, format 46.
void FillUnitIdentification(params::DeviceImage& image);

} // namespace trivox::sim
