// Arbitrary 52-byte frames: validation agrees with the check byte, classification and pairing
// follow byte 0, monitor payload access stays inside the frame, and a sealed frame (or one built
// from any kind and payload) always validates, while any single changed bit breaks it.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "protocol/LinkFrame.h"

namespace {

using namespace trivox::params;
using namespace trivox::protocol;

void Check(bool condition) {
    if (!condition) {
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < kFrameSize) {
        return -1; // not added to the corpus
    }
    LinkFrame frame;
    std::copy_n(data, kFrameSize, frame.begin());
    const std::uint8_t kind = frame[0];

    // Validation is exactly "the check byte matches".
    Check(IsValidFrame(frame) == (ComputeCheckByte(frame) == frame[kCheckByteIndex]));

    // Classification and pairing.
    Check((ClassifyFrame(frame) == FramePath::Monitor) == (kind == KindMonitor));
    Check(IsMonitorKind(kind) == (kind >= 0xB0 && kind <= 0xBF));
    Check(AnswersRequest(frame, ReplyKindFor(kind)));
    Check(ReplyKindFor(ReplyKindFor(kind)) == kind);
    for (int request = 0; request < 256; ++request) {
        const auto r = static_cast<std::uint8_t>(request);
        Check(AnswersRequest(frame, r) == (r == (kind ^ kReplyFlag)));
    }
    Check(PageOf(kind) <= kPageMask);

    // Monitor payload: every index readable, outside the frame reads 0.
    const MonitorPayload view(frame);
    unsigned sum = 0;
    for (std::size_t i = 0; i < kFrameSize + 8; ++i) {
        const std::uint8_t b = view.Byte(i);
        Check(b == (i < kFrameSize ? frame[i] : 0));
        Check(view.Flag(i) == (b != 0));
        const std::uint16_t w = view.Word(i);
        Check((w & 0xFF) == b && (w >> 8) == view.Byte(i + 1));
        sum += w;
    }
    (void)sum;

    // Sealing makes any frame valid; one flipped bit anywhere makes it invalid.
    LinkFrame sealed = frame;
    SealFrame(sealed);
    Check(IsValidFrame(sealed));
    Check(std::equal(sealed.begin(), sealed.begin() + kCheckByteIndex, frame.begin()));
    const std::size_t bit = (size > kFrameSize ? data[kFrameSize] : kind) % (kFrameSize * 8);
    LinkFrame broken = sealed;
    broken[bit / 8] ^= static_cast<std::uint8_t>(1u << (bit % 8));
    Check(!IsValidFrame(broken));

    // A frame built from this kind and payload, and page requests of this kind in every mode.
    std::span<const std::uint8_t, kPayloadSize> payload(frame.data() + 1, kPayloadSize);
    const LinkFrame built = BuildFrame(kind, payload);
    Check(IsValidFrame(built) && built == sealed);

    DeviceImage image;
    std::copy_n(frame.begin(), kFrameSize, image.bytes.begin());
    std::copy_n(frame.begin(), kImageSize - kFrameSize, image.bytes.begin() + kFrameSize);
    for (const TransferMode mode :
         {TransferMode::Idle, TransferMode::Program, TransferMode::Verify, TransferMode::Read}) {
        const LinkFrame request = BuildPageRequest(kind, image, mode);
        Check(IsValidFrame(request) && request[0] == kind);
        const auto page = image.page(PageOf(kind));
        for (std::size_t i = 0; i < kPayloadSize; ++i) {
            Check(request[1 + i] == (mode == TransferMode::Read ? 0 : page[i]));
        }
    }
    Check(IsValidFrame(BuildPollFrame()));
    return 0;
}
