// The curve chart in the window: a point dragged with the mouse or moved with the arrow keys is one
// edit of the curve's fields, normalised and recorded like an edit in the table; the live dot
// follows the monitor frames of the virtual unit.

#include <QCheckBox>
#include <QPaintEvent>
#include <QTest>
#include <vector>

#include "WindowFixture.h"
#include "params/CurveChartGeometry.h"
#include "params/Interlocks.h"
#include "params/ParameterFields.h"
#include "ui/CurveChart.h"

namespace trivox::test {

using namespace trivox::params;
using namespace trivox::protocol;
using namespace trivox::ui;

namespace {

// The regions the chart is asked to repaint.
class PaintRecorder : public QObject {
  public:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            regions.push_back(static_cast<QPaintEvent*>(event)->region());
        }
        return false;
    }
    std::vector<QRegion> regions;
};

int Area(const QRegion& region) {
    int area = 0;
    for (const QRect& rect : region) {
        area += rect.width() * rect.height();
    }
    return area;
}

class CurveChartTest : public WindowTest {
  protected:
    // A window with five curve points in use: 1000 .. 5000 rpm, 10 degrees each.
    void MakeChartWindow() {
        MakeWindow();
        window->Image()[field::PocetBodu] = 5;
        window->ShowParameterSet();
        chart = Find<CurveChart>("CurveChart");
        ASSERT_NE(chart, nullptr);
        ASSERT_FALSE(chart->visibleRegion().isEmpty()) << "the chart has room in the window";
    }

    QPoint PixelOf(CurveValue value) const {
        const ChartPoint at = ValueToPoint(chart->PlotArea(), chart->AxisEndRpm(), value);
        return {at.x, at.y};
    }

    // Press on `from`, move in two steps, release at `to`, as a hand does.
    void Drag(QPoint from, QPoint to) {
        QTest::mousePress(chart, Qt::LeftButton, {}, from);
        QTest::mouseMove(chart, (from + to) / 2);
        QTest::mouseMove(chart, to);
        QTest::mouseRelease(chart, Qt::LeftButton, {}, to);
    }

    std::uint8_t Byte(std::size_t index) const { return window->Image()[index]; }

    // Ticks with the repaints each tick asks for done at once, as the event loop does.
    void PaintedTicks(int count) {
        for (int i = 0; i < count; ++i) {
            Ticks(1);
            QApplication::processEvents();
        }
    }

    CurveChart* chart = nullptr;
};

