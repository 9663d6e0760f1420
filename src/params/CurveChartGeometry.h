#pragma once
// Where the advance curve stands on its chart: engine speed across from 0 rpm, advance up from 0
// to 60 degrees. Pixels and values convert both ways, a pixel finds the curve point under it, and
// a dragged point snaps to the values the curve's controls can hold.

#include <cstddef>
#include <optional>

#include "params/DeviceImage.h"

namespace trivox::params {

// The plot's rectangle in pixels; y grows downwards, as on screen.
struct ChartArea {
    int left = 0;
    int top = 0;
    int width = 1;
    int height = 1;
};

struct ChartPoint {
    int x = 0;
    int y = 0;
    friend bool operator==(const ChartPoint&, const ChartPoint&) = default;
};

// A speed and an advance in user units.
struct CurveValue {
    int rpm = 0;
    int advance = 0;
    friend bool operator==(const CurveValue&, const CurveValue&) = default;
};

inline constexpr int kChartAdvanceTop = 60; // degrees at the top of the plot

// The number of curve points the chart draws: the count in use, at most 15.
std::size_t ChartPointsInUse(const DeviceImage& image);

// The speed at the right end of the axis: a whole thousand rpm above the last point in use or the
// limiter, whichever is higher, so that neither sits on the plot's edge.
int SpeedAxisEnd(const DeviceImage& image);

// Spacing of the labelled speed marks: the smallest of 1000, 2000, 5000 and 10000 rpm that leaves
// at least `labelWidth` pixels between two labels.
int SpeedMarkStep(int axisEndRpm, int plotWidth, int labelWidth);

// Pixel of a value; values outside the axes land outside the plot.
ChartPoint ValueToPoint(const ChartArea& area, int axisEndRpm, CurveValue value);
// The value at a pixel, rounded to whole rpm and whole degrees, not limited.
CurveValue PointToValue(const ChartArea& area, int axisEndRpm, ChartPoint point);

// The nearest value the curve's controls can hold: 100 rpm and 1 degree steps within their ranges.
CurveValue SnapToControls(CurveValue value);

// The curve point in use nearest to `point` within `radius` pixels (a tie goes to the lower
// point), or none.
std::optional<std::size_t> HitCurvePoint(const ChartArea& area, int axisEndRpm,
                                         const DeviceImage& image, ChartPoint point, int radius);

// Curve point k (0-based) as stored, in user units.
CurveValue StoredCurvePoint(const DeviceImage& image, std::size_t k);

} // namespace trivox::params
