#pragma once
// A pseudo-terminal for tests: the tool opens the port end by its path, the test plays the unit
// on the other end. Both ends are raw, so every byte value passes unchanged and nothing echoes.

#include <QByteArray>
#include <QString>

#include <termios.h>

namespace trivox::test {

class PtyPair {
  public:
    PtyPair();
    ~PtyPair();
    PtyPair(const PtyPair&) = delete;
    PtyPair& operator=(const PtyPair&) = delete;

    bool IsOpen() const { return unitFd_ >= 0; }
    QString PortPath() const { return portPath_; }

    // Sends bytes towards the tool; returns false unless all of them were taken.
    bool SendToPort(QByteArrayView bytes);
    // What the tool wrote, waiting up to timeoutMs for count bytes; returns what arrived.
    QByteArray ReceiveFromPort(qsizetype count, int timeoutMs = 1000);
    // Waits, without running any event loop, until the driver holds at least count received bytes
    // on the port end (what a status query of the port sees).
    bool WaitUntilPortHolds(int count, int timeoutMs = 1000) const;
    // The line settings of the port end as the driver has them.
    termios PortSettings() const;
    // The unit end goes away, as when a USB adapter is pulled out.
    void HangUp();

  private:
    int unitFd_ = -1;
    int portHoldFd_ = -1; // keeps the port end's raw settings while the tool has it closed
    QString portPath_;
};

} // namespace trivox::test
