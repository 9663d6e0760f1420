#pragma once
// Brings a lost port back: about once a second it looks for the device the user chose and opens
// it once it is there again, until it is back or the user chooses another port. Driven by the
// link's 55 ms tick, so waiting costs no timer or thread of its own and one look a second at the
// file system.

#include <QString>
#include <optional>

#include "platform/DeviceIdentity.h"
#include "platform/PortProvider.h"
#include "protocol/LinkTiming.h"

namespace trivox::platform {

class PortReconnect {
  public:
    static constexpr int kTicksBetweenTries = 1000 / protocol::kTickMs; // 18 ticks, 990 ms

    // The port the user chose has opened: what a later loss looks for.
    void Remember(const DeviceIdentity& device);
    // The user chose another port, or none: nothing is looked for any more.
    void Forget();
    // The remembered port was lost: the tries begin. Nothing happens without one.
    void PortLost();

    bool Reconnecting() const { return reconnecting_; }
    // The remembered device; nullptr when there is none.
    const DeviceIdentity* Device() const { return device_ ? &*device_ : nullptr; }
    // Why the last try that found the device could not open it; empty when none failed.
    const QString& LastProblem() const { return lastProblem_; }

    // One tick. While reconnecting, every kTicksBetweenTries-th tick looks for the device and
    // opens it through ports; returns the opened port when it is back, else nullptr.
    protocol::SerialPort* Tick(PortProvider& ports);

  private:
    std::optional<DeviceIdentity> device_;
    bool reconnecting_ = false;
    int ticksToNextTry_ = 0;
    QString lastProblem_;
};

} // namespace trivox::platform
