/*
 * Serves numbered ports through one QtSerialPort that is pointed at each requested device in turn.
 * It forwards that port's PortLost signal.
 */
#include "ui/SystemPorts.h"

namespace trivox {

SystemPorts::SystemPorts(QObject* parent) : QObject(parent) {
    connect(&serial_, &QtSerialPort::PortLost, this, &SystemPorts::PortLost);
}

SerialPort* SystemPorts::NumberedPort(std::uint8_t number) {
    // Out of range gives nullptr; in range repoints the single shared port, so any pointer handed
    // out earlier now addresses the new device.
    if (number < PortMap::kFirstPort || number > PortMap::kLastPort) {
        return nullptr;
    }
    serial_.SetDevice(map_.DevicePath(number));
    return &serial_;
}

QString SystemPorts::DescribePort(std::uint8_t number) const {
    return map_.DescribePort(number);
}

} // namespace trivox
