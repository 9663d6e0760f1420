/*
 * Explains a device that refused to open. LookUpDeviceAccess gathers facts on Unix from access(),
 * stat() and the group database. AdviseDeviceAccess turns those facts into one of three advices,
 * and DeviceAccessHint builds the text from the message table with the path or group name filled
 * in. The two-argument hint looks the facts up itself; the three-argument one takes facts the
 * caller already has.
 */
#include "platform/DeviceAccess.h"

#include <QFile>

#include "lang/Messages.h"

#if defined(Q_OS_UNIX)
#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>

#include <vector>
#endif

namespace trivox::platform {

using namespace trivox::lang;

namespace {

QString Message(MsgKey key, std::uint8_t languageIndex) {
    return QString::fromStdString(MessageText(key, languageIndex));
}

#if defined(Q_OS_UNIX)
bool BelongsToGroup(gid_t group) {
    // The effective group counts first; the supplementary groups are checked only when it is not
    // the device's group.
    if (getegid() == group) {
        return true;
    }
    const int count = getgroups(0, nullptr);
    if (count <= 0) {
        return false;
    }
    std::vector<gid_t> groups(static_cast<std::size_t>(count));
    // Looping to filled rather than count reads only entries the second call wrote; a failed call
    // returns -1 and reads none.
    const int filled = getgroups(count, groups.data());
    for (int i = 0; i < filled; ++i) {
        if (groups.at(static_cast<std::size_t>(i)) == group) {
            return true;
        }
    }
    return false;
}
#endif

} // namespace

DeviceAccessAdvice AdviseDeviceAccess(const DeviceAccessFacts& facts) {
    // Checked first: when the permissions allow reading and writing, no group advice applies,
    // whatever the group is.
    if (facts.readWriteAllowed) {
        return DeviceAccessAdvice::CloseOtherProgram;
    }
    // Root is recognised by id 0 or by the name, whichever the lookup produced.
    const bool rootGroup = facts.groupId == 0u || facts.groupName == QStringLiteral("root");
    // No groupId means stat failed, so nothing is known to join; an empty name is a group id
    // without an entry.
    if (!facts.groupId || facts.groupName.isEmpty() || rootGroup || facts.memberOfGroup) {
        return DeviceAccessAdvice::UsualGroupOrRule;
    }
    return DeviceAccessAdvice::JoinOwningGroup;
}

DeviceAccessFacts LookUpDeviceAccess(const QString& devicePath) {
    DeviceAccessFacts facts;
#if defined(Q_OS_UNIX)
    const QByteArray path = QFile::encodeName(devicePath);
    facts.readWriteAllowed = access(path.constData(), R_OK | W_OK) == 0;
    struct stat status {};
    if (stat(path.constData(), &status) == 0) {
        facts.groupId = status.st_gid;
        // A group id without an entry leaves groupName empty, which turns the advice into
        // UsualGroupOrRule.
        if (const struct group* entry = getgrgid(status.st_gid)) {
            facts.groupName = QString::fromLocal8Bit(entry->gr_name);
        }
        facts.memberOfGroup = BelongsToGroup(status.st_gid);
    }
#else
    // Elsewhere a refused port is one that another program holds.
    Q_UNUSED(devicePath);
    // Set to true so the advice is CloseOtherProgram on these systems.
    facts.readWriteAllowed = true;
#endif
    return facts;
}

QString DeviceAccessHint(const QString& devicePath, const DeviceAccessFacts& facts,
                         std::uint8_t languageIndex) {
    switch (AdviseDeviceAccess(facts)) {
    case DeviceAccessAdvice::CloseOtherProgram:
        return Message(MsgPortBusy, languageIndex).arg(devicePath);
    case DeviceAccessAdvice::JoinOwningGroup:
        return Message(MsgPortNotAllowed, languageIndex).arg(devicePath) + ' ' +
               Message(MsgPortJoinGroup, languageIndex).arg(facts.groupName);
    case DeviceAccessAdvice::UsualGroupOrRule:
        // Falls through to the return below, which also serves any value the switch does not
        // return for.
        break;
    }
    return Message(MsgPortNotAllowed, languageIndex).arg(devicePath) + ' ' +
           Message(MsgPortUdevRule, languageIndex);
}

QString DeviceAccessHint(const QString& devicePath, std::uint8_t languageIndex) {
    return DeviceAccessHint(devicePath, LookUpDeviceAccess(devicePath), languageIndex);
}

} // namespace trivox::platform
