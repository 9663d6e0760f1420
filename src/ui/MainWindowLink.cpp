// The link commands, the port, and the tick that copies the controller's and the monitor's
// output onto the widgets.

#include <QAction>
#include <QLabel>
#include <QMessageBox>
#include <QProgressBar>

#include "link/LinkController.h"
#include "monitor/Monitor.h"
#include "ui/MainWindow.h"
#include "ui/PortProvider.h"
#include "ui/StepSpinBox.h"
#include "ui/WidgetStyle.h"

namespace trivox {

void TFormHlav::Tick() {
    controller_->Timer1Timer();
    ShowMonitorReadouts();
    ShowLinkStatus();
    ShowCurveMark();
}

void TFormHlav::MenuReadClick() {
    controller_->StartRead();
    ShowLinkStatus();
}

void TFormHlav::MenuVerifyClick() {
    controller_->StartVerify();
    ShowLinkStatus();
}

void TFormHlav::MenuProgramClick() {
    controller_->StartProgram();
    ShowLinkStatus();
}

void TFormHlav::ShowVersionMismatch(const std::string& text) {
    QMessageBox::warning(this, windowTitle(), QString::fromStdString(text));
}

void TFormHlav::MenuCom1Click(int number) {
    session_.ComPort = static_cast<std::uint8_t>(number);
    simulated_ = false;
    ClosePort();
    OpenPort();
}

void TFormHlav::MenuSimulatedClick() {
    simulated_ = true;
    ClosePort();
    OpenPort();
}

void TFormHlav::OpenPort() {
    SerialPort* target =
        simulated_ ? &ports_->SimulatedUnit() : ports_->NumberedPort(session_.ComPort);
    port_.Select(target);
    openedDevice_ = simulated_ ? QString() : ports_->DevicePath(session_.ComPort);
    const PortOpenResult result = target != nullptr ? port_.Open() : PortOpenResult{};
    // A chosen item that did not open loses the check mark its click gave it, before the box.
    ShowPortCheckMarks();
    if (target == nullptr || result.ok) {
        return; // port number 0: nothing to open, nothing to report
    }
    QMessageBox box(QMessageBox::Warning, windowTitle(), Message(MsgComOpenError), QMessageBox::Ok,
                    this);
    QString details = QString::fromStdString(result.device);
    if (details.isEmpty()) {
        details = Message(MsgComNoDevice).arg(session_.ComPort);
    }
    if (!result.reason.empty()) {
        details += "\n" + QString::fromStdString(result.reason);
    }
    box.setInformativeText(details);
    box.exec();
}

void TFormHlav::ClosePort() {
    port_.Close();
    controller_->ForgetUnit(); // the next port may lead to another unit
}

void TFormHlav::ShowPortCheckMarks() {
    // The check mark stands beside the port that is open, or nowhere: after the menu looked the
    // devices up again, at the number that means the open device now.
    const bool open = port_.IsOpen();
    for (int number = 1; number <= kPortCount; ++number) {
        const QString device = ports_->DevicePath(static_cast<std::uint8_t>(number));
        menuCom_.at(number - 1)->setChecked(open && !simulated_ && device == openedDevice_);
    }
    menuSimulated_->setChecked(open && simulated_);
}

void TFormHlav::ShowPortCaptions() {
    const QString missing = Message(MsgComDeviceMissing);
    for (int number = 1; number <= kPortCount; ++number) {
        // "Com &1" … "Com &9", "Com 1&0": the last digit is the mnemonic.
        QString caption = QString("Com %1").arg(number);
        caption.insert(caption.size() - 1, '&');
        const QString device = ports_->DescribePort(static_cast<std::uint8_t>(number), missing);
        if (!device.isEmpty()) {
            caption += '\t' + device;
        }
        menuCom_.at(number - 1)->setText(caption);
    }
}

void TFormHlav::OnPortLost(const QString& device, const QString& reason) {
    ShowPortCheckMarks();
    QMessageBox box(QMessageBox::Warning, windowTitle(), Message(MsgPortLost), QMessageBox::Ok,
                    this);
    box.setInformativeText(device + "\n" + reason);
    box.exec();
}

void TFormHlav::ShowLinkStatus() {
    const LinkStatus& status = controller_->Status();
    labelHlaseni_->setText(QString::fromStdString(status.MessageText));
    SetBackground(labelHlaseni_, status.MessageColour);
    labelHlaseni_->setVisible(status.MessageVisible);
    gaugeProgram_->setValue(status.GaugeValue);
    gaugeProgram_->setVisible(status.GaugeVisible);
    labelSpojeni_->setVisible(status.ConnectionIndicatorVisible);
    if (status.VersionLabelForcedHidden) {
        labelVersion_->hide();
    }
}

void TFormHlav::ShowMonitorReadouts() {
    // While the connection indicator shows, the readouts keep the texts of the last frame but lose
    // their colours and are drawn grey: a green "is running" must not stand beside "No
    // connection".
    const bool stale = controller_->Status().ConnectionIndicatorVisible;
    // Only a new frame rewrites the texts: the placeholders a language switch puts up while the
    // unit is silent must stand until the unit answers again.
    const bool newFrame = monitor_->FramesAccepted() != monitorFramesShown_;
    if (!newFrame && stale == readoutsGreyed_) {
        return;
    }
    monitorFramesShown_ = monitor_->FramesAccepted();
    readoutsGreyed_ = stale;
    for (const LabelView& view : monitor_->Labels()) {
        auto* label = qobject_cast<QLabel*>(Control(view.objectName));
        if (label == nullptr) {
            continue;
        }
        if (newFrame) {
            label->setText(QString::fromStdString(view.caption));
            if (view.visible) {
                label->setVisible(*view.visible);
            }
        }
        SetBackground(label, stale ? Colour::ButtonFace : view.colour);
        SetTextGreyed(label, stale);
    }
    if (newFrame) {
        gaugeRpm_->setValue(monitor_->RpmGauge());
    }
    SetBarColour(gaugeRpm_, stale ? GreyedColour() : ToQColor(kRpmBarColour));
}

void TFormHlav::ShowCurveMark() {
    const auto colours = monitor_->CurveColours();
    for (std::size_t k = 0; k < field::kCurvePoints; ++k) {
        SetFieldColour(rpmUpDowns_.at(k), colours.at(k));
        SetFieldColour(advanceUpDowns_.at(k), colours.at(k));
    }
}

} // namespace trivox
