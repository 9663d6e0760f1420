#pragma once
// The engine the virtual unit pretends to fire: a speed that rises and falls with time, and the
// unit's reaction to it under its own parameters.

#include <cstdint>

#include "params/DeviceImage.h"

namespace trivox::sim {

struct EngineBehaviour {
    std::uint16_t idleRpm = 1200;
    std::uint16_t peakRpm = 9000;  // the speed swings from idle to peak and back
    std::uint32_t cycleMs = 16000; // one swing up and down
    bool input1Active = false;     // switch inputs pulled to ground
    bool input2Active = false;
    bool pickupNegative = false; // the real polarity of the pick-up pulses
    std::uint16_t batteryMv = 12400;
};

struct EngineState {
    std::uint16_t rpm = 0;
    bool turning = false;
    int advance = 0; // degrees in force
    std::uint8_t maxAdvance = 0;
    bool basicAdvance = false; // below the first curve point the base advance applies
    bool startLimiter = false;
    bool limiter = false;
    bool shiftLight = false;
    bool retard = false;
    bool clutchMaster = false;
    bool killSwitch = false;
    bool motorOff = false;
    bool input1 = false;
    bool input2 = false;
    bool polarityNegative = false;
    bool polarityAccepted = false;
    std::uint16_t millivolts = 0;
};

// The engine at elapsedMs, with the unit's parameters (page 1 of its image).
EngineState SampleEngine(const EngineBehaviour& behaviour, const params::DeviceImage& unitImage,
                         std::uint64_t elapsedMs);

// The advance of the unit's curve at that speed, interpolated between the points in use.
int CurveAdvance(const params::DeviceImage& unitImage, int rpm);

} // namespace trivox::sim
