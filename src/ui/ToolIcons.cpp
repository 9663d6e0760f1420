/*
 * Builds the tool bar's icons from drawing functions written against a 16-unit square. MakeIcon
 * wraps each function in a DrawnIconEngine, which renders only when Qt asks for a pixmap and
 * caches each result by side length and by greyed or normal form. Render scales the painter so the
 * 16-unit drawing fills any square pixmap, and Greyed turns a rendered pixmap into the disabled
 * look. The public functions each hand MakeIcon a lambda and share the outline pen, the Star path
 * and the CurvedArrow drawing. A cloned engine copies only the drawing, so it starts with an empty
 * cache.
 */
#include "ui/ToolIcons.h"

#include <algorithm>
#include <functional>
#include <map>

#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace trivox::ui {

namespace {

using Drawing = std::function<void(QPainter&)>;

// Size 24 gives a scale of 1.5, so the 16-unit drawing fills all 24 pixels; the transparent fill
// comes first because a new QPixmap's contents are not initialised.
QPixmap Render(const Drawing& draw, int size) {
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(size / 16.0, size / 16.0);
    draw(painter);
    return pixmap;
}

// Grey by luminance, faded, as a disabled button shows it.
QPixmap Greyed(const QPixmap& pixmap) {
    QImage image = pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            // The outline colour 40,40,40 has qGray 40, giving 128 + 13 = 141; white gives 128 +
            // 85 = 213, so every greyed pixel lies between 128 and 213.
            const int grey = 128 + qGray(line[x]) / 3;
            // Halving alpha fades the picture, and pixels that were fully transparent stay
            // transparent.
            line[x] = qRgba(grey, grey, grey, qAlpha(line[x]) / 2);
        }
    }
    return QPixmap::fromImage(image);
}

// Draws a size and form only when something shows it: a tool bar asks for one size, a menu for
// another, and drawing all of them at start-up cost more than the window's other pictures.
class DrawnIconEngine : public QIconEngine {
  public:
    explicit DrawnIconEngine(Drawing draw) : draw_(std::move(draw)) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        // Draws the cached pixmap for the rectangle's size, so painting and pixmap() requests
        // share one cache.
        painter->drawPixmap(rect, pixmap(rect.size(), mode, state));
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State /*state*/) override {
        // Icons are square, so a 24×32 request draws side 24; the max with 1 keeps an empty size
        // from asking Render for a zero-sized pixmap.
        const int side = std::max(1, std::min(size.width(), size.height()));
        const bool greyed = mode == QIcon::Disabled;
        // The key ignores state and treats every mode except Disabled alike, so Normal, Active and
        // Selected share one pixmap.
        const auto key = std::make_pair(side, greyed);
        if (const auto found = drawn_.find(key); found != drawn_.end()) {
            return found->second;
        }
        const QPixmap normal = Render(draw_, side);
        // A disabled request stores only its greyed copy; the normal rendering made on the way is
        // not cached under the other key.
        return drawn_.emplace(key, greyed ? Greyed(normal) : normal).first->second;
    }

    QList<QSize> availableSizes(QIcon::Mode /*mode*/, QIcon::State /*state*/) override {
        // These four sizes are only what Qt reports; pixmap() draws any side it is asked for.
        return {{16, 16}, {24, 24}, {32, 32}, {48, 48}};
    }

    // The clone gets the drawing but not the cache, which it fills again on demand.
    QIconEngine* clone() const override { return new DrawnIconEngine(draw_); }

    // A screen of more than one pixel a point asks for the picture at its own scale: drawn
    // there, sharp, and not enlarged from the smaller size.
    void virtual_hook(int id, void* data) override {
        if (id == QIconEngine::ScaledPixmapHook) {
            auto& argument = *static_cast<QIconEngine::ScaledPixmapArgument*>(data);
            // A scale below 1 is raised to 1, so a pixmap is never drawn smaller than its logical
            // size.
            const qreal scale = std::max<qreal>(1.0, argument.scale);
            QPixmap drawn =
                pixmap((QSizeF(argument.size) * scale).toSize(), argument.mode, argument.state);
            drawn.setDevicePixelRatio(scale);
            argument.pixmap = drawn;
            return;
        }
        // Every other hook keeps the base class's handling.
        QIconEngine::virtual_hook(id, data);
    }

  private:
    Drawing draw_;
    // Keyed by side length and greyed flag; entries are never removed, so each size and form is
    // drawn at most once per engine.
    std::map<std::pair<int, bool>, QPixmap> drawn_;
};

QIcon MakeIcon(const Drawing& draw) {
    return QIcon(new DrawnIconEngine(draw));
}

const QColor kOutline(40, 40, 40);

