/*
 * Draws the logo as vector paths into any area of a painter; the widget's paintEvent uses it, and
 * other painters can too. DrawLogo maps a fixed 549 × 118 canvas onto the area, then paints a
 * gradient stripe, the product name turned into an outlined, fitted path, and a spark. Each shape
 * paints over the ones before it. The save and restore calls hand the caller's painter back
 * unchanged.
 */
#include "ui/LogoWidget.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include "lang/ControlTexts.h"

namespace trivox::ui {

using namespace trivox::lang;

LogoWidget::LogoWidget(QWidget* parent) : QWidget(parent) {
    setObjectName("ImageLogo");
    // With a translucent background, only the logo's shapes cover whatever lies behind the widget.
    setAttribute(Qt::WA_TranslucentBackground);
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    // Height-for-width, with the header's heightForWidth, lets layouts keep the canvas
    // proportions.
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

void LogoWidget::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    DrawLogo(painter, rect());
}

void DrawLogo(QPainter& p, const QRectF& area) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // Drawn on a 549 × 118 canvas, fitted into the area and centred.
    const qreal scale = std::min(area.width() / 549.0, area.height() / 118.0);
    p.translate(area.left() + (area.width() - 549 * scale) / 2,
                area.top() + (area.height() - 118 * scale) / 2);
    p.scale(scale, scale);

    // A speed stripe under the word.
    QLinearGradient stripe(0, 0, 549, 0);
    // The stripe's left end is fully transparent, so the band fades in from the left.
    stripe.setColorAt(0, QColor(200, 0, 0, 0));
    stripe.setColorAt(0.3, QColor(220, 20, 20));
    stripe.setColorAt(1, QColor(255, 140, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(stripe);
    QPainterPath band;
    band.moveTo(10, 96);
    band.lineTo(540, 88);
    band.lineTo(530, 104);
    band.lineTo(0, 108);
    band.closeSubpath();
    p.drawPath(band);

    // The word, slanted forward, dark with a light edge.
    QFont font("DejaVu Sans", 10, QFont::Black);
    font.setPixelSize(84);
    font.setItalic(true);
    font.setLetterSpacing(QFont::AbsoluteSpacing, 4);
    QPainterPath word;
    word.addText(0, 0, font, QString::fromUtf8(kProductName.data(), kProductName.size()));
    const QRectF bounds = word.boundingRect();
    // The word is scaled evenly so that it fits within 430 × 80 canvas units, whichever bound is
    // reached first.
    const qreal wordScale = std::min(430 / bounds.width(), 80 / bounds.height());
    QTransform place;
    place.translate(20, 86);
    place.shear(-0.18, 0);
    place.scale(wordScale, wordScale);
    // QTransform applies these steps last-first: the text's bottom-left moves to the origin, then
    // it is scaled, then sheared so that the upper parts (negative y) shift right, then set with
    // its base at (20, 86).
    place.translate(-bounds.left(), -bounds.bottom());
    word = place.map(word);

    QLinearGradient fill(0, 10, 0, 86);
    fill.setColorAt(0, QColor(70, 70, 80));
    fill.setColorAt(0.5, QColor(20, 20, 30));
    fill.setColorAt(1, QColor(60, 60, 70));
    p.setBrush(fill);
    p.setPen(QPen(QColor(200, 200, 210), 2));
    p.drawPath(word);

    // A spark after the word.
    QPainterPath spark;
    spark.moveTo(505, 8);
    spark.lineTo(470, 52);
    spark.lineTo(492, 52);
    spark.lineTo(462, 92);
    spark.lineTo(530, 40);
    spark.lineTo(505, 40);
    spark.lineTo(528, 8);
    spark.closeSubpath();
    QLinearGradient sparkFill(470, 8, 520, 92);
    sparkFill.setColorAt(0, QColor(255, 230, 0));
    sparkFill.setColorAt(1, QColor(255, 120, 0));
    p.setBrush(sparkFill);
    p.setPen(QPen(QColor(150, 60, 0), 1.5));
    p.drawPath(spark);
    p.restore();
}

} // namespace trivox::ui
