#include "platform/PortReconnect.h"

namespace trivox::platform {

using namespace trivox::protocol;

void PortReconnect::Remember(const DeviceIdentity& device) {
    device_ = device;
    reconnecting_ = false;
    lastProblem_.clear();
}

void PortReconnect::Forget() {
    device_.reset();
    reconnecting_ = false;
    lastProblem_.clear();
}

void PortReconnect::PortLost() {
    if (!device_) {
        return;
    }
    reconnecting_ = true;
    // An adapter pulled out and plugged back at once is not retried before it has settled.
    ticksToNextTry_ = kTicksBetweenTries;
}

SerialPort* PortReconnect::Tick(PortProvider& ports) {
    if (!reconnecting_ || --ticksToNextTry_ > 0) {
        return nullptr;
    }
    ticksToNextTry_ = kTicksBetweenTries;
    const QString path = FindDeviceAgain(*device_);
    if (path.isEmpty()) {
        return nullptr;
    }
    SerialPort* port = ports.DevicePort(path);
    const PortOpenResult opened = port->Open();
    if (!opened.ok) {
        // Typically the device file is there before the system has given it its group.
        lastProblem_ = QString::fromStdString(opened.reason);
        return nullptr;
    }
    reconnecting_ = false;
    lastProblem_.clear();
    return port;
}

} // namespace trivox::platform
