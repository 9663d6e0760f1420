#pragma once
// The 52-byte frame that carries every request and answer on the serial line: a kind byte,
// 50 payload bytes and a check byte (0xFF XOR bytes 0..50).

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "params/DeviceImage.h"

namespace trivox::protocol {

inline constexpr std::size_t kFrameSize = 52;
inline constexpr std::size_t kPayloadSize = 50;
inline constexpr std::size_t kCheckByteIndex = 51;

inline constexpr std::uint8_t kPageMask = 0x3F;
inline constexpr std::uint8_t kReadFlag = 0x40;
inline constexpr std::uint8_t kReplyFlag = 0x80;
inline constexpr std::uint8_t KindPoll = 0x30;
inline constexpr std::uint8_t KindMonitor = 0xB0;

enum class TransferMode : std::uint8_t { Idle = 0, Program = 1, Verify = 2, Read = 3 };

using LinkFrame = std::array<std::uint8_t, kFrameSize>;

std::uint8_t ComputeCheckByte(std::span<const std::uint8_t, kFrameSize> frame);
void SealFrame(LinkFrame& frame); // stores the check byte
bool IsValidFrame(std::span<const std::uint8_t, kFrameSize> frame);

LinkFrame BuildPollFrame();

// Payload: zeros during a Read transfer, otherwise the tool's copy of the addressed page.
LinkFrame BuildPageRequest(std::uint8_t requestKind, const params::DeviceImage& image, TransferMode mode);

// A frame for the unit's side: kind, a page (or zeros) as payload, sealed.
LinkFrame BuildFrame(std::uint8_t kind, std::span<const std::uint8_t, kPayloadSize> payload);

constexpr std::uint8_t ReplyKindFor(std::uint8_t requestKind) {
    return static_cast<std::uint8_t>(requestKind ^ kReplyFlag);
}
constexpr std::uint8_t PageOf(std::uint8_t kind) {
    return kind & kPageMask;
}

// Whether an answer belongs to the current request.
inline bool AnswersRequest(std::span<const std::uint8_t, kFrameSize> frame,
                           std::uint8_t requestKind) {
    return frame[0] == ReplyKindFor(requestKind);
}

enum class FramePath { Monitor, PageReply };

// Only 0xB0 goes to the monitor; every other kind goes to the page-answer path.
inline FramePath ClassifyFrame(std::span<const std::uint8_t, kFrameSize> frame) {
    return frame[0] == KindMonitor ? FramePath::Monitor : FramePath::PageReply;
}

// The monitor path accepts kinds 0xB0..0xBF.
constexpr bool IsMonitorKind(std::uint8_t kind) {
    return (kind & 0xF0) == 0xB0;
}

// Typed access to the payload of a monitor frame (byte numbers are frame bytes, 1..50).
class MonitorPayload {
  public:
    explicit MonitorPayload(std::span<const std::uint8_t> frameBytes) : bytes_(frameBytes) {}

    std::uint8_t Byte(std::size_t index) const { return index < bytes_.size() ? bytes_[index] : 0; }
    bool Flag(std::size_t index) const { return Byte(index) != 0; }
    // Unsigned 16 bits, low byte first.
    std::uint16_t Word(std::size_t index) const {
        return static_cast<std::uint16_t>(Byte(index) | (Byte(index + 1) << 8));
    }

  private:
    std::span<const std::uint8_t> bytes_;
};

// Byte numbers of the monitor frame.
namespace monitor_byte {
inline constexpr std::size_t EngineSpeed = 1;  // word
inline constexpr std::size_t Voltage = 3;      // word, millivolts
inline constexpr std::size_t ProgramCount = 5; // word
inline constexpr std::size_t TestFirst = 7;    // 8 words, Test1..Test8
inline constexpr std::size_t Input1Active = 29;
inline constexpr std::size_t Input2Active = 30;
inline constexpr std::size_t AdvanceNow = 31; // degrees + 100
inline constexpr std::size_t AdvanceMax = 32;
inline constexpr std::size_t PolarityMeasured = 33; // 0 positive
inline constexpr std::size_t PolarityAccepted = 34;
inline constexpr std::size_t StartLimiter = 35;
inline constexpr std::size_t Limiter = 36;
inline constexpr std::size_t MotorOff = 37;
inline constexpr std::size_t KillSwitch = 38;
inline constexpr std::size_t ShiftLight = 39;
inline constexpr std::size_t RetardActive = 40;
inline constexpr std::size_t ClutchMaster = 41;
inline constexpr std::size_t PickupSignal = 42;
inline constexpr std::size_t BasicAdvance = 43;
inline constexpr std::size_t SavingCountdown = 47; // word
inline constexpr std::size_t DataError = 49;
inline constexpr std::size_t UnitVersion = 50;
} // namespace monitor_byte

} // namespace trivox::protocol
