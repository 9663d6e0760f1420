#pragma once
// A check box that tells when a mouse button was released on it, after the click has toggled it.
// The boxes whose change must reach the set at once react to the mouse alone: toggled with the
// keyboard, their state reaches the set at the next gathering.

#include <QCheckBox>

namespace trivox::ui {

class ReleaseCheckBox : public QCheckBox {
    Q_OBJECT

  public:
    using QCheckBox::QCheckBox;

  signals:
    void MouseReleased();

  protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};

} // namespace trivox::ui
