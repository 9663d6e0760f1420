#include "ui/CurveChart.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>

#include "params/CurveRanges.h"
#include "params/Interlocks.h"
#include "params/ParameterCodes.h"
#include "params/ParameterFields.h"
#include "protocol/LinkTiming.h"
#include "ui/WidgetStyle.h"

namespace trivox::ui {

using namespace trivox::params;

namespace {

// About three seconds of monitor frames stay on the trail.
constexpr std::uint64_t kTrailTicks = 3000 / protocol::kTickMs;
constexpr int kPointRadius = 3;
constexpr int kMarkedRadius = 6;
constexpr int kSelectionRadius = 8;
constexpr int kGrabRadius = 8; // how near a press must come to a point to take it
constexpr int kLiveRadius = 5;
constexpr int kTrailRadius = 3;
// The trail's fading: its three newest dots strongest, each next three a step paler.
constexpr int kTrailDotsPerStep = 3;
constexpr int kTrailSteps = 3;
constexpr int kTrailNewestAlpha = 200;
constexpr int kTrailAlphaStep = 70;
constexpr int kAdvanceMarkStep = 10; // degrees between the advance axis' marks
constexpr int kLimiterMarkSize = 5;
// The unit as the curve table heads its speed column, the same in every language.
constexpr const char* kSpeedUnit = "RPM";

// Colours that mean the same as elsewhere in the window: the marked point is green like its
// fields in the table, the start limiter magenta and the limiter red like their monitor labels.
// The live dot is orange, which no other part of the chart uses.
QColor LiveColour() {
    return {255, 128, 0};
}

} // namespace

CurveChart::CurveChart(const lang::MessageTable& messages, QWidget* parent)
    : QWidget(parent), messages_(messages), language_(messages.LanguageIndex()) {
    setObjectName("CurveChart");
    setFocusPolicy(Qt::StrongFocus);
    // Every pixel is painted by paintEvent; nothing behind needs drawing first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    Relayout();
}

QSize CurveChart::sizeHint() const {
    return {360, 230};
}

QSize CurveChart::minimumSizeHint() const {
    return {240, 150};
}

void CurveChart::Show(const DeviceImage& image) {
    if (image == shown_) {
        return;
    }
    shown_ = image;
    const std::size_t n = ChartPointsInUse(shown_);
    selected_ = std::min(selected_, n > 0 ? n - 1 : 0);
    Invalidate();
}

void CurveChart::ApplyInterlocks(const InterlockState& state) {
    const bool liveShown = state.ToolControlsVisible;
    if (state.StartLimiterEnabled == startLimiterInUse_ && liveShown == liveShown_) {
        return;
    }
    startLimiterInUse_ = state.StartLimiterEnabled;
    liveShown_ = liveShown;
    Invalidate();
}

void CurveChart::ShowLive(const monitor::CurveMark& mark, std::optional<CurveValue> operating,
                          std::uint64_t frame) {
    if (messages_.LanguageIndex() != language_) {
        language_ = messages_.LanguageIndex();
        Invalidate(); // the legend's texts
    }
    ++tick_;
    bool moved = operating != operating_;
    operating_ = operating;
    // The trail ages with the frames, so that a steady engine keeps the same dots from frame to
    // frame and repaints nothing; a unit that falls silent loses its trail all at once.
    if (frame != lastFrame_) {
        lastFrame_ = frame;
        if (operating) {
            trail_.push_back({*operating, tick_});
            moved = true;
        }
        while (!trail_.empty() && tick_ - trail_.front().tick > kTrailTicks) {
            trail_.pop_front();
            moved = true;
        }
    } else if (!trail_.empty() && tick_ - trail_.back().tick > kTrailTicks) {
        trail_.clear();
        moved = true;
    }
    if (!(mark == mark_)) {
        const monitor::CurveMark old = mark_;
        mark_ = mark;
        UpdatePoint(old.NoPointMarked ? std::nullopt : std::optional<std::size_t>(old.MarkedPoint));
        UpdatePoint(mark.NoPointMarked ? std::nullopt
                                       : std::optional<std::size_t>(mark.MarkedPoint));
    }
    // Most ticks bring no frame: they cost a comparison, no painting.
    if (moved) {
        UpdateLive();
    }
}

std::optional<QPoint> CurveChart::LiveDot() const {
    if (!liveShown_ || !operating_) {
        return std::nullopt;
    }
    return ToPixel(*operating_);
}

QPoint CurveChart::PointPosition(std::size_t k) const {
    const ChartPoint at = ValueToPoint(PlotArea(), AxisEndRpm(), StoredCurvePoint(DrawnImage(), k));
    return {at.x, at.y};
}

void CurveChart::Relayout() {
    // Measured once per size or font: text measuring is the dearest part of a frame.
    const QFontMetrics metrics = fontMetrics();
    const int left = metrics.horizontalAdvance("60\u00B0") + 8;
    const int top = metrics.height() + 4;
    const int bottom = metrics.height() + kLimiterMarkSize + 6;
    const int right = metrics.horizontalAdvance(kSpeedUnit) / 2 + 6;
    plot_ = {left, top, std::max(1, width() - left - right), std::max(1, height() - top - bottom)};
    speedLabelWidth_ = metrics.horizontalAdvance("00000") + 6;
}

int CurveChart::AxisEndRpm() const {
    return dragged_ ? dragAxisEnd_ : SpeedAxisEnd(shown_);
}

DeviceImage CurveChart::DrawnImage() const {
    DeviceImage image = shown_;
    if (dragged_) {
        image[field::RpmAdv(*dragged_)] = RpmToByte(dragValue_.rpm);
        image[field::Advance(*dragged_)] = static_cast<std::uint8_t>(dragValue_.advance);
    }
    return image;
}

QPoint CurveChart::ToPixel(CurveValue value) const {
    // A value off the axes (a retarded advance, a speed beyond the limiter) stays on the edge.
    const int axisEnd = AxisEndRpm();
    const CurveValue inside{std::clamp(value.rpm, 0, axisEnd),
                            std::clamp(value.advance, 0, kChartAdvanceTop)};
    const ChartPoint at = ValueToPoint(PlotArea(), axisEnd, inside);
    return {at.x, at.y};
}

QRect CurveChart::SpotRect(const QPoint& centre, int radius) const {
    const int r = radius + 2; // the outline and antialiasing
    return {centre.x() - r, centre.y() - r, 2 * r + 1, 2 * r + 1};
}

void CurveChart::Invalidate() {
    backgroundValid_ = false;
    spotSprites_.clear(); // the outline follows the palette
    spots_ = LiveSpots(); // the scale may have changed
    update();
}

void CurveChart::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    Relayout();
    Invalidate();
}

