#include "platform/DeviceAccess.h"

#include <QFile>

#if defined(Q_OS_UNIX)
#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace trivox {

QString DeviceAccessHint(const QString& devicePath) {
#if defined(Q_OS_UNIX)
    const QByteArray path = QFile::encodeName(devicePath);
    if (access(path.constData(), R_OK | W_OK) == 0) {
        return QStringLiteral("%1 is in use by another program; close that program and choose "
                              "the port again")
            .arg(devicePath);
    }
    struct stat status {};
    QString groupName;
    if (stat(path.constData(), &status) == 0) {
        if (const struct group* entry = getgrgid(status.st_gid)) {
            groupName = QString::fromLocal8Bit(entry->gr_name);
        } else {
            groupName = QString::number(status.st_gid);
        }
    }
    if (groupName.isEmpty()) {
        return QStringLiteral("you are not allowed to use %1").arg(devicePath);
    }
    return QStringLiteral("you are not allowed to use %1: add your user to the group \"%2\" that "
                          "owns it (e.g. sudo usermod -aG %2 $USER) and log in again")
        .arg(devicePath, groupName);
#else
    return QStringLiteral("%1 is in use by another program, or you are not allowed to use it")
        .arg(devicePath);
#endif
}

} // namespace trivox
