#pragma once
// Monitor frames as CSV rows, for ride logs: the same columns from trivox-cli and the window.

#include <cstdint>
#include <string>

#include "monitor/Monitor.h"

namespace trivox::monitor {

std::string MonitorCsvHeader();
// The frame the monitor took last, `elapsedMs` after the log began.
std::string MonitorCsvRow(const Monitor& monitor, std::uint64_t elapsedMs);

} // namespace trivox::monitor
