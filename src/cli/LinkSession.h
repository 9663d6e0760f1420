#pragma once
// The link as the tool runs it, driven by a 55 ms timer from a terminal: the same controller,
// monitor and port, with a host that has no controls.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "cli/CliPort.h"
#include "lang/Messages.h"
#include "link/LinkController.h"
#include "link/LinkHost.h"
#include "link/LinkState.h"
#include "monitor/Monitor.h"
#include "params/DeviceImage.h"
#include "params/Session.h"
#include "platform/PortReconnect.h"
#include "protocol/LinkTiming.h"

namespace trivox::cli {

class TerminalHost : public link::LinkHost {
  public:
    void GatherControls() override {}
    void ShowParameterSet() override {}
    void ForgetFileName() override {}
    // The command reports the mismatch when the transfer has ended.
    void ShowVersionMismatch(const std::string& text) override { versionMismatch = text; }

    std::string versionMismatch;
};

class LinkSession {
  public:
    LinkSession(CliPort port, std::uint8_t languageIndex);

    params::DeviceImage& Image() { return image_; }
    params::Session& CurrentSession() { return session_; }
    const lang::MessageTable& Messages() const { return messages_; }
    link::LinkController& Controller() { return controller_; }
    const monitor::Monitor& LiveMonitor() const { return monitor_; }
    const TerminalHost& Host() const { return host_; }
    const std::string& Device() const { return port_.device; }

    // Runs ticks every 55 ms until onTick returns an exit status (>= 0). A port that is lost
    // on the way is reported once on standard error.
    int RunTicks(const std::function<int()>& onTick);
    // Set once the port has been reported lost and is not looked for: nothing will be heard from
    // the unit again.
    bool PortLost() const { return portLost_; }

    // From now on a lost port is looked for again instead of ending the run, and each change of
    // the link's state after a loss is told on standard error.
    void ReconnectLostPort();
    bool Reconnecting() const { return reconnect_.Reconnecting(); }

  private:
    void TellLinkState();

    CliPort port_;
    params::DeviceImage image_;
    params::Session session_;
    lang::MessageTable messages_;
    monitor::Monitor monitor_;
    TerminalHost host_;
    link::LinkController controller_;
    bool portLost_ = false;
    platform::PortReconnect reconnect_;
    std::optional<link::LinkState> toldState_; // the state told last, once a loss was told
};

} // namespace trivox::cli
