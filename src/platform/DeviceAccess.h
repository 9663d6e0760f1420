#pragma once
// Why a device could not be opened, in words that say what to do about it.

#include <QString>

namespace trivox {

// For a device that refused access: either another program holds it, or the user lacks the
// permission, in which case the group owning the device is named (usually "dialout").
QString DeviceAccessHint(const QString& devicePath);

} // namespace trivox
