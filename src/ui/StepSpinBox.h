#pragma once
// The edit field with its spinner: one QSpinBox whose line edit carries the field's name
// (EditOmez1) while the box carries the spinner's (UpDownOmez1).

#include <QSize>
#include <QSpinBox>

class QLineEdit;

namespace trivox::ui {

class StepSpinBox : public QSpinBox {
    Q_OBJECT

  public:
    struct Range {
        int minimum;
        int maximum;
        int step;
        int initial;
        bool grouped; // thousands separator of the user's locale
    };

    StepSpinBox(const QString& upDownName, const QString& editName, const Range& range,
                QWidget* parent = nullptr);

    QLineEdit* Edit() const { return lineEdit(); }

    // Hides or shows the arrows alone; the field stays. Hidden arrows also ignore the arrow keys
    // and the wheel, as a field without a spinner would.
    void SetSpinnerVisible(bool visible);
    bool IsSpinnerVisible() const { return spinnerVisible_; }

    void stepBy(int steps) override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

  signals:
    // A click on an arrow, an arrow key, Page Up/Down or the wheel; typed text never emits it.
    void Stepped();
    // The focus moved to another control of the window. A menu, a dropped-down list or another
    // window taking the focus for a while does not count: the user has not left the field.
    void FocusLeft();

  protected:
    void focusOutEvent(QFocusEvent* event) override;
    // Drawn with the shared palette equal to the field's own: see SharedPalette.
    void initStyleOption(QStyleOptionSpinBox* option) const override;

  private:
    bool spinnerVisible_ = true;
    // The size with arrows, kept while they are hidden so that hiding them moves nothing.
    QSize sizeWithArrows_;
    QSize minimumSizeWithArrows_;
};

// An arrow click and the focus leaving the field both end an edit of the spinner's value: both
// run `signal` of `receiver`.
template <typename Receiver, typename Signal>
void ConnectEditEnds(StepSpinBox* spinner, Receiver* receiver, Signal signal) {
    QObject::connect(spinner, &StepSpinBox::Stepped, receiver, signal);
    QObject::connect(spinner, &StepSpinBox::FocusLeft, receiver, signal);
}

} // namespace trivox::ui
