#pragma once
// The curve point nearest the engine speed, marked green in the curve table.

#include <array>
#include <cstdint>

#include "params/Colour.h"
#include "params/DeviceImage.h"
#include "params/ParameterFields.h"

namespace trivox::monitor {

struct CurveMark {
    std::uint8_t MarkedPoint = 0; // index 0..14
    bool NoPointMarked = true;

    friend bool operator==(const CurveMark&, const CurveMark&) = default;
};

// A PocetBodu above 15 (possible from a file) is taken as 15.
CurveMark MarkCurvePoint(std::uint16_t monitorRpm, const params::DeviceImage& image);

// Colour of the speed field and of the advance field of each curve point.
std::array<params::Colour, params::field::kCurvePoints> CurveFieldColours(const CurveMark& mark);

} // namespace trivox::monitor
