#pragma once
// The ports of a running tool: one QSerialPort pointed at the device of the chosen number or
// path, and the virtual unit in memory running on the wall clock.

#include <QObject>
#include <QStringList>
#include <array>

#include "lang/Messages.h"
#include "platform/DeviceDescription.h"
#include "platform/PortMap.h"
#include "platform/PortProvider.h"
#include "platform/QtSerialPort.h"
#include "sim/Clock.h"
#include "sim/SimulatedPort.h"

namespace trivox::platform {

class SystemPorts : public QObject, public PortProvider {
    Q_OBJECT

  public:
    // messages: the table whose language the hints of a port that refuses to open take; without
    // one they are English. deviceDirectory: where the adapters are looked for.
    explicit SystemPorts(const lang::MessageTable* messages = nullptr,
                         const QString& deviceDirectory = QStringLiteral("/dev"),
                         QObject* parent = nullptr);

    void Refresh() override;
    protocol::SerialPort* NumberedPort(std::uint8_t number) override;
    protocol::SerialPort* DevicePort(const QString& device) override;
    QString DevicePath(std::uint8_t number) const override;
    QString DescribePort(std::uint8_t number, const QString& missingText) const override;
    sim::SimulatedPort& SimulatedUnit() override { return simulated_; }
    // Pins a number to a device (--com N=DEVICE); takes effect at once.
    void SetDevice(int number, const QString& device);

  signals:
    void PortLost(const QString& device, const QString& reason);

  private:
    PortMap map_;
    // The numbers' devices and what the system knew of them at the last Refresh.
    QStringList devices_;
    mutable QList<DeviceFacts> facts_;
    QtSerialPort serial_;
    sim::SteadyClock clock_;
    sim::SimulatedPort simulated_{clock_};
};

} // namespace trivox::platform
