#pragma once
// The advance curve as a chart beside its table: the points in use joined by lines, the base
// advance dashed, the limiters marked on the speed axis, the marked point, and the engine's live
// operating point with a fading trail. A point dragged with the mouse, or moved with the arrow
// keys while the chart has the focus, is reported to the window as one edit.
//
// A monitor frame repaints only the few pixels around the old and the new live dot and its trail;
// the rest comes from a cached picture that changes only with the set, the size or the palette.

#include <QPixmap>
#include <QWidget>
#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <vector>

#include "lang/Messages.h"
#include "monitor/CurveMarking.h"
#include "params/CurveChartGeometry.h"
#include "params/DeviceImage.h"

namespace trivox::params {
struct InterlockState;
}

namespace trivox::ui {

class CurveChart : public QWidget {
    Q_OBJECT

  public:
    // The legend's texts come from `messages`, in the language it holds.
    explicit CurveChart(const lang::MessageTable& messages, QWidget* parent = nullptr);

    // The set as the controls show it.
    void Show(const params::DeviceImage& image);
    // The start limiter is marked only when an input uses it; the printed sheet has no live dot.
    void ApplyInterlocks(const params::InterlockState& state);
    // Every tick: the marked point, and the operating point of the last frame (none while the
    // engine stands or the unit is silent). `frame` counts the frames accepted so far.
    void ShowLive(const monitor::CurveMark& mark, std::optional<params::CurveValue> operating,
                  std::uint64_t frame);
    // The plot's rectangle and the speed at its right end, as the pixels are drawn now.
    params::ChartArea PlotArea() const { return plot_; }
    int AxisEndRpm() const;
    // Where the live dot is drawn, in the chart's pixels; none when there is no dot.
    std::optional<QPoint> LiveDot() const;
    // Where curve point k (0-based) is drawn.
    QPoint PointPosition(std::size_t k) const;
    // The point the arrow keys move.
    std::size_t SelectedPoint() const { return selected_; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

  signals:
    // A point was dragged, or moved by a key, to a value the curve's controls can hold: the
    // window writes it into them and applies it as an edit.
    void PointMoved(std::size_t point, int rpm, int advance);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

  private:
    // One operating point of the trail: its value and the tick it arrived at.
    struct Sample {
        params::CurveValue value;
        std::uint64_t tick = 0;
    };
    // What the live layer draws: a dot and its size and strength.
    struct Spot {
        QPoint centre;
        int radius = 0;
        int alpha = 0;
        friend bool operator==(const Spot&, const Spot&) = default;
    };

    // The set drawn: the one shown, with the point being dragged where the mouse holds it.
    params::DeviceImage DrawnImage() const;
    QPoint ToPixel(params::CurveValue value) const;
    QRect SpotRect(const QPoint& centre, int radius) const;

    void Relayout();   // the plot's place after a change of size or font
    void Invalidate(); // the cached picture and the live dots' places no longer hold
    void PaintBackground();
    void PaintAxes(QPainter& painter, const params::ChartArea& plot, int axisEnd) const;
    void PaintLimiterMarks(QPainter& painter, const params::ChartArea& plot, int axisEnd) const;
    void PaintCurve(QPainter& painter, const params::DeviceImage& image) const;
    void PaintMarkedPoint(QPainter& painter, const QRegion& area) const;
    void PaintLive(QPainter& painter, const QRegion& area) const;
    // The spot drawn once, to be laid on the chart at SpotRect's corner.
    const QPixmap& SpotSprite(const Spot& spot) const;

    std::vector<Spot> LiveSpots() const;
    // Repaints the pixels the live layer covered and now covers, when they differ.
    void UpdateLive();
    void UpdatePoint(std::optional<std::size_t> point);
    void MoveSelected(int rpmSteps, int advanceSteps);
    void Report(std::size_t point, params::CurveValue value);

    const lang::MessageTable& messages_;
    params::DeviceImage shown_;
    bool startLimiterInUse_ = false;
    bool liveShown_ = true; // not on the printed sheet
    monitor::CurveMark mark_{};

    std::optional<params::CurveValue> operating_;
    std::deque<Sample> trail_;
    std::uint64_t tick_ = 0;
    std::uint64_t lastFrame_ = 0;

    std::optional<std::size_t> dragged_;
    params::CurveValue dragValue_{};
    int dragAxisEnd_ = 0; // the axis keeps its scale under the mouse while a point is dragged
    std::size_t selected_ = 0;

    params::ChartArea plot_;
    int speedLabelWidth_ = 0;
    QPixmap background_;
    bool backgroundValid_ = false;
    std::uint8_t language_ = 0; // the legend follows a language switch at the next tick
    std::vector<Spot> spots_;   // the live layer as painted
    mutable std::map<std::pair<int, int>, QPixmap> spotSprites_; // by radius and strength
};

} // namespace trivox::ui
