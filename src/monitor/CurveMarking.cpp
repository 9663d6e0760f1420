#include "monitor/CurveMarking.h"

#include <algorithm>

namespace trivox::monitor {

using namespace trivox::params;

CurveMark MarkCurvePoint(std::uint16_t monitorRpm, const DeviceImage& image) {
    // Above 25500 rpm the speed stands at the largest hundreds a point can hold; wrapping it
    // would mark a low point.
    const auto r = static_cast<std::uint8_t>(std::min(monitorRpm / 100, 255));
    const std::size_t n = std::min<std::size_t>(image[field::PocetBodu], field::kCurvePoints);
    const auto speed = [&image](std::size_t i) { return image[field::RpmAdv(i)]; };

    std::size_t i = 0;
    while (i < n && speed(i) <= r) {
        ++i;
    }
    if (i == 0) {
        return CurveMark{0, true};
    }
    if (i == n) {
        return CurveMark{static_cast<std::uint8_t>(n - 1), false};
    }
    // Between two points a tie goes to the lower one.
    const bool lowerIsNearer = speed(i - 1) + speed(i) >= 2 * r;
    return CurveMark{static_cast<std::uint8_t>(lowerIsNearer ? i - 1 : i), false};
}

std::array<Colour, field::kCurvePoints> CurveFieldColours(const CurveMark& mark) {
    std::array<Colour, field::kCurvePoints> colours{};
    colours.fill(Colour::Window);
    if (!mark.NoPointMarked && mark.MarkedPoint < colours.size()) {
        colours.at(mark.MarkedPoint) = Colour::Green;
    }
    return colours;
}

} // namespace trivox::monitor
