/*
 * Emits MouseReleased only after the base class has handled the release, so the box is already
 * toggled.
 */
#include "ui/ReleaseCheckBox.h"

namespace trivox::ui {

void ReleaseCheckBox::mouseReleaseEvent(QMouseEvent* event) {
    QCheckBox::mouseReleaseEvent(event);
    emit MouseReleased();
}

} // namespace trivox::ui
