/*
 * Builds and checks 52-byte link frames. Each builder fills the kind byte and payload into a
 * zeroed frame, then SealFrame stores the check byte last.
 */
#include "protocol/LinkFrame.h"

#include <algorithm>

namespace trivox::protocol {

using namespace trivox::params;

std::uint8_t ComputeCheckByte(std::span<const std::uint8_t, kFrameSize> frame) {
    std::uint8_t check = 0xFF;
    for (std::size_t i = 0; i < kCheckByteIndex; ++i) {
        check ^= frame[i];
    }
    return check;
}

void SealFrame(LinkFrame& frame) {
    frame[kCheckByteIndex] = ComputeCheckByte(frame);
}

// Folds all 52 bytes, the check byte included. The stored byte is 0xFF XOR bytes 0..50, so folding
// it in again cancels to zero for an intact frame, and any single flipped bit leaves a nonzero
// result.
bool IsValidFrame(std::span<const std::uint8_t, kFrameSize> frame) {
    std::uint8_t check = 0xFF;
    for (const std::uint8_t b : frame) {
        check ^= b;
    }
    return check == 0;
}

LinkFrame BuildPollFrame() {
    LinkFrame frame{};
    frame[0] = KindPoll;
    SealFrame(frame);
    return frame;
}

LinkFrame BuildFrame(std::uint8_t kind, std::span<const std::uint8_t, kPayloadSize> payload) {
    LinkFrame frame{};
    frame[0] = kind;
    std::copy(payload.begin(), payload.end(), frame.begin() + 1);
    SealFrame(frame);
    return frame;
}

// Program, Verify and Idle send the image page chosen by the kind's low six bits.
LinkFrame BuildPageRequest(std::uint8_t requestKind, const DeviceImage& image, TransferMode mode) {
    if (mode == TransferMode::Read) {
        const std::array<std::uint8_t, kPayloadSize> zeros{};
        return BuildFrame(requestKind, zeros);
    }
    return BuildFrame(requestKind, image.page(PageOf(requestKind)));
}

} // namespace trivox::protocol