QPen Outline(qreal width = 1.0) {
    return QPen(kOutline, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

QPainterPath Star(QPointF centre, qreal outer, qreal inner) {
    QPainterPath path;
    for (int i = 0; i < 10; ++i) {
        const qreal radius = i % 2 == 0 ? outer : inner;
        // The first angle, -π/2, points straight up in the painter's downward y axis; each step is
        // π/5, even steps on the outer radius and odd on the inner, giving five points.
        const qreal angle = -M_PI / 2 + i * M_PI / 5;
        const QPointF point = centre + QPointF(radius * std::cos(angle), radius * std::sin(angle));
        i == 0 ? path.moveTo(point) : path.lineTo(point);
    }
    path.closeSubpath();
    return path;
}

// A bent arrow: an arc from the right-hand side over the top to the left, head pointing down.
void CurvedArrow(QPainter& p, bool forward) {
    p.save();
    if (forward) {
        // Translating by 16 then scaling x by -1 maps x to 16 - x, mirroring the arrow about x =
        // 8, so redo is undo reflected.
        p.translate(16, 0);
        p.scale(-1, 1);
    }
    QPainterPath arc;
    arc.moveTo(13.5, 13);
    arc.cubicTo(13.5, 4.5, 6, 2.5, 3.5, 8.5);
    p.setPen(QPen(QColor(20, 90, 200), 2.2, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(arc);
    QPainterPath head;
    head.moveTo(0.5, 6);
    head.lineTo(3.5, 12);
    head.lineTo(7.5, 7.5);
    head.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(20, 90, 200));
    p.drawPath(head);
    // Restoring undoes the mirror, pen and brush, so the caller's painter is left as it came in.
    p.restore();
}

} // namespace

QIcon NewIcon() {
    return MakeIcon([](QPainter& p) {
        QPainterPath page;
        page.moveTo(3, 1.5);
        page.lineTo(10, 1.5);
        page.lineTo(13, 4.5);
        page.lineTo(13, 14.5);
        page.lineTo(3, 14.5);
        page.closeSubpath();
        p.setPen(Outline());
        p.setBrush(Qt::white);
        p.drawPath(page);
        // These two lines mark the folded corner cut off by the page outline.
        p.drawLine(QPointF(10, 1.5), QPointF(10, 4.5));
        p.drawLine(QPointF(10, 4.5), QPointF(13, 4.5));
        p.setPen(QPen(QColor(160, 110, 0), 0.6));
        p.setBrush(QColor(255, 200, 0));
        // Drawn after the page, so the star lies over its lower right corner.
        p.drawPath(Star(QPointF(11.5, 11.5), 4.3, 1.8));
    });
}

QIcon OpenIcon() {
    return MakeIcon([](QPainter& p) {
        p.setPen(Outline());
        p.setBrush(QColor(220, 170, 60));
        QPainterPath back;
        back.moveTo(1.5, 13.5);
        back.lineTo(1.5, 3.5);
        back.lineTo(5.5, 3.5);
        back.lineTo(7, 5);
        back.lineTo(12.5, 5);
        back.lineTo(12.5, 7.5);
        // The back path is left open: the fill closes it, while the outline is stroked only along
        // the drawn edges.
        p.drawPath(back);
        QPainterPath front;
        front.moveTo(1.5, 13.5);
        front.lineTo(4.5, 7.5);
        front.lineTo(15, 7.5);
        front.lineTo(12, 13.5);
        front.closeSubpath();
        p.setBrush(QColor(250, 210, 90));
        // The front is drawn after the back and covers its lower part.
        p.drawPath(front);
    });
}

QIcon SaveIcon() {
    return MakeIcon([](QPainter& p) {
        p.setPen(Outline());
        p.setBrush(QColor(40, 70, 150));
        QPainterPath body;
        body.moveTo(1.5, 1.5);
        body.lineTo(12.5, 1.5);
        body.lineTo(14.5, 3.5);
        body.lineTo(14.5, 14.5);
        body.lineTo(1.5, 14.5);
        body.closeSubpath();
        p.drawPath(body);
        p.setBrush(Qt::white);
        p.drawRect(QRectF(4, 1.5, 8, 5)); // label
        p.setBrush(QColor(190, 190, 200));
        p.drawRect(QRectF(4, 9.5, 8, 5)); // shutter
        // No pen, so the small window is a plain filled rectangle with no outline.
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(40, 70, 150));
        p.drawRect(QRectF(9.5, 10.5, 1.5, 3)); // shutter window
    });
}

QIcon PrintIcon() {
    return MakeIcon([](QPainter& p) {
        p.setPen(Outline());
        p.setBrush(Qt::white);
        p.drawRect(QRectF(4.5, 1.5, 7, 5)); // paper going in
        p.setBrush(QColor(150, 150, 160));
        p.drawRoundedRect(QRectF(1.5, 6.5, 13, 6), 1.2, 1.2);
        p.setBrush(Qt::white);
        p.drawRect(QRectF(4.5, 10.5, 7, 4)); // printed sheet
        p.setPen(QPen(kOutline, 0.6));
        p.drawLine(QPointF(5.5, 12), QPointF(10.5, 12));
        p.drawLine(QPointF(5.5, 13.3), QPointF(9, 13.3));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 200, 0));
        // The small dot has no outline, as the pen was cleared just before.
        p.drawEllipse(QPointF(12.5, 8.3), 0.8, 0.8);
    });
}

QIcon UndoIcon() {
    return MakeIcon([](QPainter& p) { CurvedArrow(p, false); });
}

QIcon RedoIcon() {
    return MakeIcon([](QPainter& p) { CurvedArrow(p, true); });
}

QIcon RecordIcon() {
    return MakeIcon([](QPainter& p) {
        // A red dot in a ring: recording, as on any recorder.
        p.setPen(Outline());
        p.setBrush(Qt::white);
        p.drawEllipse(QPointF(8, 8), 6.5, 6.5);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(210, 30, 30));
        p.drawEllipse(QPointF(8, 8), 4.0, 4.0);
    });
}

} // namespace trivox::ui
