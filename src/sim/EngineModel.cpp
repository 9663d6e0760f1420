/*
 * Simulates the engine readings of the virtual unit from a behaviour description, the device image
 * and elapsed time. SampleEngine derives rpm from a triangle sweep and applies the input and
 * limiter rules. It then takes the advance from the image's curve through CurveAdvance and derives
 * the remaining flags. Nothing is kept between calls, so each sample depends only on its
 * arguments.
 */
#include "sim/EngineModel.h"

#include <algorithm>

#include "params/ParameterCodes.h"
#include "params/ParameterFields.h"

namespace trivox::sim {

using namespace trivox::params;

namespace {

// A count of 0 is read as 1 point and anything above kCurvePoints as kCurvePoints, so index n-1
// stays inside the curve.
std::size_t PointsInUse(const DeviceImage& image) {
    return std::clamp<std::size_t>(image[field::PocetBodu], 1, field::kCurvePoints);
}

// Triangle wave. With idle 1000, peak 9000 and cycle 4000 ms: at 1000 ms along is 1000, giving
// 1000 + 8000*1000/2000 = 5000. At 3000 ms along is again 1000, now on the falling side.
int SweepRpm(const EngineBehaviour& b, std::uint64_t elapsedMs) {
    if (b.cycleMs == 0 || b.peakRpm <= b.idleRpm) {
        return b.idleRpm;
    }
    const std::uint64_t phase = elapsedMs % b.cycleMs;
    const std::uint64_t half = b.cycleMs / 2;
    const std::uint64_t along = phase < half ? phase : b.cycleMs - phase;
    return b.idleRpm +
           static_cast<int>((b.peakRpm - b.idleRpm) * along / std::max<std::uint64_t>(half, 1));
}

} // namespace

int CurveAdvance(const DeviceImage& image, int rpm) {
    const std::size_t n = PointsInUse(image);
    const auto speed = [&image](std::size_t k) { return ByteToRpm(image[field::RpmAdv(k)]); };
    const auto degrees = [&image](std::size_t k) {
        return static_cast<int>(image[field::Advance(k)]);
    };
    // Below the first point the first advance holds and past the last point the last one holds. In
    // between the value is integer linear interpolation, and span is at least 1 so two points with
    // equal speed cannot divide by zero.
    if (rpm <= speed(0)) {
        return degrees(0);
    }
    for (std::size_t k = 1; k < n; ++k) {
        if (rpm <= speed(k)) {
            const int span = std::max(speed(k) - speed(k - 1), 1);
            return degrees(k - 1) + (degrees(k) - degrees(k - 1)) * (rpm - speed(k - 1)) / span;
        }
    }
    return degrees(n - 1);
}

EngineState SampleEngine(const EngineBehaviour& b, const DeviceImage& image,
                         std::uint64_t elapsedMs) {
    EngineState s;
    s.input1 = b.input1Active;
    s.input2 = b.input2Active;
    const std::uint8_t function1 = s.input1 ? image[field::Input1] : std::uint8_t{InputOff};
    const std::uint8_t function2 = s.input2 ? image[field::Input2] : std::uint8_t{InputOff};
    const auto either = [&](std::uint8_t f) { return function1 == f || function2 == f; };

    // A kill function on input 1 sets killSwitch and on input 2 sets motorOff; either one forces
    // rpm to 0.
    s.killSwitch = function1 == InputKillOrBlocking;
    s.motorOff = function2 == InputKillOrBlocking;
    s.clutchMaster = either(InputClutchMaster);
    s.retard = either(InputRetard);

    int rpm = (s.killSwitch || s.motorOff) ? 0 : SweepRpm(b, elapsedMs);
    const int startLimit = ByteToRpm(image[field::Omez1]);
    // The start limit is applied before the main limit. Each clamps rpm and raises its flag once
    // rpm reaches the limit, not only when it exceeds it.
    if (either(InputStartLimiter) && rpm > 0 && rpm >= startLimit) {
        rpm = startLimit;
        s.startLimiter = true;
    }
    const int limit = ByteToRpm(image[field::Omez2]);
    if (rpm > 0 && rpm >= limit) {
        rpm = limit;
        s.limiter = true;
    }
    s.rpm = static_cast<std::uint16_t>(std::max(rpm, 0));
    s.turning = s.rpm > 0;
    s.shiftLight = s.turning && rpm >= ByteToRpm(image[field::LedRazeni]);

    const std::size_t n = PointsInUse(image);
    for (std::size_t k = 0; k < n; ++k) {
        s.maxAdvance = std::max(s.maxAdvance, image[field::Advance(k)]);
    }
    // Below the first curve speed the fixed BaseAdv is used instead of the curve.
    s.basicAdvance = rpm < ByteToRpm(image[field::RpmAdv(0)]);
    s.advance = s.basicAdvance ? image[field::BaseAdv] : CurveAdvance(image, rpm);
    if (s.retard) {
        s.advance -= image[field::Retard];
    }

    s.polarityNegative = b.pickupNegative;
    const std::uint8_t polarita = image[field::Polarita];
    // Polarita 2 accepts either pickup, 1 accepts only a negative one, and any other value only a
    // positive one.
    s.polarityAccepted = polarita == 2 || (polarita == 1) == b.pickupNegative;

    // The generator charges more with speed, up to 2 V above the battery.
    s.millivolts = static_cast<std::uint16_t>(b.batteryMv + std::min(rpm, 5000) * 2 / 5);
    return s;
}

} // namespace trivox::sim
