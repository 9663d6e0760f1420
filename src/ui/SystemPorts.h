#pragma once
// The ports of a running tool: one QSerialPort pointed at the device of the chosen number, and
// the virtual unit in memory running on the wall clock.

#include <QObject>
#include <memory>

#include "platform/PortMap.h"
#include "platform/QtSerialPort.h"
#include "sim/Clock.h"
#include "sim/SimulatedPort.h"
#include "ui/PortProvider.h"

namespace trivox {

class SystemPorts : public QObject, public PortProvider {
    Q_OBJECT

  public:
    explicit SystemPorts(QObject* parent = nullptr);

    SerialPort* NumberedPort(std::uint8_t number) override;
    QString DescribePort(std::uint8_t number) const override;
    SerialPort& SimulatedUnit() override { return simulated_; }
    void SetDevice(int number, const QString& device) { map_.SetOverride(number, device); }

  signals:
    void PortLost(const QString& device, const QString& reason);

  private:
    PortMap map_;
    QtSerialPort serial_;
    SteadyClock clock_;
    SimulatedPort simulated_{clock_};
};

} // namespace trivox
