#include "ui/ReadoutColumn.h"

#include <QEvent>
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
    PlaceRows();
    updateGeometry();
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
    // A row's text changed. Its size hint is the only news: the rows' heights do not depend on
    // their texts, and a text that still fits the column's width needs nothing at all.
    if (event->type() == QEvent::LayoutRequest) {
        std::vector<int> heights;
        heights.reserve(rows_.size());
        for (const QWidget* row : rows_) {
            heights.push_back(RowHeight(row));
        }
        if (heights != rowHeights_) {
            PlaceRows();
            updateGeometry();
        } else if (NeededWidth() > width()) {
            updateGeometry();
        }
        return true;
    }
    return QWidget::event(event);
}

void ReadoutColumn::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    PlaceRows();
}

void ReadoutColumn::PlaceRows() {
    const QRect inside = rect().marginsRemoved(margins_);
    rowHeights_.clear();
    int top = inside.top();
    for (QWidget* row : rows_) {
        const int height = RowHeight(row);
        row->setGeometry(inside.left(), top, std::min(inside.width(), row->maximumWidth()), height);
        rowHeights_.push_back(height);
        top += height + spacing_;
    }
}

} // namespace trivox::ui
