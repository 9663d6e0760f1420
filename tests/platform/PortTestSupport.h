#pragma once
// Small things the port tests share.

#include <QByteArray>

#include <cstdint>

#include "protocol/LinkFrame.h"

namespace trivox::test {

// A sealed frame whose payload holds the bytes a cooked terminal would eat or change
// (XON/XOFF, CR, LF, interrupt, quit, erase) besides ordinary ones.
inline protocol::LinkFrame FrameWithControlBytes(std::uint8_t kind) {
    std::array<std::uint8_t, protocol::kPayloadSize> payload{};
    const std::uint8_t special[] = {0x11, 0x13, 0x0D, 0x0A, 0x03, 0x1C, 0x7F, 0x04, 0x00, 0xFF};
    for (std::size_t i = 0; i < payload.size(); ++i) {
        payload[i] = i < std::size(special) ? special[i] : static_cast<std::uint8_t>(i * 37);
    }
    return protocol::BuildFrame(kind, payload);
}

inline QByteArray BytesOf(const protocol::LinkFrame& frame) {
    return QByteArray(reinterpret_cast<const char*>(frame.data()),
                      static_cast<qsizetype>(frame.size()));
}

// Runs the event loop for a while, as the window does between ticks.
void RunEventLoopFor(int milliseconds);

} // namespace trivox::test
