/*
 * Makes a raw pseudo-terminal pair. The constructor opens the master as the unit end, then opens
 * the slave by its path and holds it as the port end, and both ends are switched to raw mode. The
 * unit end sends and receives with poll-based timeouts, while the held port end is used only to
 * query its input queue and line settings. HangUp closes both descriptors and the destructor calls
 * it. A failure anywhere in the constructor leaves both descriptors at -1, so IsOpen is false.
 */
#include "PtyPair.h"

#include <QElapsedTimer>

#include <fcntl.h>
#include <poll.h>
#include <stdlib.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

namespace trivox::test {

namespace {

bool MakeRaw(int fd) {
    termios settings{};
    if (tcgetattr(fd, &settings) != 0) {
        return false;
    }
    // cfmakeraw turns off echo, canonical line editing, signal characters and input translation,
    // and sets 8-bit characters.
    cfmakeraw(&settings);
    return tcsetattr(fd, TCSANOW, &settings) == 0;
}

} // namespace

PtyPair::PtyPair() {
    const int unit = posix_openpt(O_RDWR | O_NOCTTY);
    if (unit < 0) {
        return;
    }
    // ptsname is only asked once grant and unlock have succeeded; a null name makes hold -1 and
    // takes the failure path below.
    const char* name = (grantpt(unit) == 0 && unlockpt(unit) == 0) ? ptsname(unit) : nullptr;
    const int hold = name != nullptr ? open(name, O_RDWR | O_NOCTTY) : -1;
    if (hold < 0 || !MakeRaw(unit) || !MakeRaw(hold)) {
        if (hold >= 0) {
            close(hold);
        }
        close(unit);
        return;
    }
    unitFd_ = unit;
    portHoldFd_ = hold;
    portPath_ = QString::fromLocal8Bit(name);
}

PtyPair::~PtyPair() {
    HangUp();
}

bool PtyPair::SendToPort(QByteArrayView bytes) {
    if (unitFd_ < 0) {
        return false;
    }
    return write(unitFd_, bytes.data(), static_cast<size_t>(bytes.size())) == bytes.size();
}

QByteArray PtyPair::ReceiveFromPort(qsizetype count, int timeoutMs) {
    QByteArray received;
    QElapsedTimer clock;
    clock.start();
    while (unitFd_ >= 0 && received.size() < count) {
        // The timeout bounds the whole call, not each read. A burst that stops short of count
        // returns what arrived once the time is used up.
        const qint64 left = timeoutMs - clock.elapsed();
        pollfd ready{unitFd_, POLLIN, 0};
        if (left <= 0 || poll(&ready, 1, static_cast<int>(left)) <= 0) {
            break;
        }
        char chunk[256];
        const ssize_t got = read(unitFd_, chunk, sizeof chunk);
        if (got <= 0) {
            break;
        }
        received.append(chunk, got);
    }
    return received;
}

bool PtyPair::WaitUntilPortHolds(int count, int timeoutMs) const {
    QElapsedTimer clock;
    clock.start();
    do {
        int queued = 0;
        if (portHoldFd_ < 0 || ioctl(portHoldFd_, FIONREAD, &queued) != 0) {
            return false;
        }
        if (queued >= count) {
            return true;
        }
        // FIONREAD cannot block, so the queue is sampled every half millisecond until it holds
        // count bytes or the time runs out.
        usleep(500);
    } while (clock.elapsed() < timeoutMs);
    return false;
}

termios PtyPair::PortSettings() const {
    termios settings{};
    tcgetattr(portHoldFd_, &settings);
    return settings;
}

void PtyPair::HangUp() {
    if (portHoldFd_ >= 0) {
        close(portHoldFd_);
        portHoldFd_ = -1;
    }
    if (unitFd_ >= 0) {
        close(unitFd_);
        unitFd_ = -1;
    }
}

} // namespace trivox::test
