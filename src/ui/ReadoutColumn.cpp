#include "ui/ReadoutColumn.h"

#include <QEvent>
#include <QLabel>
#include <algorithm>

namespace trivox::ui {

namespace {

int RowHeight(const QWidget* row) {
    return std::clamp(row->sizeHint().height(), row->minimumHeight(), row->maximumHeight());
}

} // namespace

ReadoutColumn::ReadoutColumn(QMargins margins, int spacing, QWidget* parent)
    : QWidget(parent), margins_(margins), spacing_(spacing) {}

void ReadoutColumn::AddRow(QWidget* row) {
    row->setParent(this);
    rows_.push_back(row);
    measuredTexts_.emplace_back();
    // Placed when the column gets its size: measuring now would polish every row once per row.
}

int ReadoutColumn::NeededWidth() const {
    int widest = 0;
    for (const QWidget* row : rows_) {
        widest = std::max(widest, std::min(row->sizeHint().width(), row->maximumWidth()));
    }
    return widest + margins_.left() + margins_.right();
}

QSize ReadoutColumn::sizeHint() const {
    int height = margins_.top() + margins_.bottom();
    for (const QWidget* row : rows_) {
        height += RowHeight(row);
    }
    height += spacing_ * std::max(0, static_cast<int>(rows_.size()) - 1);
    return {NeededWidth(), height};
}

QSize ReadoutColumn::minimumSizeHint() const {
    return sizeHint();
}

bool ReadoutColumn::event(QEvent* event) {
    // A row's text changed. The rows' heights do not depend on their texts, and a text that still
    // fits the column's width needs nothing at all: only a text too wide asks for more room.
    if (event->type() == QEvent::LayoutRequest) {
        if (SomeTextTooWide()) {
            updateGeometry();
        }
        return true;
    }
    return QWidget::event(event);
}

bool ReadoutColumn::SomeTextTooWide() {
    bool tooWide = false;
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        const auto* label = qobject_cast<const QLabel*>(rows_[i]);
        if (label == nullptr || label->text() == measuredTexts_[i]) {
            continue; // measuring shapes the text: only a new one is measured
        }
        measuredTexts_[i] = label->text();
        const QMargins margins = label->contentsMargins();
        const int room = label->width() - margins.left() - margins.right() - 2 * label->margin();
        const QFontMetrics metrics = label->fontMetrics();
        // A short text fits even in the widest characters: no need to shape it.
        if (label->text().size() * metrics.maxWidth() <= room) {
            continue;
        }
        tooWide = tooWide || metrics.horizontalAdvance(label->text()) > room;
    }
    return tooWide;
}

void ReadoutColumn::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    PlaceRows();
}

void ReadoutColumn::PlaceRows() {
    const QRect inside = rect().marginsRemoved(margins_);
    int top = inside.top();
    for (QWidget* row : rows_) {
        const int height = RowHeight(row);
        row->setGeometry(inside.left(), top, std::min(inside.width(), row->maximumWidth()), height);
        top += height + spacing_;
    }
}

} // namespace trivox::ui
