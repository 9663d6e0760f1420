/*
 * Converts between curve values and chart pixels with a linear scale on each axis, y inverted.
 * From the same scale it picks the axis end, the mark spacing, snapped values and the curve point
 * under a pixel.
 */
#include "params/CurveChartGeometry.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "params/CurveRanges.h"
#include "params/ParameterCodes.h"
#include "params/ParameterFields.h"

namespace trivox::params {

namespace {

constexpr int kAxisRounding = 1000; // rpm

long Rounded(double value) {
    return std::lround(value);
}

// The nearest multiple of `step`, halves away from zero.
int RoundToStep(int value, int step) {
    // lround rounds halves away from zero: 150 with step 100 gives 200, and -150 gives -200.
    return static_cast<int>(Rounded(static_cast<double>(value) / step)) * step;
}

} // namespace

std::size_t ChartPointsInUse(const DeviceImage& image) {
    return std::min<std::size_t>(image[field::PocetBodu], field::kCurvePoints);
}

CurveValue StoredCurvePoint(const DeviceImage& image, std::size_t k) {
    return {ByteToRpm(image[field::RpmAdv(k)]), image[field::Advance(k)]};
}

int SpeedAxisEnd(const DeviceImage& image) {
    int highest = ByteToRpm(image[field::Omez2]);
    if (const std::size_t n = ChartPointsInUse(image); n > 0) {
        highest = std::max(highest, StoredCurvePoint(image, n - 1).rpm);
    }
    // Always above the highest value: 7200 gives 8000, and 8000 itself gives 9000.
    return (highest / kAxisRounding + 1) * kAxisRounding;
}

int SpeedMarkStep(int axisEndRpm, int plotWidth, int labelWidth) {
    constexpr std::array<int, 4> kSteps{1000, 2000, 5000, 10000};
    for (const int step : kSteps) {
        // Compared in long long so that wide plots and long axes cannot overflow. With an axis of
        // 10000, a width of 400 and a label width of 60, a step of 1000 fails (400000 < 600000)
        // and 2000 fits.
        if (static_cast<long long>(step) * plotWidth >=
            static_cast<long long>(labelWidth) * axisEndRpm) {
            return step;
        }
    }
    // When no step fits, the widest is used anyway and the labels may crowd.
    return kSteps.back();
}

ChartPoint ValueToPoint(const ChartArea& area, int axisEndRpm, CurveValue value) {
    const double across = static_cast<double>(value.rpm) * area.width / axisEndRpm;
    const double up = static_cast<double>(value.advance) * area.height / kChartAdvanceTop;
    // Rounded after scaling; on an area with top 0 and height 300, 30 degrees lands at y 150.
    return {area.left + static_cast<int>(Rounded(across)),
            area.top + area.height - static_cast<int>(Rounded(up))};
}

CurveValue PointToValue(const ChartArea& area, int axisEndRpm, ChartPoint point) {
    const double rpm = static_cast<double>(point.x - area.left) * axisEndRpm / area.width;
    const double advance =
        static_cast<double>(area.top + area.height - point.y) * kChartAdvanceTop / area.height;
    return {static_cast<int>(Rounded(rpm)), static_cast<int>(Rounded(advance))};
}

CurveValue SnapToControls(CurveValue value) {
    // Rounded to the step first and then clamped, so a value past the range ends at its edge.
    return {std::clamp(RoundToStep(value.rpm, kCurveRpmStep), kCurveRpmMinimum, kCurveRpmMaximum),
            std::clamp(RoundToStep(value.advance, kCurveAdvanceStep), kCurveAdvanceMinimum,
                       kCurveAdvanceMaximum)};
}

std::optional<std::size_t> HitCurvePoint(const ChartArea& area, int axisEndRpm,
                                         const DeviceImage& image, ChartPoint point, int radius) {
    std::optional<std::size_t> nearest;
    long long nearestDistance = static_cast<long long>(radius) * radius;
    for (std::size_t k = 0; k < ChartPointsInUse(image); ++k) {
        const ChartPoint at = ValueToPoint(area, axisEndRpm, StoredCurvePoint(image, k));
        const long long dx = at.x - point.x;
        const long long dy = at.y - point.y;
        const long long distance = dx * dx + dy * dy;
        // Only a strictly nearer point replaces the current one, so on a tie the lower index
        // stays. A point exactly at the radius counts only while none has been found.
        if (distance < nearestDistance || (!nearest && distance == nearestDistance)) {
            nearest = k;
            nearestDistance = distance;
        }
    }
    return nearest;
}

} // namespace trivox::params
