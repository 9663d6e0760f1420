/*
 * Maps Com menu numbers to device paths. An override for a number always wins. Otherwise Windows
 * uses COMn, and elsewhere DefaultDevices lists the device directory on each call: ttyUSB* and
 * then ttyACM*, each sorted by trailing number, followed by ttyS0, ttyS1 and so on until every
 * number has a device. DevicePaths builds every number's device from one such listing.
 */
#include "platform/PortMap.h"

#include <QDir>

#include <algorithm>
#include <utility>

namespace trivox::platform {

using namespace trivox::params;

namespace {

bool IsPortNumber(int number) {
    return number >= PortMap::kFirstPort && number <= PortMap::kLastPort;
}

// ttyUSB2 before ttyUSB10: the names sort by their number, not by their characters.
qulonglong TrailingNumber(const QString& name) {
    // "ttyUSB10" gives 10; a name with no trailing digits gives 0 from the empty remainder.
    qsizetype digits = name.size();
    while (digits > 0 && name.at(digits - 1).isDigit()) {
        --digits;
    }
    return name.mid(digits).toULongLong();
}

QStringList AdaptersNamed(const QDir& directory, const QString& pattern) {
    // System is needed to list device nodes, which are not regular files.
    QStringList names =
        directory.entryList({pattern}, QDir::System | QDir::Files | QDir::NoDotAndDotDot);
    std::sort(names.begin(), names.end(), [](const QString& left, const QString& right) {
        return TrailingNumber(left) < TrailingNumber(right);
    });
    for (QString& name : names) {
        name = directory.filePath(name);
    }
    return names;
}

} // namespace

PortMap::PortMap(QString deviceDirectory) : deviceDirectory_(std::move(deviceDirectory)) {}

void PortMap::SetOverride(int number, const QString& device) {
    // Out-of-range numbers are dropped here, so the map only ever holds valid numbers.
    if (!IsPortNumber(number)) {
        return;
    }
    if (device.isEmpty()) {
        overrides_.remove(number);
    } else {
        overrides_.insert(number, device);
    }
}

QString PortMap::DevicePath(int number) const {
    if (!IsPortNumber(number)) {
        return {};
    }
    if (const auto found = overrides_.constFind(number); found != overrides_.constEnd()) {
        return found.value();
    }
#if defined(Q_OS_WIN)
    return QStringLiteral("COM%1").arg(number);
#else
    // The list has at least kLastPort entries, so index number - kFirstPort always finds one.
    return DefaultDevices().value(number - kFirstPort);
#endif
}

QStringList PortMap::DevicePaths() const {
#if defined(Q_OS_WIN)
    QStringList defaults;
    for (int number = kFirstPort; number <= kLastPort; ++number) {
        defaults << QStringLiteral("COM%1").arg(number);
    }
#else
    const QStringList defaults = DefaultDevices();
#endif
    QStringList paths;
    for (int number = kFirstPort; number <= kLastPort; ++number) {
        const auto found = overrides_.constFind(number);
        paths << (found != overrides_.constEnd() ? found.value()
                                                 : defaults.value(number - kFirstPort));
    }
    return paths;
}

QStringList PortMap::DefaultDevices() const {
    const QDir directory(deviceDirectory_);
    QStringList devices = AdaptersNamed(directory, QStringLiteral("ttyUSB*"));
    devices += AdaptersNamed(directory, QStringLiteral("ttyACM*"));
    // The ttyS names are added whether they exist or not. With two USB adapters, numbers 3 onward
    // get ttyS0, ttyS1 and so on; adapters beyond kLastPort get no number.
    for (int serial = 0; devices.size() < kLastPort; ++serial) {
        devices += directory.filePath(QStringLiteral("ttyS%1").arg(serial));
    }
    return devices;
}

} // namespace trivox::platform
