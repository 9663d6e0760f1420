#pragma once
// Which device a port number 1..kPortCount of the Com menu means.
//
// On Windows number n is COMn. On Linux the default is: the USB serial adapters present now
// (/dev/ttyUSB*, then /dev/ttyACM*, each in numeric order) take the first numbers, and the
// remaining numbers go to /dev/ttyS0, /dev/ttyS1, ... in order. So a single adapter is Com 1, the
// number the tool starts with, without editing any file; the menu shows each number's device,
// and a number can be pinned to any device (e.g. a /dev/serial/by-id/ name, or a
// pseudo-terminal in tests) with an override, which the settings file keeps.

#include <QMap>
#include <QString>
#include <QStringList>

#include "params/Session.h"

namespace trivox::platform {

class PortMap {
  public:
    static constexpr int kFirstPort = 1;
    static constexpr int kLastPort = params::kPortCount;

    // deviceDirectory is where the adapters are looked for; tests point it at a folder of their
    // own.
    explicit PortMap(QString deviceDirectory = QStringLiteral("/dev"));

    // An empty device removes the override. Numbers outside 1..kPortCount are ignored.
    void SetOverride(int number, const QString& device);
    QMap<int, QString> Overrides() const { return overrides_; }

    // The device to open for a number; empty for 0 and out-of-range numbers: nothing to open.
    // Looks at the device folder each time: an adapter plugged in moves the numbers.
    QString DevicePath(int number) const;
    // The devices of every number, kFirstPort first, from one look at the device folder.
    QStringList DevicePaths() const;

  private:
    QStringList DefaultDevices() const;

    QString deviceDirectory_;
    QMap<int, QString> overrides_;
};

} // namespace trivox::platform
