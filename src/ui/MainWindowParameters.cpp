// The parameter set onto the panels and back, and the interlocks handed to each panel. The
// conversions and the rules themselves are the core's.

#include <QGroupBox>
#include <QScopedValueRollback>
#include <QStatusBar>

#include "link/LinkController.h"
#include "params/Interlocks.h"
#include "ui/CurveChart.h"
#include "ui/CurveEditorPanel.h"
#include "ui/MainWindow.h"
#include "ui/SettingsPanel.h"
#include "ui/StatusPanel.h"
#include "ui/WidgetStyle.h"

namespace trivox::ui {

using namespace trivox::params;

void TFormHlav::GatherControls() {
    GatherInto(image_);
}

void TFormHlav::GatherInto(DeviceImage& image) {
    settings_->Gather(image);
    curveEditor_->Gather(image);
}

void TFormHlav::ShowParameterSet() {
    const QScopedValueRollback showing(settingControls_, true);
    settings_->Show(image_);
    curveEditor_->Show(image_);
    chart_->Show(image_);
    MarkDifferences({}); // the set on screen is another now
    ApplyInterlocks();
}

void TFormHlav::ApplyInterlocks() {
    // Disabling or hiding the field that has the focus moves the focus on: not the user's edit.
    const QScopedValueRollback applying(settingControls_, true);
    const InterlockState s = ComputeInterlocks(
        image_,
        {.Printing = printing_, .ProgramAfterChangeTicked = settings_->ProgramAfterChangeTicked()});
    SetBackground(centralWidget(), s.WindowWhite ? Colour::Window : Colour::ButtonFace);
    curveEditor_->ApplyInterlocks(s);
    chart_->ApplyInterlocks(s);
    settings_->ApplyInterlocks(s);
    monitorPanel_->ApplyInterlocks(s);
    status_->ApplyInterlocks(s);
    for (QWidget* widget : std::initializer_list<QWidget*>{statusBar1_, toolBar_}) {
        widget->setVisible(s.ToolControlsVisible);
    }
    status_->ShowIdentification(controller_->Identification());
}

const std::array<StepSpinBox*, field::kCurvePoints>& TFormHlav::RpmUpDowns() const {
    return curveEditor_->RpmUpDowns();
}

const std::array<StepSpinBox*, field::kCurvePoints>& TFormHlav::AdvanceUpDowns() const {
    return curveEditor_->AdvanceUpDowns();
}

} // namespace trivox::ui
