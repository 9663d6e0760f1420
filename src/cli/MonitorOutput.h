#pragma once
// Monitor readouts for a terminal, with the window's captions.

#include <cstdint>
#include <string>

#include "monitor/Monitor.h"

namespace trivox::cli {

// The captions of the monitor column, one per line, as the window shows them.
std::string FormatMonitorReadout(const monitor::Monitor& monitor);

} // namespace trivox::cli