void CurveChart::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    switch (event->type()) {
    case QEvent::FontChange:
    case QEvent::StyleChange:
        Relayout();
        Invalidate();
        break;
    case QEvent::PaletteChange:
    case QEvent::EnabledChange:
        Invalidate();
        break;
    default:
        break;
    }
}

void CurveChart::paintEvent(QPaintEvent* event) {
    if (!backgroundValid_) {
        PaintBackground();
    }
    // The painter clips to the region asked for: a frame repaints only around the live dots.
    QPainter painter(this);
    painter.drawPixmap(0, 0, background_);
    painter.setRenderHint(QPainter::Antialiasing);
    PaintMarkedPoint(painter, event->region());
    PaintLive(painter, event->region());
}

void CurveChart::PaintBackground() {
    const qreal ratio = devicePixelRatioF();
    background_ = QPixmap(size() * ratio);
    background_.setDevicePixelRatio(ratio);
    background_.fill(palette().color(QPalette::Window));

    QPainter painter(&background_);
    painter.setRenderHint(QPainter::Antialiasing);
    const ChartArea plot = PlotArea();
    const int axisEnd = AxisEndRpm();
    painter.fillRect(plot.left, plot.top, plot.width, plot.height, palette().color(QPalette::Base));
    PaintAxes(painter, plot, axisEnd);
    PaintLimiterMarks(painter, plot, axisEnd);
    PaintCurve(painter, DrawnImage());
    backgroundValid_ = true;
}

