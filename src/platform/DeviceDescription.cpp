/*
 * Tells what the system's serial port list knows of given device paths and builds the text shown
 * for one in the Com menu. LookUpDevices takes one snapshot of the available ports and matches
 * each path, with links resolved, by system location; DescribeDevice puts the non-blank facts
 * after the path.
 */
#include "platform/DeviceDescription.h"

#include <QFileInfo>
#include <QSerialPortInfo>

namespace trivox::platform {

QList<DeviceFacts> LookUpDevices(const QStringList& devicePaths) {
    // One listing serves all paths, so every entry comes from the same view of the system.
    const QList<QSerialPortInfo> known = QSerialPortInfo::availablePorts();
    QList<DeviceFacts> facts;
    for (const QString& path : devicePaths) {
        DeviceFacts device;
        const QFileInfo file(path);
        device.present = !path.isEmpty() && file.exists();
        // Resolving links lets a by-id name match the entry of the device it points to.
        const QString location = device.present ? file.canonicalFilePath() : QString();
        for (const QSerialPortInfo& info : known) {
            // An empty location, for a missing or empty path, matches no port.
            if (!location.isEmpty() && info.systemLocation() == location) {
                device.description = info.description();
                device.manufacturer = info.manufacturer();
                device.serialNumber = info.serialNumber();
                break;
            }
        }
        facts << device;
    }
    return facts;
}

QString DescribeDevice(const QString& devicePath, const DeviceFacts& facts,
                       const QString& missingText) {
    if (devicePath.isEmpty()) {
        return {};
    }
    if (!facts.present) {
        return devicePath + ' ' + missingText;
    }
    QStringList known;
    // Blank parts are dropped: description "FT232R", manufacturer " ", serial "A5" gives
    // "/dev/ttyUSB0  FT232R, A5".
    for (const QString& part : {facts.description, facts.manufacturer, facts.serialNumber}) {
        if (!part.trimmed().isEmpty()) {
            known << part.trimmed();
        }
    }
    return known.isEmpty() ? devicePath : devicePath + "  " + known.join(QStringLiteral(", "));
}

} // namespace trivox::platform
