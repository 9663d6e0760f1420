#pragma once
// The device the user chose, as a reconnect must find it again. The kernel may give an adapter
// that comes back another ttyUSB number, and another adapter may take the old one; the system's
// stable name for the adapter (/dev/serial/by-id/...) follows the adapter itself.

#include <QString>

#include "platform/DeviceDescription.h"

namespace trivox::platform {

inline constexpr const char* kStableNameFolder = "/dev/serial/by-id";

struct DeviceIdentity {
    QString chosenPath; // as the user chose it: /dev/ttyUSB0, a by-id name, a pseudo-terminal
    QString stableName; // the link in the stable-name folder that led to it; empty when none did
    DeviceFacts facts;  // what the system knew of it when it was opened
};

// Looks the device up now, while it is there.
DeviceIdentity IdentifyDevice(const QString& chosenPath, const QString& stableNameFolder);

// Whether the device now behind a path is the adapter seen before: what the system names of
// both (description, maker, serial number) agrees. A device of which nothing was known before
// (a built-in port, a pseudo-terminal) cannot be told apart, and is taken as the same.
bool SameAdapter(const DeviceFacts& before, const DeviceFacts& now);

// Where the device can be opened now; empty while it is not back. By its stable name when it has
// one, and then only by that: the path it was chosen by may lead to another adapter now.
// Otherwise by the chosen path, unless the device there is another adapter.
QString FindDeviceAgain(const DeviceIdentity& identity);

} // namespace trivox::platform
