#pragma once
// Monitor readouts for a terminal: the window's captions, or CSV rows for logging.

#include <cstdint>
#include <string>

#include "monitor/Monitor.h"

namespace trivox::cli {

// The captions of the monitor column, one per line, as the window shows them.
std::string FormatMonitorReadout(const monitor::Monitor& monitor);

std::string MonitorCsvHeader();
std::string MonitorCsvRow(const monitor::Monitor& monitor, std::uint64_t elapsedMs);

} // namespace trivox::cli
