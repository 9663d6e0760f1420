#pragma once
// The link's serial port on top of QSerialPort: 57600 baud, 8 data bits, no parity, 1 stop bit,
// no flow control, opened exclusively, used synchronously from the one event thread.

#include <QObject>
#include <QSerialPort>
#include <QString>

#include "lang/Messages.h"
#include "protocol/LinkTiming.h"
#include "protocol/SerialPort.h"

namespace trivox::platform {

class QtSerialPort : public QObject, public protocol::SerialPort {
    Q_OBJECT

  public:
    static constexpr qint32 kBaudRate = 57600;
    static constexpr auto kReadBufferSize = static_cast<qint64>(protocol::kReceiveBufferSize);

    explicit QtSerialPort(QObject* parent = nullptr);
    ~QtSerialPort() override;

    // The device the next Open uses, e.g. "/dev/ttyUSB0" (see PortMap). An empty path opens
    // nothing. Takes effect at the next Open; an open port stays as it is.
    void SetDevice(const QString& devicePath);
    QString Device() const { return device_; }
    // The table whose language the hints of a refused open take; without one they are English.
    void SetMessages(const lang::MessageTable* messages) { messages_ = messages; }

    // Closes the port first if it is open. With no device set, opens nothing and returns
    // ok = false with empty device and reason: there is nothing to tell the user.
    protocol::PortOpenResult Open() override;
    void Close() override;
    bool IsOpen() const override;

    std::size_t BytesQueued() override;
    std::size_t Read(std::span<std::uint8_t> buffer) override;
    void Write(const protocol::LinkFrame& frame) override;
    void WaitUntilSent() override;

  signals:
    // The open port failed (unplugged adapter, hung-up line) and has been closed. Emitted once per
    // loss, from the event loop rather than from inside a port call, so a slot may open a box.
    void PortLost(const QString& device, const QString& reason);

  private:
    void OnErrorOccurred(QSerialPort::SerialPortError error);
    void DropLostPort(const QString& reason);

    QSerialPort port_;
    QString device_;
    QString openDevice_; // the device of the open port, for the loss report
    const lang::MessageTable* messages_ = nullptr;
};

} // namespace trivox::platform
