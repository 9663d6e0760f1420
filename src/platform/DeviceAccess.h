#pragma once
// Why a device could not be opened, in words that say what to do about it.

#include <QString>
#include <cstdint>
#include <optional>

namespace trivox::platform {

// What the system tells about a device that refused to be opened.
struct DeviceAccessFacts {
    bool readWriteAllowed = false;   // the permissions let us in: another program holds it
    std::optional<unsigned> groupId; // the group owning the device, when it could be looked at
    QString groupName;               // that group's name; empty when the id has no name
    bool memberOfGroup = false;      // we belong to that group already (primary or not)
};

enum class DeviceAccessAdvice : std::uint8_t {
    CloseOtherProgram, // the device is in use
    JoinOwningGroup,   // joining the group that owns the device gives access
    UsualGroupOrRule,  // no group worth joining: the usual "dialout" group or a udev rule
};

// Joining is advised only for a named group other than root that we are not in already: root's
// group gives far more than one device, a group without a name cannot be joined, and a group we
// are in has no permission to give.
DeviceAccessAdvice AdviseDeviceAccess(const DeviceAccessFacts& facts);

// The facts of a device as the system has them now, for the running user.
DeviceAccessFacts LookUpDeviceAccess(const QString& devicePath);

// The hint for a device that refused access, in the language of the message table
// (languageIndex 0..3).
QString DeviceAccessHint(const QString& devicePath, const DeviceAccessFacts& facts,
                         std::uint8_t languageIndex);
QString DeviceAccessHint(const QString& devicePath, std::uint8_t languageIndex);

} // namespace trivox::platform
