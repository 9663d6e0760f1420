#pragma once
// The tool's link as the window runs it, minus the widgets: the real serial port, the link
// controller and the monitor, ticked every 55 ms by a QTimer through the event loop.

#include <QString>

#include <cstdint>
#include <string>

#include "lang/Messages.h"
#include "link/LinkController.h"
#include "link/LinkHost.h"
#include "monitor/Monitor.h"
#include "params/DeviceImage.h"
#include "params/Session.h"
#include "platform/QtSerialPort.h"

namespace trivox::test {

class QuietHost : public LinkHost {
  public:
    void GatherControls() override {}
    void ShowParameterSet() override {}
    void ShowVersionMismatch(const std::string&) override { ++boxes; }
    int boxes = 0;
};

struct TransferRun {
    TransferOutcome outcome = TransferOutcome::None;
    std::string message;        // the status message when the transfer ended
    std::uint64_t ticks = 0;    // from the start operation to the tick that decided it
    std::uint64_t requests = 0; // page requests sent meanwhile
    double milliseconds = 0;    // wall time from the start operation to that tick
};

class LinkRig {
  public:
    explicit LinkRig(const QString& device);

    PortOpenResult opened;
    QtSerialPort port;
    DeviceImage image{};
    Session session{};
    MessageTable messages;
    QuietHost host;
    Monitor monitor{image, messages};
    LinkController controller{port, image, session, messages, monitor, host};

    // Calls start on the controller, then ticks until the transfer has ended (or maxTicks).
    TransferRun Run(void (LinkController::*start)(), int maxTicks = 200);
};

} // namespace trivox::test
