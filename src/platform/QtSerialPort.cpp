#include "platform/QtSerialPort.h"

#include <QMetaObject>

#include "platform/DeviceAccess.h"

#if defined(Q_OS_UNIX)
#include <termios.h>
#elif defined(Q_OS_WIN)
#include <windows.h>
#endif

namespace trivox::platform {

using namespace trivox::params;
using namespace trivox::lang;
using namespace trivox::protocol;

namespace {

constexpr int kSendTimeoutMs = 1000; // 52 bytes need 9 ms on the line; a second means it is stuck

bool IsLossOfPort(QSerialPort::SerialPortError error) {
    return error == QSerialPort::ReadError || error == QSerialPort::WriteError ||
           error == QSerialPort::ResourceError;
}

} // namespace

QtSerialPort::QtSerialPort(QObject* parent) : QObject(parent) {
    port_.setReadBufferSize(kReadBufferSize);
    connect(&port_, &QSerialPort::errorOccurred, this, &QtSerialPort::OnErrorOccurred);
}

QtSerialPort::~QtSerialPort() {
    Close();
}

void QtSerialPort::SetDevice(const QString& devicePath) {
    device_ = devicePath;
}

PortOpenResult QtSerialPort::Open() {
    Close();
    PortOpenResult result;
    if (device_.isEmpty()) {
        return result;
    }
    result.device = device_.toStdString();

    port_.setPortName(device_);
    port_.setBaudRate(kBaudRate);
    port_.setDataBits(QSerialPort::Data8);
    port_.setParity(QSerialPort::NoParity);
    port_.setStopBits(QSerialPort::OneStop);
    port_.setFlowControl(QSerialPort::NoFlowControl);
    if (!port_.open(QIODevice::ReadWrite)) {
        QString reason = port_.errorString();
        if (port_.error() == QSerialPort::PermissionError) {
            const std::uint8_t language = messages_ ? messages_->LanguageIndex() : 0;
            reason += QStringLiteral(". ") + DeviceAccessHint(device_, language);
        }
        result.reason = reason.toStdString();
        port_.clearError();
        return result;
    }
    // Bytes that waited in the driver before the open belong to nobody; Qt 6.4 keeps them.
    port_.clear(QSerialPort::Input);
#if defined(Q_OS_WIN)
    // Driver queues as the link was designed for; Linux has fixed tty buffers (4 KiB in the line
    // discipline behind 64 KiB of flip buffers) and the 15000-byte read buffer above them.
    SetupComm(reinterpret_cast<HANDLE>(port_.handle()), 10000, 1024);
#endif
    openDevice_ = device_;
    result.ok = true;
    return result;
}

void QtSerialPort::Close() {
    if (port_.isOpen()) {
        port_.close();
    }
    port_.clearError();
}

bool QtSerialPort::IsOpen() const {
    return port_.isOpen();
}

std::size_t QtSerialPort::BytesQueued() {
    if (!port_.isOpen()) {
        return 0;
    }
    // QSerialPort moves bytes from the driver into its buffer only when its read notifier runs;
    // a zero wait runs it now, so bytes that arrived since the last event-loop turn count.
    port_.waitForReadyRead(0);
    if (!port_.isOpen()) { // the wait found the line hung up and the port was dropped
        return 0;
    }
    return static_cast<std::size_t>(port_.bytesAvailable());
}

std::size_t QtSerialPort::Read(std::span<std::uint8_t> buffer) {
    if (!port_.isOpen() || buffer.empty()) {
        return 0;
    }
    const qint64 count =
        port_.read(reinterpret_cast<char*>(buffer.data()), static_cast<qint64>(buffer.size()));
    return count > 0 ? static_cast<std::size_t>(count) : 0;
}

void QtSerialPort::Write(const LinkFrame& frame) {
    if (!port_.isOpen()) {
        return;
    }
    port_.write(reinterpret_cast<const char*>(frame.data()), static_cast<qint64>(frame.size()));
    // Hand the frame to the driver now in one write instead of at the next event-loop turn.
    if (port_.isOpen()) {
        port_.flush();
    }
}

void QtSerialPort::WaitUntilSent() {
    if (!port_.isOpen()) {
        return;
    }
    if (port_.bytesToWrite() > 0) {
        port_.waitForBytesWritten(kSendTimeoutMs);
    }
    if (!port_.isOpen()) {
        return;
    }
    // waitForBytesWritten ends when the driver has the bytes; the line may still be sending.
#if defined(Q_OS_UNIX)
    tcdrain(static_cast<int>(port_.handle()));
#elif defined(Q_OS_WIN)
    FlushFileBuffers(reinterpret_cast<HANDLE>(port_.handle()));
#endif
}

void QtSerialPort::OnErrorOccurred(QSerialPort::SerialPortError error) {
    if (!IsLossOfPort(error) || !port_.isOpen()) {
        return;
    }
    // Qt 6.4 reports a hang-up as a read error carrying a stale system text ("Inappropriate ioctl
    // for device"); only a failed write has a system text worth showing.
    QString reason =
        QStringLiteral("the device stopped answering (unplugged, or the line hung up)");
    if (error == QSerialPort::WriteError) {
        reason += QStringLiteral(": ") + port_.errorString();
    }
    DropLostPort(reason);
}

void QtSerialPort::DropLostPort(const QString& reason) {
    // Qt 6.4 keeps a hung-up port open and raises the error again on every notifier turn, a busy
    // loop; closing at the first error ends it.
    port_.close();
    const QString device = openDevice_;
    QMetaObject::invokeMethod(
        this, [this, device, reason] { emit PortLost(device, reason); }, Qt::QueuedConnection);
}

} // namespace trivox::platform
