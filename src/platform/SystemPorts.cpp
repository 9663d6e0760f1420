/*
 * Hands out one shared QtSerialPort for every numbered or path request, re-pointing it with
 * SetDevice each time. A pointer a caller got earlier therefore addresses the newest device.
 * Device paths come from PortMap at each Refresh. Descriptions are looked up only when first asked
 * for and cached in facts_, which Refresh empties.
 */
#include "platform/SystemPorts.h"

namespace trivox::platform {

using namespace trivox::protocol;
using namespace trivox::lang;
using namespace trivox::platform;

SystemPorts::SystemPorts(const MessageTable* messages, const QString& deviceDirectory,
                         QObject* parent)
    : QObject(parent), map_(deviceDirectory) {
    serial_.SetMessages(messages);
    // The serial port's loss signal is passed on unchanged to users of SystemPorts.
    connect(&serial_, &QtSerialPort::PortLost, this, &SystemPorts::PortLost);
    Refresh();
}

void SystemPorts::Refresh() {
    devices_ = map_.DevicePaths();
    facts_.clear(); // looked up when a description is first asked for: the menu, not start-up
}

void SystemPorts::SetDevice(int number, const QString& device) {
    map_.SetOverride(number, device);
    Refresh();
}

SerialPort* SystemPorts::NumberedPort(std::uint8_t number) {
    if (number < PortMap::kFirstPort || number > PortMap::kLastPort) {
        return nullptr;
    }
    serial_.SetDevice(DevicePath(number));
    return &serial_;
}

SerialPort* SystemPorts::DevicePort(const QString& device) {
    serial_.SetDevice(device);
    return &serial_;
}

QString SystemPorts::DevicePath(std::uint8_t number) const {
    // Numbers are stored from index 0, so kFirstPort maps to devices_[0]. QStringList::value gives
    // an empty string for an index past the end, and an empty device opens nothing.
    return devices_.value(number - PortMap::kFirstPort);
}

QString SystemPorts::DescribePort(std::uint8_t number, const QString& missingText) const {
    if (number < PortMap::kFirstPort || number > PortMap::kLastPort) {
        return {};
    }
    // A size mismatch means the cache was emptied by Refresh. facts_ is mutable so this const
    // method can fill it.
    if (facts_.size() != devices_.size()) {
        facts_ = LookUpDevices(devices_);
    }
    const int index = number - PortMap::kFirstPort;
    return DescribeDevice(devices_.at(index), facts_.at(index), missingText);
}

} // namespace trivox::platform
