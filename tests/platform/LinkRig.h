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

class QuietHost : public link::LinkHost {
  public:
    void GatherControls() override {}
    void ShowParameterSet() override {}
    void ForgetFileName() override {}
    void ShowVersionMismatch(const std::string&) override { ++boxes; }
    int boxes = 0;
};

struct TransferRun {
    link::TransferOutcome outcome = link::TransferOutcome::None;
    std::string message;        // the status message when the transfer ended
    std::uint64_t ticks = 0;    // from the start operation to the tick that decided it
    std::uint64_t requests = 0; // page requests sent meanwhile
    double milliseconds = 0;    // wall time from the start operation to that tick
};

class LinkRig {
  public:
    explicit LinkRig(const QString& device);

    protocol::PortOpenResult opened;
    platform::QtSerialPort port;
    params::DeviceImage image{};
    params::Session session{};
    lang::MessageTable messages;
    QuietHost host;
    monitor::Monitor monitor{image, messages};
    link::LinkController controller{port, image, session, messages, monitor, host};

    // Calls start on the controller, then ticks until the transfer has ended (or maxTicks).
    TransferRun Run(void (link::LinkController::*start)(), int maxTicks = 200);
};

} // namespace trivox::test
