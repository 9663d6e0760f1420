// The chart of the advance curve without a display: pixels and values both ways, the speed axis,
// finding the point under the mouse, and snapping a dragged point to what the controls hold.

#include <gtest/gtest.h>

#include "params/CurveChartGeometry.h"
#include "params/ParameterCodes.h"
#include "params/ParameterFields.h"
#include "params/ParameterSet.h"

namespace trivox::test {

using namespace trivox::params;

namespace {

// 400 × 300 pixels: 40 rpm and 0.2 degrees per pixel with a 16000 rpm axis.
constexpr ChartArea kArea{.left = 30, .top = 10, .width = 400, .height = 300};
constexpr int kAxisEnd = 16000;

DeviceImage CurveOf(std::initializer_list<CurveValue> points, int limiterRpm = 15000) {
    DeviceImage image;
    LoadDefaults(image);
    image[field::PocetBodu] = static_cast<std::uint8_t>(points.size());
    image[field::Omez2] = RpmToByte(limiterRpm);
    std::size_t k = 0;
    for (const CurveValue& point : points) {
        image[field::RpmAdv(k)] = RpmToByte(point.rpm);
        image[field::Advance(k)] = static_cast<std::uint8_t>(point.advance);
        ++k;
    }
    return image;
}

} // namespace

TEST(CurveChartGeometry, ValuesAndPixelsConvertBothWays) {
    struct Case {
        CurveValue value;
        ChartPoint point;
    };
    const Case cases[] = {
        {{0, 0}, {30, 310}},      // origin at the plot's bottom left
        {{16000, 60}, {430, 10}}, // axis end and 60 degrees at the top right
        {{8000, 30}, {230, 160}}, // the middle
        {{1000, 10}, {55, 260}},  //
        {{20100, 0}, {533, 310}}, // beyond the axis end: outside the plot, not clamped
        {{1020, 1}, {56, 305}},   // 25.5 px rounds up
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.value.rpm << " rpm " << c.value.advance << " deg");
        EXPECT_EQ(ValueToPoint(kArea, kAxisEnd, c.value), c.point);
    }
    // Every stored step survives the round trip on a plot of this size.
    for (int rpm = 600; rpm <= 16000; rpm += 400) {
        for (int advance = 0; advance <= 60; advance += 5) {
            const CurveValue value{rpm, advance};
            EXPECT_EQ(PointToValue(kArea, kAxisEnd, ValueToPoint(kArea, kAxisEnd, value)), value);
        }
    }
    EXPECT_EQ(PointToValue(kArea, kAxisEnd, {20, 320}), (CurveValue{-400, -2}))
        << "left of and below the plot";
}

TEST(CurveChartGeometry, SnapKeepsADraggedPointWithinTheControlsRanges) {
    struct Case {
        CurveValue dragged;
        CurveValue snapped;
    };
    const Case cases[] = {
        {{1549, 10}, {1500, 10}},   // to the nearest 100 rpm
        {{1550, 10}, {1600, 10}},   // a half rounds up
        {{549, 0}, {600, 0}},       // below the lowest speed a point may have
        {{-400, -2}, {600, 0}},     // dragged out of the plot at the bottom left
        {{25000, 75}, {20100, 60}}, // above the highest speed and advance
        {{20140, 61}, {20100, 60}}, //
        {{20060, 59}, {20100, 59}}, // 20060 rounds to 20100, still in range
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.dragged.rpm << " rpm " << c.dragged.advance << " deg");
        EXPECT_EQ(SnapToControls(c.dragged), c.snapped);
    }
}

TEST(CurveChartGeometry, SpeedAxisEndsAWholeThousandAboveTheLastPointOrTheLimiter) {
    struct Case {
        DeviceImage image;
        int axisEnd = 0;
    };
    const Case cases[] = {
        {CurveOf({{1000, 10}, {2000, 10}}, 15000), 16000},  // the limiter is higher
        {CurveOf({{1000, 10}, {18500, 30}}, 15000), 19000}, // the last point is higher
        {CurveOf({{1000, 10}, {20000, 30}}, 20000), 21000}, // a tie
        {CurveOf({{600, 5}}, 2500), 3000},                  //
        {CurveOf({}, 0), 1000},                             // nothing to show
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SpeedAxisEnd(c.image), c.axisEnd);
    }

    // Points beyond the count in use do not stretch the axis; a count above 15 (from a file)
    // means all 15.
    DeviceImage image = CurveOf({{1000, 10}, {2000, 10}}, 10000);
    image[field::RpmAdv(2)] = 200;
    EXPECT_EQ(SpeedAxisEnd(image), 11000);
    image[field::PocetBodu] = 40;
    EXPECT_EQ(ChartPointsInUse(image), field::kCurvePoints);
    image[field::RpmAdv(14)] = 201;
    EXPECT_EQ(SpeedAxisEnd(image), 21000);
}

TEST(CurveChartGeometry, SpeedMarksLeaveRoomForTheirLabels) {
    struct Case {
        int axisEnd;
        int plotWidth;
        int labelWidth;
        int step;
    };
    const Case cases[] = {
        {16000, 400, 25, 1000},  // exactly 25 px apart
        {16000, 400, 26, 2000},  //
        {16000, 400, 60, 5000},  //
        {21000, 400, 90, 5000},  // 95 px apart
        {21000, 100, 90, 10000}, // too narrow for any: the widest spacing
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SpeedMarkStep(c.axisEnd, c.plotWidth, c.labelWidth), c.step)
            << c.axisEnd << " rpm on " << c.plotWidth << " px";
    }
}

TEST(CurveChartGeometry, AHitFindsTheNearestPointInUseWithinTheRadius) {
    // Points 1..3 in use at 1000, 1400 and 8000 rpm, the first two 10 px apart; point 4 lies at
    // 4000 rpm but is not in use.
    DeviceImage image = CurveOf({{1000, 10}, {1400, 10}, {8000, 30}});
    image[field::RpmAdv(3)] = 40;
    image[field::Advance(3)] = 20;
    const ChartPoint point1{55, 260};
    const ChartPoint point3{230, 160};
    struct Case {
        ChartPoint at;
        std::optional<std::size_t> hit;
    };
    const Case cases[] = {
        {point3, 2},                                  // on the point
        {{point3.x + 6, point3.y}, 2},                // on the radius
        {{point3.x + 5, point3.y + 4}, std::nullopt}, // just outside it
        {{point1.x + 4, point1.y}, 0},                // nearer point 1 than point 2
        {{point1.x + 6, point1.y}, 1},                // nearer point 2
        {{point1.x + 5, point1.y}, 0},                // halfway: a tie goes to the lower point
        {{130, 210}, std::nullopt},                   // where point 4 would be: not in use
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.at.x << "," << c.at.y);
        EXPECT_EQ(HitCurvePoint(kArea, kAxisEnd, image, c.at, 6), c.hit);
    }
}

} // namespace trivox::test
