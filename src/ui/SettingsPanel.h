#pragma once
// The unit's settings beside the curve: keying, ignitions per revolution, polarity, the input
// functions, the limiters, retard, clutch master, tachometer output, shift light and the check
// boxes. It shows and gathers its bytes of the set (the keying rule included) and applies the
// interlocks that concern them, and tells the window of each edit. Its controls stand in two
// places of the window.

#include <QObject>
#include <cstddef>

#include "params/DeviceImage.h"
#include "ui/DifferenceMarks.h"

class QComboBox;
class QLabel;
class QWidget;

namespace trivox::params {
struct InterlockState;
}

namespace trivox::ui {

class RadioGroup;
class ReleaseCheckBox;
class StepSpinBox;

class SettingsPanel : public QObject {
    Q_OBJECT

  public:
    // The widgets are children of parent until the window's layout places them.
    explicit SettingsPanel(QWidget* parent);

    // Polarity, the two input functions and the tachometer output, one above the other.
    QWidget* SignalsArea() const { return signalsArea_; }
    // Keying, limiters, retard, clutch master, the check boxes, then the shift light.
    QWidget* LimitsArea() const { return limitsArea_; }

    void Show(const params::DeviceImage& image);
    // The keying rule decides whether the polarity and the ignitions come from their controls;
    // the values it fixes are shown at once.
    void Gather(params::DeviceImage& image);
    void ApplyInterlocks(const params::InterlockState& state);
    // Not part of the set, but an input of the interlocks.
    bool ProgramAfterChangeTicked() const;
    // Controls whose bytes differ from another set stand out.
    void MarkDifferences(const DifferingBytes& differing);
    // After the language has filled the lists: the dropped-down list as wide as its longest item.
    void FitListsToItems();

  signals:
    // A spinner's arrow, or the focus leaving a field, or another item of a list: the controls
    // are to be gathered. The clutch and shift-light fields have no such step of their own.
    void Edited();
    // The mouse released on one of the three check boxes of the set.
    void CheckBoxReleased();
    // The user chose another item of a choice group: that one byte takes the item's index.
    void ChoiceMade(std::size_t imageByte, int item);

  private:
    void ConnectEditSignals();

    void BuildSignalsArea(QWidget* parent);
    void BuildLimitsArea(QWidget* parent);

    QWidget* signalsArea_ = nullptr;
    QWidget* limitsArea_ = nullptr;
    QComboBox* bike_ = nullptr;
    QComboBox* ignitions_ = nullptr;
    RadioGroup* polarity_ = nullptr;
    RadioGroup* input1_ = nullptr;
    RadioGroup* input2_ = nullptr;
    StepSpinBox* startLimiter_ = nullptr;
    QLabel* startLimiterLabel_ = nullptr;
    StepSpinBox* limiter_ = nullptr;
    StepSpinBox* retard_ = nullptr;
    QLabel* retardLabel_ = nullptr;
    StepSpinBox* clutchTime_ = nullptr;
    QLabel* clutchTimeLabel_ = nullptr;
    StepSpinBox* clutchPause_ = nullptr;
    QLabel* clutchPauseLabel_ = nullptr;
    StepSpinBox* tachometerPulses_ = nullptr;
    StepSpinBox* tachometerCorrection_ = nullptr;
    StepSpinBox* shiftLight_ = nullptr;
    ReleaseCheckBox* noReading_ = nullptr;
    ReleaseCheckBox* programAfterChange_ = nullptr;
    ReleaseCheckBox* reverseShiftLight_ = nullptr;
};

} // namespace trivox::ui
