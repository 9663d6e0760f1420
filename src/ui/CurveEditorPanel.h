#pragma once
// The advance curve as the user edits it: fifteen points of engine speed and advance, the
// number of points in use, the base advance, "All" and the buttons that move the advance by one
// degree. It shows and gathers its bytes of the set, applies the interlocks that concern them
// and tells the window of each edit.

#include <QGroupBox>
#include <array>

#include "params/Colour.h"
#include "params/DeviceImage.h"
#include "params/ParameterFields.h"
#include "ui/DifferenceMarks.h"

class QCheckBox;
class QPushButton;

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
    // Fields whose bytes differ from another set stand out too, below the engine's mark.
    void MarkDifferences(const DifferingBytes& differing);
    // Puts a point's speed and advance into its fields, within their ranges, as typing would;
    // the window gathers them.
    void SetPoint(std::size_t point, int rpm, int advance);
    // "All": the advance buttons act on every point, not only on the one the engine runs at.
    bool AllPointsTicked() const;
    void SetAllPointsTicked(bool ticked);

    // Index = curve point − 1.
    const std::array<StepSpinBox*, params::field::kCurvePoints>& RpmUpDowns() const { return rpm_; }
    const std::array<StepSpinBox*, params::field::kCurvePoints>& AdvanceUpDowns() const {
        return advance_;
    }

  signals:
    // A spinner's arrow or the focus leaving a field: the controls are to be gathered.
    void Edited();
    // "-" (-1) or "+" (+1).
    void AdvanceStepAsked(int step);

  private:
    // The engine's mark, or else the difference colour, on each point's two fields.
    void ColourCurveFields();
    QLayout* BuildTools();

    std::array<StepSpinBox*, params::field::kCurvePoints> rpm_{};
    std::array<StepSpinBox*, params::field::kCurvePoints> advance_{};
    StepSpinBox* pointCount_ = nullptr;
    StepSpinBox* baseAdvance_ = nullptr;
    QCheckBox* all_ = nullptr;
    QPushButton* advanceMinus_ = nullptr;
    QPushButton* advancePlus_ = nullptr;
    DifferingBytes differing_{};
    std::array<params::Colour, params::field::kCurvePoints> engineMark_{};
    bool markShown_ = false;
};

} // namespace trivox::ui
