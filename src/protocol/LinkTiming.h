#pragma once
// The numbers of the link that the controller, the virtual unit, the serial port and both front
// ends share.

#include <cstddef>
#include <cstdint>

namespace trivox::protocol {

// The link runs on one timer: every request, repeat, poll and timeout counts these ticks.
inline constexpr int kTickMs = 55;

// After storing newly written data the unit counts down from this in its monitor frames.
inline constexpr std::uint16_t kSavingCountdownStart = 53;

// One drain of the port reads at most this many bytes; the rest waits for the next tick.
inline constexpr std::size_t kReceiveBufferSize = 15000;

} // namespace trivox::protocol
