/*
 * Records the device a user chose so that a later reconnect can find it again. IdentifyDevice
 * stores the chosen path, the facts seen now and the stable-name link that resolves to the same
 * device. FindDeviceAgain later trusts that link alone when one was found, and otherwise reopens
 * the chosen path only while SameAdapter finds the facts unchanged.
 */
#include "platform/DeviceIdentity.h"

#include <QDir>
#include <QFileInfo>

namespace trivox::platform {

namespace {

bool NothingKnown(const DeviceFacts& facts) {
    return facts.description.isEmpty() && facts.manufacturer.isEmpty() &&
           facts.serialNumber.isEmpty();
}

} // namespace

DeviceIdentity IdentifyDevice(const QString& chosenPath, const QString& stableNameFolder) {
    DeviceIdentity identity;
    identity.chosenPath = chosenPath;
    // One path in, so entry 0 holds its facts.
    identity.facts = LookUpDevices({chosenPath}).value(0);
    const QString device = QFileInfo(chosenPath).canonicalFilePath();
    // Empty when the path leads to nothing; no stable name is looked for then.
    if (device.isEmpty()) {
        return identity;
    }
    const QDir folder(stableNameFolder);
    // A name the user chose from that folder is its own stable name.
    if (QFileInfo(chosenPath).absoluteDir() == folder) {
        identity.stableName = chosenPath;
        return identity;
    }
    for (const QString& name :
         folder.entryList(QDir::System | QDir::Files | QDir::NoDotAndDotDot, QDir::Name)) {
        const QString link = folder.filePath(name);
        if (QFileInfo(link).canonicalFilePath() == device) {
            identity.stableName = link;
            break;
        }
    }
    return identity;
}

bool SameAdapter(const DeviceFacts& before, const DeviceFacts& now) {
    // Nothing recorded before means no fact can disagree.
    if (NothingKnown(before)) {
        return true;
    }
    return before.description == now.description && before.manufacturer == now.manufacturer &&
           before.serialNumber == now.serialNumber;
}

QString FindDeviceAgain(const DeviceIdentity& identity) {
    if (!identity.stableName.isEmpty()) {
        // exists() follows the link: a link left behind by the adapter leads nowhere.
        return QFileInfo::exists(identity.stableName) ? identity.stableName : QString();
    }
    if (!QFileInfo::exists(identity.chosenPath)) {
        return {};
    }
    if (!NothingKnown(identity.facts) &&
        !SameAdapter(identity.facts, LookUpDevices({identity.chosenPath}).value(0))) {
        return {};
    }
    return identity.chosenPath;
}

} // namespace trivox::platform
