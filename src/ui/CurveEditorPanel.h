#pragma once
// The advance curve as the user edits it: fifteen points of engine speed and advance, the
// number of points in use, the base advance and "All". It shows and gathers its bytes of the
// set and applies the interlocks that concern them.

#include <QGroupBox>
#include <array>

#include "params/Colour.h"
#include "params/DeviceImage.h"
#include "params/ParameterFields.h"

class QCheckBox;

namespace trivox::params {
struct InterlockState;
}

namespace trivox::ui {

class StepSpinBox;

class CurveEditorPanel : public QGroupBox {
    Q_OBJECT

  public:
    explicit CurveEditorPanel(QWidget* parent = nullptr);

    void Show(const params::DeviceImage& image);
    void Gather(params::DeviceImage& image) const;
    void ApplyInterlocks(const params::InterlockState& state);
    // The colours of the points' fields: the point nearest the engine speed stands out.
    void ShowMark(const std::array<params::Colour, params::field::kCurvePoints>& colours);

    // Index = curve point − 1.
    const std::array<StepSpinBox*, params::field::kCurvePoints>& RpmUpDowns() const { return rpm_; }
    const std::array<StepSpinBox*, params::field::kCurvePoints>& AdvanceUpDowns() const {
        return advance_;
    }

  private:
    std::array<StepSpinBox*, params::field::kCurvePoints> rpm_{};
    std::array<StepSpinBox*, params::field::kCurvePoints> advance_{};
    StepSpinBox* pointCount_ = nullptr;
    StepSpinBox* baseAdvance_ = nullptr;
    QCheckBox* all_ = nullptr;
};

} // namespace trivox::ui