TEST_F(CurveChartTest, DraggingPointThreeIsOneEditThatUndoRestores) {
    MakeChartWindow();
    const QPoint point3 = chart->PointPosition(2);
    EXPECT_EQ(point3, PixelOf({3000, 10}));

    Drag(point3, PixelOf({3400, 25}));
    EXPECT_EQ(Byte(field::RpmAdv(2)), 34);
    EXPECT_EQ(Byte(field::Advance(2)), 25);
    EXPECT_EQ(Spinner("UpDownRpmAdv3")->value(), 3400);
    EXPECT_EQ(Spinner("UpDownAdvance3")->value(), 25);
    EXPECT_EQ(Byte(field::RpmAdv(1)), 20) << "its neighbours stay";
    EXPECT_EQ(Byte(field::RpmAdv(3)), 40);
    EXPECT_EQ(UndoSteps(), 1) << "one drag, one snapshot";
    EXPECT_EQ(chart->PointPosition(2), PixelOf({3400, 25}));

    QTest::keyClick(window.get(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Byte(field::RpmAdv(2)), 30);
    EXPECT_EQ(Byte(field::Advance(2)), 10);
    EXPECT_EQ(Spinner("UpDownRpmAdv3")->value(), 3000);
    EXPECT_EQ(chart->PointPosition(2), point3);
    EXPECT_EQ(UndoSteps(), 0);
}

TEST_F(CurveChartTest, ADraggedPointStaysInRangeAndIsNormalisedAtOnce) {
    MakeChartWindow();
    // Past point 2 and out of the chart at the bottom left: the lowest speed and advance the
    // fields hold, then the curve's order puts it 100 rpm above point 2.
    Drag(chart->PointPosition(2), QPoint(-40, chart->height() + 40));
    EXPECT_EQ(Byte(field::Advance(2)), 0);
    EXPECT_EQ(Byte(field::RpmAdv(2)), 21);
    EXPECT_EQ(Spinner("UpDownRpmAdv3")->value(), 2100);
    EXPECT_EQ(chart->PointPosition(2), PixelOf({2100, 0}));
    EXPECT_EQ(UndoSteps(), 1);

    // Above the top: 60 degrees at most.
    Drag(chart->PointPosition(0), QPoint(chart->PointPosition(0).x(), -40));
    EXPECT_EQ(Byte(field::Advance(0)), 60);
    EXPECT_EQ(Byte(field::RpmAdv(0)), 10);

    // A press beside every point, or a click that moves nothing, is no edit.
    Drag(PixelOf({8000, 50}), PixelOf({9000, 40}));
    Drag(chart->PointPosition(4), chart->PointPosition(4));
    EXPECT_EQ(UndoSteps(), 2);
}

TEST_F(CurveChartTest, ArrowKeysMoveTheSelectedPointAndProgramWhenAsked) {
    MakeChartWindow();
    Drag(chart->PointPosition(3), PixelOf({4000, 12})); // selects point 4
    EXPECT_EQ(chart->SelectedPoint(), 3u);
    ASSERT_TRUE(chart->hasFocus());
    QTest::keyClick(chart, Qt::Key_Right);
    QTest::keyClick(chart, Qt::Key_Up);
    EXPECT_EQ(Byte(field::RpmAdv(3)), 41);
    EXPECT_EQ(Byte(field::Advance(3)), 13);
    QTest::keyClick(chart, Qt::Key_PageDown); // point 3
    QTest::keyClick(chart, Qt::Key_Down);
    EXPECT_EQ(Byte(field::Advance(2)), 9);
    EXPECT_EQ(UndoSteps(), 4) << "the drag and each key";

    // With "Programming after change" ticked a drag reaches the unit, in the fields' units.
    QTest::mouseClick(Find<QCheckBox>("CheckBoxProgHned"), Qt::LeftButton, {},
                      QPoint(8, Find<QCheckBox>("CheckBoxProgHned")->height() / 2));
    Drag(chart->PointPosition(4), PixelOf({5500, 33}));
    EXPECT_EQ(window->Controller().Mode(), TransferMode::Program);
    ASSERT_TRUE(TickUntil([&] { return Text("LabelHlaseni") == "Programing: OK"; }, 600));
    EXPECT_EQ(ports.unit.Unit().Image()[field::RpmAdv(4)], 55);
    EXPECT_EQ(ports.unit.Unit().Image()[field::Advance(4)], 33);
}

TEST_F(CurveChartTest, EachMonitorFrameMovesTheLiveDot) {
    MakeChartWindow();
    EXPECT_EQ(chart->LiveDot(), std::nullopt) << "no frame yet";

    // The virtual unit's advance between points 3 (3000 rpm) and 4 (4000 rpm) is 10 degrees.
    ports.unit.Unit().Engine().idleRpm = 3500;
    ports.unit.Unit().Engine().peakRpm = 3500;
    ASSERT_TRUE(TickUntil([&] { return chart->LiveDot().has_value(); }));
    EXPECT_EQ(chart->LiveDot(), PixelOf({3500, 10}));

    window->Image()[field::Advance(3)] = 30;
    window->ShowParameterSet();
    QTest::keyClick(window.get(), Qt::Key_F9); // the unit takes the new curve
    ASSERT_TRUE(TickUntil([&] { return Text("LabelHlaseni") == "Programing: OK"; }, 600));
    ports.unit.Unit().Engine().idleRpm = 3800;
    ports.unit.Unit().Engine().peakRpm = 3800;
    const std::uint64_t frames = window->LiveMonitor().FramesAccepted();
    ASSERT_TRUE(TickUntil([&] { return window->LiveMonitor().FramesAccepted() > frames; }));
    EXPECT_EQ(chart->LiveDot(), PixelOf({3800, 26})) << "the speed and the advance in force";

    // The engine stops: no dot.
    ports.unit.Unit().Engine().idleRpm = 0;
    ports.unit.Unit().Engine().peakRpm = 0;
    ASSERT_TRUE(TickUntil([&] { return !chart->LiveDot().has_value(); }));
}

TEST_F(CurveChartTest, AFrameRepaintsOnlyAroundTheLiveDotsAndASteadyEngineNothing) {
    MakeChartWindow();
    ports.unit.Unit().Engine().idleRpm = 3500;
    ports.unit.Unit().Engine().peakRpm = 3500;
    PaintedTicks(120); // the trail fills: about three seconds of frames
    PaintRecorder recorder;
    chart->installEventFilter(&recorder);
    PaintedTicks(60);
    EXPECT_TRUE(recorder.regions.empty()) << "the same dots in the same places";

    ports.unit.Unit().Engine().idleRpm = 1200;
    ports.unit.Unit().Engine().peakRpm = 9000;
    PaintedTicks(60);
    ASSERT_FALSE(recorder.regions.empty());
    const int chartArea = chart->width() * chart->height();
    for (const QRegion& region : recorder.regions) {
        EXPECT_LT(Area(region), chartArea / 8) << "a few dots, not the chart";
    }
    chart->removeEventFilter(&recorder);
}

TEST_F(CurveChartTest, ThePrintedSheetShowsTheCurveWithoutTheLiveDot) {
    MakeChartWindow();
    ports.unit.Unit().Engine().idleRpm = 3500;
    ports.unit.Unit().Engine().peakRpm = 3500;
    ASSERT_TRUE(TickUntil([&] { return chart->LiveDot().has_value(); }));
    chart->ApplyInterlocks(ComputeInterlocks(window->Image(), {.Printing = true}));
    EXPECT_EQ(chart->LiveDot(), std::nullopt);
    EXPECT_TRUE(chart->isVisibleTo(window.get()));
    window->ApplyInterlocks(); // printing over
    EXPECT_EQ(chart->LiveDot(), PixelOf({3500, 10}));
}

} // namespace
} // namespace trivox::test
