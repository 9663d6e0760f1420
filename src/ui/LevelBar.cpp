/*
 * Paints a one-pixel frame in the Mid colour; inside it, the part up to FillEnd is Highlight and
 * the rest is Base. SetValue repaints only the columns between the old and the new fill end.
 */
#include "ui/LevelBar.h"

#include <QPainter>
#include <algorithm>
#include <cstdlib>

namespace trivox::ui {

// Clamping the maximum to at least 1 keeps FillEnd from dividing by zero.
LevelBar::LevelBar(int maximum, QWidget* parent) : QWidget(parent), maximum_(std::max(1, maximum)) {
    setAttribute(Qt::WA_OpaquePaintEvent); // every pixel is painted: nothing behind it to draw
}

void LevelBar::SetValue(int value) {
    value = std::clamp(value, 0, maximum_);
    // The value is stored even when the fill end does not move, for example a one-unit step on a
    // narrow bar.
    if (value == value_) {
        return;
    }
    const int oldEnd = FillEnd(value_);
    const int newEnd = FillEnd(value);
    value_ = value;
    if (oldEnd != newEnd) {
        const QRect inside = Inside();
        // Example: inside is 98 pixels wide starting at x = 1, maximum 100. Value 20 ends at 1 +
        // 1960/100 = 20 and value 50 at 50, so only x 20..49 is repainted.
        update(std::min(oldEnd, newEnd), inside.top(), std::abs(newEnd - oldEnd), inside.height());
    }
}

QSize LevelBar::sizeHint() const {
    return {100, fontMetrics().height()};
}

QRect LevelBar::Inside() const {
    return rect().adjusted(1, 1, -1, -1);
}

int LevelBar::FillEnd(int value) const {
    const QRect inside = Inside();
    return inside.left() + inside.width() * value / maximum_;
}

void LevelBar::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::Mid));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    const QRect inside = Inside();
    const int end = FillEnd(value_);
    painter.fillRect(QRect(inside.left(), inside.top(), end - inside.left(), inside.height()),
                     palette().color(QPalette::Highlight));
    painter.fillRect(QRect(end, inside.top(), inside.right() + 1 - end, inside.height()),
                     palette().color(QPalette::Base));
}

} // namespace trivox::ui
