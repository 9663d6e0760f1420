/*
 * A QSpinBox whose arrows can be hidden without moving the layout, and which reports the two ways
 * an edit ends: an arrow step and the focus leaving. While hidden, stepBy is ignored and the size
 * hints return the sizes recorded before hiding.
 */
#include "ui/StepSpinBox.h"

#include <QFocusEvent>
#include <QLineEdit>
#include <QStyleOptionSpinBox>

#include "ui/WidgetStyle.h"

namespace trivox::ui {

StepSpinBox::StepSpinBox(const QString& upDownName, const QString& editName, const Range& range,
                         QWidget* parent)
    : QSpinBox(parent) {
    setObjectName(upDownName);
    lineEdit()->setObjectName(editName);
    setRange(range.minimum, range.maximum);
    setSingleStep(range.step);
    setValue(range.initial);
    setGroupSeparatorShown(range.grouped);
    setWrapping(false);
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // A field whose points are hidden keeps its place in the grid.
    QSizePolicy policy = sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    setSizePolicy(policy);
}

void StepSpinBox::SetSpinnerVisible(bool visible) {
    if (visible == spinnerVisible_) {
        return;
    }
    if (!visible) {
        // Taken just before hiding, while the hints still include the arrows.
        sizeWithArrows_ = QSpinBox::sizeHint();
        minimumSizeWithArrows_ = QSpinBox::minimumSizeHint();
    }
    spinnerVisible_ = visible;
    setButtonSymbols(visible ? UpDownArrows : NoButtons);
}

void StepSpinBox::stepBy(int steps) {
    // Arrow keys, Page Up/Down and the wheel all arrive here, so returning early blocks them while
    // the arrows are hidden.
    if (!spinnerVisible_) {
        return;
    }
    QSpinBox::stepBy(steps);
    emit Stepped();
}

void StepSpinBox::focusOutEvent(QFocusEvent* event) {
    QSpinBox::focusOutEvent(event); // takes the typed text first
    const Qt::FocusReason reason = event->reason();
    // Focus lost to window activation or a popup leaves the user in the field, so no end of edit
    // is reported.
    if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
        emit FocusLeft();
    }
}

QSize StepSpinBox::sizeHint() const {
    return spinnerVisible_ ? QSpinBox::sizeHint() : sizeWithArrows_;
}

QSize StepSpinBox::minimumSizeHint() const {
    return spinnerVisible_ ? QSpinBox::minimumSizeHint() : minimumSizeWithArrows_;
}

void StepSpinBox::initStyleOption(QStyleOptionSpinBox* option) const {
    QSpinBox::initStyleOption(option);
    option->palette = SharedPalette(option->palette);
}

} // namespace trivox::ui
