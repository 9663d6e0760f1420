#include "ui/AboutBanner.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include "ui/LogoWidget.h"

namespace trivox::ui {

namespace {

constexpr qreal kWidth = 700;
constexpr qreal kHeight = 158;

// A typical curve: little advance at idle, full advance in the middle, a step back near the
// limiter; points as (share of the width, share of the height from the bottom).
constexpr std::array<QPointF, 7> kCurve = {
    {{0.0, 0.15}, {0.15, 0.2}, {0.35, 0.55}, {0.55, 0.8}, {0.75, 0.85}, {0.88, 0.7}, {1.0, 0.7}}};

void DrawBand(QPainter& p) {
    QLinearGradient night(0, 0, 0, kHeight);
    night.setColorAt(0, QColor(18, 28, 60));
    night.setColorAt(1, QColor(4, 6, 16));
    p.setPen(Qt::NoPen);
    p.setBrush(night);
    p.drawRoundedRect(QRectF(0, 0, kWidth, kHeight), 10, 10);

    // The curve editor's grid, faint.
    p.setPen(QPen(QColor(80, 100, 160, 70), 1));
    for (qreal x = 20; x < kWidth; x += 40) {
        p.drawLine(QPointF(x, 12), QPointF(x, kHeight - 12));
    }
    for (qreal y = 18; y < kHeight; y += 28) {
        p.drawLine(QPointF(12, y), QPointF(kWidth - 12, y));
    }
}

void DrawCurve(QPainter& p) {
    const QRectF plot(24, 16, kWidth - 48, kHeight - 32);
    QPainterPath curve;
    for (std::size_t i = 0; i < kCurve.size(); ++i) {
        const QPointF point(plot.left() + kCurve.at(i).x() * plot.width(),
                            plot.bottom() - kCurve.at(i).y() * plot.height());
        i == 0 ? curve.moveTo(point) : curve.lineTo(point);
    }
    // A wide faint stroke under a narrow bright one reads as a glow.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(255, 120, 0, 60), 10, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(curve);
    p.setPen(QPen(QColor(255, 170, 40), 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(curve);
}

} // namespace

AboutBanner::AboutBanner(QWidget* parent) : QWidget(parent) {
    setObjectName("Image1");
    setMinimumSize(minimumSizeHint());
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setFixedHeight(static_cast<int>(kHeight));
}

void AboutBanner::paintEvent(QPaintEvent* /*event*/) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal scale = std::min(width() / kWidth, height() / kHeight);
    p.translate((width() - kWidth * scale) / 2, (height() - kHeight * scale) / 2);
    p.scale(scale, scale);
    DrawBand(p);
    DrawCurve(p);
    DrawLogo(p, QRectF(70, 20, 560, 118));
}

} // namespace trivox::ui
