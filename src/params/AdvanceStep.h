#pragma once
// Advance minus and plus: one degree off or on the curve point the engine runs at, or on every
// point when "All" is ticked, within the advance control's 0 to 60 degrees.

#include <cstdint>

#include "params/CurveRanges.h"
#include "params/DeviceImage.h"
#include "params/Session.h"

namespace trivox::params {

inline constexpr std::uint8_t kAdvanceMaximum = kCurveAdvanceMaximum;

struct AdvanceTarget {
    bool allPoints = false;       // "All": all 15 points, whatever the number of points in use
    bool noPointMarked = true;    // the engine runs below the first point, or stands
    std::uint8_t markedPoint = 0; // 0-based, the point nearest the engine speed
};

// Moves the advance by `step` (-1 or +1) where `target` says, normalising after each point as the
// window does. A point at 0 is not lowered and one at 60 is not raised; with no point marked and
// "All" clear nothing changes.
void StepAdvance(DeviceImage& image, Session& session, const AdvanceTarget& target, int step);

} // namespace trivox::params
