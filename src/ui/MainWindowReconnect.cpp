// A lost port: looked for again from the tick until it is back or the user chooses another, and
// the port with the link's state in the permanent part of the status bar.

#include <QStatusBar>

#include "link/LinkController.h"
#include "platform/PortProvider.h"
#include "ui/MainWindow.h"
#include "ui/PortMenu.h"
#include "ui/PortStatusLine.h"

namespace trivox::ui {

using namespace trivox::lang;
using namespace trivox::link;
using namespace trivox::platform;
using namespace trivox::protocol;

namespace {

constexpr int kReturnNoteMs = 10000;

} // namespace

void TFormHlav::TryReconnect() {
    SerialPort* back = reconnect_.Tick(*ports_);
    if (back == nullptr) {
        return;
    }
    port_.Select(back);
    portMenu_->ShowCheckMarks();
    // A return needs no box: the note and the status line say it, and the next hint replaces it.
    statusBar1_->showMessage(Message(MsgPortBack).arg(openedDevice_), kReturnNoteMs);
}

void TFormHlav::ShowPortStatus() {
    const LinkState state = DecideLinkState({simulated_, port_.IsOpen(), reconnect_.Reconnecting(),
                                             controller_->Status().ConnectionIndicatorVisible});
    // The unit answered since the loss: the next loss is news. A port that merely opened again
    // does not count (a pseudo-terminal's number, say, may lead to something else for a while).
    const LinkCounters& counters = controller_->Counters();
    if (state == LinkState::Connected &&
        counters.PageRepliesAccepted + counters.MonitorFramesAccepted != answersAtLoss_) {
        lossShown_ = false;
    }
    PortStatus status;
    status.state = state;
    if (!simulated_) {
        status.device = openedDevice_;
        // The number only while it means the device, as its check mark does.
        if (session_.ComPort != 0 && ports_->DevicePath(session_.ComPort) == openedDevice_) {
            status.number = session_.ComPort;
        }
        status.identity = reconnect_.Device();
        status.problem = reconnect_.LastProblem();
    }
    portStatus_->Show(status, messages_);
}

} // namespace trivox::ui
