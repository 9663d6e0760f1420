// Editing the set: every edit of a control ends in gathering, normalising, showing and recording a
// snapshot, which may program the unit at once; New, undo and redo, and the advance commands.
// Showing the set never runs these steps: the panels report the user's actions only.

#include <QAction>
#include <QKeyEvent>
#include <QMessageBox>

#include "link/LinkController.h"
#include "monitor/Monitor.h"
#include "params/AdvanceStep.h"
#include "params/ParameterSet.h"
#include "ui/CurveChart.h"
#include "ui/CurveEditorPanel.h"
#include "ui/MainWindow.h"
#include "ui/SettingsPanel.h"
#include "ui/StatusPanel.h"

namespace trivox::ui {

using namespace trivox::params;
using namespace trivox::lang;

void TFormHlav::ConnectEditing() {
    connect(curveEditor_, &CurveEditorPanel::Edited, this, &TFormHlav::OnControlsEdited);
    connect(curveEditor_, &CurveEditorPanel::AdvanceStepAsked, this, &TFormHlav::MoveAdvance);
    // A point moved on the chart is typed into its fields and applied like any edit there.
    connect(chart_, &CurveChart::PointMoved, this, [this](std::size_t point, int rpm, int advance) {
        curveEditor_->SetPoint(point, rpm, advance);
        OnControlsEdited();
    });
    connect(settings_.get(), &SettingsPanel::Edited, this, &TFormHlav::OnControlsEdited);
    connect(settings_.get(), &SettingsPanel::CheckBoxReleased, this,
            &TFormHlav::OnCheckBoxReleased);
    connect(settings_.get(), &SettingsPanel::ChoiceMade, this, &TFormHlav::OnChoiceMade);
}

void TFormHlav::AfterChange() {
    NormaliseParameterSet(image_, session_);
    ShowParameterSet();
    RecordSnapshot();
}

void TFormHlav::RecordSnapshot() {
    const bool changed = history_.RecordSnapshot(image_);
    if (changed) {
        UpdateHistoryButtons();
        MarkDifferences({}); // marked against a set that is not on screen any more
    }
    ProgramAfterChange(changed);
}

void TFormHlav::ProgramAfterChange(bool changed) {
    if (programAfterChangeRule_.Decide(settings_->ProgramAfterChangeTicked(), changed)) {
        controller_->StartProgramNow();
        ShowLinkStatus();
    }
}

void TFormHlav::OnControlsEdited() {
    // The Enter that moved the focus gathers once, after the move; a focus moved by showing the
    // set or by the interlocks is not the user's.
    if (enterMovesFocus_ || settingControls_) {
        return;
    }
    GatherControls();
    AfterChange();
}

void TFormHlav::keyPressEvent(QKeyEvent* event) {
    // The fields, lists, boxes and buttons leave Enter to the window.
    if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter) {
        QMainWindow::keyPressEvent(event);
        return;
    }
    event->accept();
    enterMovesFocus_ = true;
    focusNextChild();
    enterMovesFocus_ = false;
    GatherControls();
    AfterChange();
}

void TFormHlav::OnCheckBoxReleased() {
    GatherControls();
    ApplyInterlocks();
    AfterChange();
}

void TFormHlav::OnChoiceMade(std::size_t imageByte, int item) {
    // A choice group sets its one byte; the other controls wait for the next gathering.
    image_[imageByte] = static_cast<std::uint8_t>(item);
    RecordSnapshot();
    ApplyInterlocks();
}

void TFormHlav::MenuNewClick() {
    const QMessageBox::StandardButton answer = QMessageBox::question(
        this, windowTitle(), Message(MsgDefaultQuestion),
        QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Yes);
    if (answer != QMessageBox::Yes) {
        return;
    }
    LoadDefaults(image_);
    AfterChange();
    status_->HideMessageAndGauge();
    status_->ShowFileName(QString());
}

void TFormHlav::BitBtnAdvMinusClick() {
    MoveAdvance(-1);
}

void TFormHlav::BitBtnAdvPlusClick() {
    MoveAdvance(+1);
}

void TFormHlav::MoveAdvance(int step) {
    GatherControls();
    NormaliseParameterSet(image_, session_);
    const AdvanceTarget target{.allPoints = curveEditor_->AllPointsTicked(),
                               .noPointMarked = monitor_->NoPointMarked(),
                               .markedPoint = monitor_->MarkedPoint()};
    StepAdvance(image_, session_, target, step);
    AfterChange();
}

void TFormHlav::SpeedButtonZpetClick() {
    UndoRedo(history_.Undo());
}

void TFormHlav::SpeedButtonZnovuClick() {
    UndoRedo(history_.Redo());
}

void TFormHlav::UndoRedo(const DeviceImage* snapshot) {
    if (snapshot == nullptr) {
        return;
    }
    // Every snapshot was normalised when it was recorded; the identification texts stay those of
    // the last page the unit sent.
    RestoreSnapshot(image_, *snapshot);
    ShowParameterSet();
    UpdateHistoryButtons();
    if (settings_->ProgramAfterChangeTicked()) {
        controller_->StartProgramNow();
        ShowLinkStatus();
    }
}

void TFormHlav::UpdateHistoryButtons() {
    const bool canUndo = history_.CanUndo();
    const bool canRedo = history_.CanRedo();
    menuZpet_->setEnabled(canUndo);
    speedButtonZpet_->setEnabled(canUndo);
    menuZnovu_->setEnabled(canRedo);
    speedButtonZnovu_->setEnabled(canRedo);
}

} // namespace trivox::ui
