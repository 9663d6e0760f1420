#pragma once
// Where the engine runs on the advance curve's chart: the speed and the advance the unit reports
// in force in its last monitor frame.

#include <optional>

#include "monitor/Monitor.h"
#include "params/CurveChartGeometry.h"

namespace trivox::monitor {

// None while the pick-up gives no signal (the engine stands) and before the first frame. The
// advance is the one in force, the base advance below the first point and any retard included.
std::optional<params::CurveValue> OperatingPoint(const Monitor& monitor);

} // namespace trivox::monitor
