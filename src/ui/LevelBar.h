#pragma once
// A flat level bar from 0 to a maximum, filled left to right in the palette's highlight colour.
// It stands where a progress bar would, for a value that changes with every frame: a new value
// repaints only the strip between the old and the new end, with the rest of the window.

#include <QWidget>

namespace trivox::ui {

class LevelBar : public QWidget {
  public:
    LevelBar(int maximum, QWidget* parent);

    int value() const { return value_; }
    int maximum() const { return maximum_; }
    // Clamped to 0..maximum.
    void SetValue(int value);

    QSize sizeHint() const override;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QRect Inside() const;
    // Where the fill of a value ends, in the widget's pixels.
    int FillEnd(int value) const;

    int maximum_;
    int value_ = 0;
};

} // namespace trivox::ui