void CurveChart::PaintAxes(QPainter& painter, const ChartArea& plot, int axisEnd) const {
    const QFontMetrics metrics = fontMetrics();
    const QColor text = palette().color(QPalette::WindowText);
    const QPen grid(palette().color(QPalette::Midlight), 1);
    const int bottom = plot.top + plot.height;

    for (int degrees = 0; degrees <= kChartAdvanceTop; degrees += kAdvanceMarkStep) {
        const ChartPoint at = ValueToPoint(plot, axisEnd, {0, degrees});
        painter.setPen(grid);
        painter.drawLine(plot.left, at.y, plot.left + plot.width, at.y);
        painter.setPen(text);
        const QString label = QString::number(degrees) + "\u00B0";
        painter.drawText(QRect(0, at.y - metrics.height() / 2, plot.left - 4, metrics.height()),
                         Qt::AlignRight | Qt::AlignVCenter, label);
    }

    const int step = SpeedMarkStep(axisEnd, plot.width, speedLabelWidth_);
    for (int rpm = 0; rpm <= axisEnd; rpm += step) {
        const ChartPoint at = ValueToPoint(plot, axisEnd, {rpm, 0});
        painter.setPen(grid);
        painter.drawLine(at.x, plot.top, at.x, bottom);
        painter.setPen(text);
        const QString label = QString::number(rpm);
        const int labelWidth = metrics.horizontalAdvance(label);
        painter.drawText(at.x - labelWidth / 2, bottom + kLimiterMarkSize + 2 + metrics.ascent(),
                         label);
    }
    painter.setPen(text);
    painter.drawText(QRect(plot.left, 0, plot.width, plot.top - 2),
                     Qt::AlignRight | Qt::AlignBottom, kSpeedUnit);
    painter.setPen(QPen(text, 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(plot.left + 0.5, plot.top + 0.5, plot.width - 1, plot.height - 1));
}

void CurveChart::PaintLimiterMarks(QPainter& painter, const ChartArea& plot, int axisEnd) const {
    struct Mark {
        std::size_t field;
        params::Colour colour;
        lang::MsgKey legend;
        bool shown;
    };
    const Mark marks[] = {
        {field::Omez1, params::Colour::Magenta, lang::MsgStartLimiter, startLimiterInUse_},
        {field::Omez2, params::Colour::Red, lang::MsgLimiter, true},
    };
    const QFontMetrics metrics = fontMetrics();
    const int bottom = plot.top + plot.height;
    int legendLeft = plot.left;
    for (const Mark& mark : marks) {
        if (!mark.shown) {
            continue;
        }
        const QColor colour = ToQColor(mark.colour);
        const ChartPoint at = ValueToPoint(plot, axisEnd, {ByteToRpm(shown_[mark.field]), 0});
        painter.setPen(QPen(colour, 1, Qt::DotLine));
        painter.drawLine(at.x, plot.top, at.x, bottom);
        // A triangle under the speed axis, pointing up at the speed.
        QPainterPath triangle;
        triangle.moveTo(at.x, bottom + 1);
        triangle.lineTo(at.x - kLimiterMarkSize, bottom + 1 + kLimiterMarkSize);
        triangle.lineTo(at.x + kLimiterMarkSize, bottom + 1 + kLimiterMarkSize);
        triangle.closeSubpath();
        painter.fillPath(triangle, colour);
        // The legend above the plot names the mark in the window's language, shortened where a
        // long text would run into the speed unit.
        const int room =
            plot.left + plot.width - metrics.horizontalAdvance(kSpeedUnit) - 8 - (legendLeft + 16);
        const QString legend = metrics.elidedText(QString::fromStdString(messages_[mark.legend]),
                                                  Qt::ElideRight, std::max(room, 0));
        painter.fillRect(legendLeft, plot.top - metrics.height() / 2 - 2, 12, 3, colour);
        painter.setPen(palette().color(QPalette::WindowText));
        painter.drawText(legendLeft + 16, plot.top - 4, legend);
        legendLeft += 16 + metrics.horizontalAdvance(legend) + 12;
    }
}

void CurveChart::PaintCurve(QPainter& painter, const DeviceImage& image) const {
    const ChartArea plot = PlotArea();
    const int axisEnd = AxisEndRpm();
    // The base advance holds below the first point.
    const ChartPoint base = ValueToPoint(plot, axisEnd, {0, image[field::BaseAdv]});
    painter.setPen(QPen(palette().color(QPalette::WindowText), 1, Qt::DashLine));
    painter.drawLine(plot.left, base.y, plot.left + plot.width, base.y);

    const std::size_t n = ChartPointsInUse(image);
    QPolygon line;
    for (std::size_t k = 0; k < n; ++k) {
        const ChartPoint at = ValueToPoint(plot, axisEnd, StoredCurvePoint(image, k));
        line << QPoint(at.x, at.y);
    }
    const QColor curve = palette().color(QPalette::Highlight);
    painter.setPen(QPen(curve, 2));
    painter.drawPolyline(line);
    painter.setPen(QPen(curve.darker(130), 1));
    painter.setBrush(curve);
    for (const QPoint& point : line) {
        painter.drawEllipse(point, kPointRadius, kPointRadius);
    }
}

void CurveChart::PaintMarkedPoint(QPainter& painter, const QRegion& area) const {
    const std::size_t n = ChartPointsInUse(shown_);
    if (!mark_.NoPointMarked && mark_.MarkedPoint < n &&
        area.intersects(SpotRect(PointPosition(mark_.MarkedPoint), kMarkedRadius))) {
        painter.setPen(QPen(palette().color(QPalette::WindowText), 1));
        painter.setBrush(ToQColor(params::Colour::Green));
        painter.drawEllipse(PointPosition(mark_.MarkedPoint), kMarkedRadius, kMarkedRadius);
    }
    if (hasFocus() && selected_ < n) {
        painter.setPen(QPen(palette().color(QPalette::Highlight), 2));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(PointPosition(selected_), kSelectionRadius, kSelectionRadius);
    }
}

std::vector<CurveChart::Spot> CurveChart::LiveSpots() const {
    std::vector<Spot> spots;
    if (!liveShown_) {
        return spots;
    }
    // Older samples fade in steps, so that a frame changes the dots at the steps' edges and not
    // every dot of the trail; the newest lies under the dot.
    const auto count = static_cast<int>(trail_.size());
    for (int i = 0; i < count; ++i) {
        const int newer = count - 1 - i;
        const int step = std::min(newer / kTrailDotsPerStep, kTrailSteps - 1);
        spots.push_back({ToPixel(trail_.at(i).value), kTrailRadius,
                         kTrailNewestAlpha - step * kTrailAlphaStep});
    }
    if (operating_) {
        spots.push_back({ToPixel(*operating_), kLiveRadius, 255});
    }
    return spots;
}

void CurveChart::PaintLive(QPainter& painter, const QRegion& area) const {
    for (const Spot& spot : spots_) {
        const QRect at = SpotRect(spot.centre, spot.radius);
        if (area.intersects(at)) {
            painter.drawPixmap(at.topLeft(), SpotSprite(spot));
        }
    }
}

const QPixmap& CurveChart::SpotSprite(const Spot& spot) const {
    // A round, antialiased path costs its tracing on every paint; a frame moves only a few dots
    // of a few kinds, drawn once each.
    const auto key = std::make_pair(spot.radius, spot.alpha);
    const auto found = spotSprites_.find(key);
    if (found != spotSprites_.end()) {
        return found->second;
    }
    const QRect box = SpotRect({0, 0}, spot.radius);
    const qreal ratio = devicePixelRatioF();
    QPixmap sprite(box.size() * ratio);
    sprite.setDevicePixelRatio(ratio);
    sprite.fill(Qt::transparent);
    QPainter painter(&sprite);
    painter.setRenderHint(QPainter::Antialiasing);
    QColor fill = LiveColour();
    fill.setAlpha(spot.alpha);
    painter.setBrush(fill);
    if (spot.radius == kLiveRadius) {
        painter.setPen(QPen(palette().color(QPalette::WindowText), 1));
    } else {
        painter.setPen(Qt::NoPen);
    }
    painter.drawEllipse(-box.topLeft(), spot.radius, spot.radius);
    painter.end();
    return spotSprites_.emplace(key, sprite).first->second;
}

void CurveChart::UpdateLive() {
    std::vector<Spot> after = LiveSpots();
    if (after == spots_) {
        return; // a steady engine: the same dots where they were
    }
    QRegion region;
    for (const std::vector<Spot>* spots : {&spots_, &after}) {
        for (const Spot& spot : *spots) {
            region += SpotRect(spot.centre, spot.radius);
        }
    }
    spots_ = std::move(after);
    update(region);
}

void CurveChart::UpdatePoint(std::optional<std::size_t> point) {
    if (point && *point < field::kCurvePoints) {
        update(SpotRect(PointPosition(*point), kSelectionRadius + 1));
    }
}

void CurveChart::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    UpdatePoint(selected_);
}

