// The link commands, the port, and the tick that hands the controller's and the monitor's
// output to the panels.

#include <QMessageBox>

#include "link/LinkController.h"
#include "monitor/Monitor.h"
#include "monitor/OperatingPoint.h"
#include "platform/PortProvider.h"
#include "ui/CurveChart.h"
#include "ui/CurveEditorPanel.h"
#include "ui/MainWindow.h"
#include "ui/PortMenu.h"
#include "ui/StatusPanel.h"

namespace trivox::ui {

using namespace trivox::platform;
using namespace trivox::protocol;
using namespace trivox::lang;
using namespace trivox::link;

void TFormHlav::Tick() {
    TryReconnect();
    controller_->Timer1Timer();
    // While the connection indicator shows, the readouts keep the texts of the last frame but
    // lose their colours and are drawn grey.
    monitorPanel_->ShowReadouts(*monitor_, controller_->Status().ConnectionIndicatorVisible);
    ShowLinkStatus();
    RecordRideLog();
    curveEditor_->ShowMark(monitor_->CurveColours());
    // A silent unit's last frame is no longer where the engine runs.
    const bool silent = controller_->Status().ConnectionIndicatorVisible;
    chart_->ShowLive({monitor_->MarkedPoint(), monitor_->NoPointMarked()},
                     silent ? std::nullopt : monitor::OperatingPoint(*monitor_),
                     monitor_->FramesAccepted());
    ShowPortStatus();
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
    ClosePort();
    PortChoice choice;
    choice.kind = PortKind::Number;
    choice.number = number;
    OpenPort(ChoosePort(*ports_, choice));
}

void TFormHlav::MenuSimulatedClick() {
    ClosePort();
    // The same unit as before, with the faults the command line gave it, and what was programmed
    // into it.
    OpenPort(VirtualUnitPort(*ports_));
}

void TFormHlav::OpenPort(const ChosenPort& chosen) {
    simulated_ = chosen.simulated;
    SerialPort* target = chosen.port;
    port_.Select(target);
    openedDevice_ = simulated_ ? QString() : chosen.device;
    const PortOpenResult result = target != nullptr ? port_.Open() : PortOpenResult{};
    if (result.ok && !simulated_) {
        reconnect_.Remember(IdentifyDevice(chosen.device, stableNameDirectory_));
    }
    // A chosen item that did not open loses the check mark its click gave it, before the box.
    portMenu_->ShowCheckMarks();
    ShowPortStatus();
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
    unitHolds_.reset();        // what the next port leads to is not known
    controller_->ForgetUnit(); // the next port may lead to another unit
    reconnect_.Forget();       // the user's next choice is what a loss looks for
    lossShown_ = false;
}

void TFormHlav::OnPortLost(const QString& device, const QString& reason) {
    if (port_.IsOpen()) {
        return; // the loss was of a port chosen before the one open now
    }
    controller_->ForgetUnit(); // what comes back may be another unit on the same cable
    unitHolds_.reset();
    reconnect_.PortLost();
    portMenu_->ShowCheckMarks();
    ShowPortStatus();
    if (lossShown_) {
        return; // a port lost again before the unit answered: the status line says it
    }
    lossShown_ = true;
    const LinkCounters& counters = controller_->Counters();
    answersAtLoss_ = counters.PageRepliesAccepted + counters.MonitorFramesAccepted;
    QMessageBox box(QMessageBox::Warning, windowTitle(), Message(MsgPortLost), QMessageBox::Ok,
                    this);
    box.setInformativeText(device + "\n" + reason);
    box.exec();
}

void TFormHlav::ShowLinkStatus() {
    const LinkStatus& status = controller_->Status();
    status_->ShowLinkStatus(status);
    if (status.VersionLabelForcedHidden) {
        monitorPanel_->HideVersionWarning();
    }
    OfferVerifyDifferences();
    KeepBackups();
}

} // namespace trivox::ui
