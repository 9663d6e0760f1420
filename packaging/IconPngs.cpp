// Draws the tool's icon at the sizes the desktop's icon theme asks for, from the same shapes as
// trivox.svg (a 64-unit square), so that no SVG renderer is needed to build.
// Usage: trivox-icon-pngs OUTPUT_FOLDER  (writes trivox_16.png ... trivox_256.png)

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QPolygonF>
#include <cstdio>

namespace {

QPolygonF Points(std::initializer_list<QPointF> points) {
    return QPolygonF(QList<QPointF>(points));
}

QImage Icon(int size) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(size / 64.0, size / 64.0);
    p.setPen(QPen(QColor("#101114"), 2));
    p.setBrush(QColor("#2b2d35"));
    p.drawEllipse(QPointF(32, 32), 29, 29);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor("#f4f4f2"));
    p.drawEllipse(QPointF(32, 32), 24, 24);
    p.setPen(QPen(QColor("#1d8a3a"), 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(Points({{12, 46}, {22, 40}, {32, 28}, {42, 22}, {52, 20}}));
    p.setPen(QPen(QColor("#7a4a00"), 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(QColor("#f5a623"));
    p.drawPolygon(Points({{36, 6}, {24, 34}, {33, 34}, {27, 58}, {44, 26}, {35, 26}, {42, 6}}));
    return image;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: trivox-icon-pngs OUTPUT_FOLDER\n");
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    if (!folder.exists() && !QDir().mkpath(folder.path())) {
        std::fprintf(stderr, "cannot make %s\n", argv[1]);
        return 1;
    }
    for (const int size : {16, 24, 32, 48, 64, 128, 256}) {
        const QString path = folder.filePath(QString("trivox_%1.png").arg(size));
        if (!Icon(size).save(path, "PNG")) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            return 1;
        }
    }
    return 0;
}