void CurveChart::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    UpdatePoint(selected_);
}

void CurveChart::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    const QPoint at = event->position().toPoint();
    const std::optional<std::size_t> hit =
        HitCurvePoint(PlotArea(), AxisEndRpm(), shown_, {at.x(), at.y()}, kGrabRadius);
    if (!hit) {
        return;
    }
    UpdatePoint(selected_);
    selected_ = *hit;
    setFocus(Qt::MouseFocusReason);
    dragAxisEnd_ = AxisEndRpm();
    dragged_ = hit;
    dragValue_ = StoredCurvePoint(shown_, *hit);
    Invalidate();
}

void CurveChart::mouseMoveEvent(QMouseEvent* event) {
    if (!dragged_) {
        return;
    }
    const QPoint at = event->position().toPoint();
    const CurveValue value =
        SnapToControls(PointToValue(PlotArea(), dragAxisEnd_, {at.x(), at.y()}));
    if (value != dragValue_) {
        dragValue_ = value;
        Invalidate();
    }
}

void CurveChart::mouseReleaseEvent(QMouseEvent* event) {
    if (!dragged_ || event->button() != Qt::LeftButton) {
        return;
    }
    const std::size_t point = *dragged_;
    dragged_.reset();
    Invalidate();
    // A click that moved nothing is no edit.
    if (dragValue_ != StoredCurvePoint(shown_, point)) {
        Report(point, dragValue_);
    }
}

