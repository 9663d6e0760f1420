#include "monitor/OperatingPoint.h"

namespace trivox::monitor {

using namespace trivox::protocol;

// Reads the monitor's last record: the speed as the monitor derived it, and the advance as the
// byte less 100, so byte 130 gives 30 degrees.
std::optional<params::CurveValue> OperatingPoint(const Monitor& monitor) {
    const MonitorPayload frame(monitor.MonitorRecord());
    if (!frame.Flag(monitor_byte::PickupSignal)) {
        return std::nullopt;
    }
    constexpr int kAdvanceOffset = 100; // the frame carries degrees + 100
    return params::CurveValue{monitor.MonitorRpm(),
                              frame.Byte(monitor_byte::AdvanceNow) - kAdvanceOffset};
}

} // namespace trivox::monitor
