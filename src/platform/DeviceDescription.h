#pragma once
// What the system knows of a serial device, to name it beside its number in the Com menu.

#include <QList>
#include <QString>
#include <QStringList>

namespace trivox::platform {

struct DeviceFacts {
    bool present = false; // the device file exists
    QString description;  // e.g. "FT232R USB UART"; empty where the system knows none
    QString manufacturer;
    QString serialNumber;

    friend bool operator==(const DeviceFacts&, const DeviceFacts&) = default;
};

// The facts of each device, in the order given, from one look at the system's serial ports. A
// device reached through a link (/dev/serial/by-id/...) is known by what it points to.
QList<DeviceFacts> LookUpDevices(const QStringList& devicePaths);

// "/dev/ttyUSB0  FT232R USB UART, FTDI, A50285BI"; a device that does not exist has missingText
// after its path. Empty for an empty path.
QString DescribeDevice(const QString& devicePath, const DeviceFacts& facts,
                       const QString& missingText);

} // namespace trivox::platform