void CurveChart::keyPressEvent(QKeyEvent* event) {
    const std::size_t n = ChartPointsInUse(shown_);
    switch (event->key()) {
    case Qt::Key_Left:
        MoveSelected(-1, 0);
        break;
    case Qt::Key_Right:
        MoveSelected(+1, 0);
        break;
    case Qt::Key_Up:
        MoveSelected(0, +1);
        break;
    case Qt::Key_Down:
        MoveSelected(0, -1);
        break;
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        // The next or previous point in use takes the arrow keys.
        if (n > 0) {
            UpdatePoint(selected_);
            selected_ = event->key() == Qt::Key_PageUp ? std::min(selected_ + 1, n - 1)
                                                       : (selected_ > 0 ? selected_ - 1 : 0);
            UpdatePoint(selected_);
        }
        break;
    default:
        QWidget::keyPressEvent(event); // Enter and the rest belong to the window
        return;
    }
    event->accept();
}

void CurveChart::MoveSelected(int rpmSteps, int advanceSteps) {
    if (selected_ >= ChartPointsInUse(shown_)) {
        return;
    }
    const CurveValue stored = StoredCurvePoint(shown_, selected_);
    const CurveValue moved = SnapToControls(
        {stored.rpm + rpmSteps * kCurveRpmStep, stored.advance + advanceSteps * kCurveAdvanceStep});
    if (moved != stored) {
        Report(selected_, moved);
    }
}

void CurveChart::Report(std::size_t point, CurveValue value) {
    emit PointMoved(point, value.rpm, value.advance);
}

} // namespace trivox::ui
