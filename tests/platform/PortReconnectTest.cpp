// A lost port found again: by the adapter's stable name when the system gives it another number,
// never another adapter that took the old one, and about once a second.

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "PortTestSupport.h"
#include "PtyPair.h"
#include "platform/DeviceIdentity.h"
#include "platform/PortReconnect.h"
#include "platform/SystemPorts.h"

namespace trivox::test {

using namespace trivox::protocol;
using namespace trivox::platform;

namespace {

// Stands for /dev and /dev/serial/by-id: links to pseudo-terminals play the device nodes and the
// stable names, so that adapters can be plugged, pulled and renumbered.
class PortReconnectTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(devices.isValid() && stableNames.isValid());
        ASSERT_TRUE(ours.IsOpen() && oursBack.IsOpen() && other.IsOpen()) << "no pseudo-terminal";
    }

    // Points a name at a target, replacing what the name led to before.
    static void Link(const QString& name, const QString& target) {
        QFile::remove(name);
        ASSERT_TRUE(QFile::link(target, name)) << name.toStdString();
    }
    QString Device(const QString& name) const { return devices.filePath(name); }
    QString Stable(const QString& name) const { return stableNames.filePath(name); }

    QTemporaryDir devices;
    QTemporaryDir stableNames;
    PtyPair ours;     // the adapter the user chose
    PtyPair oursBack; // the same adapter after it was plugged in again
    PtyPair other;    // another adapter
    SystemPorts ports{nullptr, devices.path()};
};

TEST_F(PortReconnectTest, TheAdapterComesBackUnderItsStableNameAndNoOtherIsOpened) {
    Link(Device("ttyUSB0"), ours.PortPath());
    Link(Stable("usb-Maker_Ours_A1-if00-port0"), Device("ttyUSB0"));
    SerialPort* port = ports.DevicePort(Device("ttyUSB0"));
    ASSERT_TRUE(port->Open().ok);
    PortReconnect reconnect;
    reconnect.Remember(IdentifyDevice(Device("ttyUSB0"), stableNames.path()));
    ASSERT_NE(reconnect.Device(), nullptr);
    EXPECT_EQ(reconnect.Device()->stableName, Stable("usb-Maker_Ours_A1-if00-port0"));

    ours.HangUp();
    port->BytesQueued(); // the tick's look at the port meets the hang-up and closes it
    ASSERT_FALSE(port->IsOpen());
    reconnect.PortLost();

    // Another adapter takes the old number while ours is away: three tries open nothing.
    Link(Device("ttyUSB0"), other.PortPath());
    Link(Stable("usb-Maker_Other_B2-if00-port0"), Device("ttyUSB0"));
    QFile::remove(Stable("usb-Maker_Ours_A1-if00-port0"));
    for (int tick = 0; tick < 3 * PortReconnect::kTicksBetweenTries; ++tick) {
        ASSERT_EQ(reconnect.Tick(ports), nullptr) << "tick " << tick;
    }
    EXPECT_FALSE(port->IsOpen());
    EXPECT_TRUE(reconnect.Reconnecting());

    // Ours comes back as ttyUSB1: the next try, a second after the last, opens it there.
    Link(Device("ttyUSB1"), oursBack.PortPath());
    Link(Stable("usb-Maker_Ours_A1-if00-port0"), Device("ttyUSB1"));
    for (int tick = 1; tick < PortReconnect::kTicksBetweenTries; ++tick) {
        ASSERT_EQ(reconnect.Tick(ports), nullptr) << "tried again after " << tick << " ticks";
    }
    EXPECT_EQ(reconnect.Tick(ports), port);
    EXPECT_FALSE(reconnect.Reconnecting());
    ASSERT_TRUE(port->IsOpen());
    port->Write(BuildPollFrame());
    port->WaitUntilSent();
    EXPECT_EQ(oursBack.ReceiveFromPort(kFrameSize).size(), static_cast<qsizetype>(kFrameSize));
    EXPECT_TRUE(other.ReceiveFromPort(1, 50).isEmpty());
    port->Close();
}

TEST_F(PortReconnectTest, WithoutAStableNameTheChosenPathIsOpenedAgain) {
    Link(Device("unit"), ours.PortPath());
    SerialPort* port = ports.DevicePort(Device("unit"));
    ASSERT_TRUE(port->Open().ok);
    PortReconnect reconnect;
    reconnect.Remember(IdentifyDevice(Device("unit"), stableNames.path()));
    EXPECT_EQ(reconnect.Device()->stableName, QString());

    ours.HangUp();
    RunEventLoopFor(20);
    ASSERT_FALSE(port->IsOpen());
    reconnect.PortLost();
    QFile::remove(Device("unit"));
    for (int tick = 0; tick < 2 * PortReconnect::kTicksBetweenTries; ++tick) {
        ASSERT_EQ(reconnect.Tick(ports), nullptr);
    }
    Link(Device("unit"), oursBack.PortPath());
    SerialPort* back = nullptr;
    for (int tick = 0; tick < PortReconnect::kTicksBetweenTries && back == nullptr; ++tick) {
        back = reconnect.Tick(ports);
    }
    ASSERT_EQ(back, port);
    ASSERT_TRUE(oursBack.SendToPort(BytesOf(BuildPollFrame())));
    ASSERT_TRUE(oursBack.WaitUntilPortHolds(kFrameSize));
    EXPECT_EQ(port->BytesQueued(), kFrameSize);

    // The user chooses another port: a later loss is no longer looked for.
    reconnect.Forget();
    reconnect.PortLost();
    EXPECT_FALSE(reconnect.Reconnecting());
    port->Close();
}

TEST(DeviceIdentity, AnAdapterIsTheSameOnlyWhenWhatTheSystemNamesOfItAgrees) {
    const DeviceFacts ftdi{true, "FT232R USB UART", "FTDI", "A50285BI"};
    const DeviceFacts otherSerial{true, "FT232R USB UART", "FTDI", "A9XK31"};
    const DeviceFacts otherKind{true, "CP2102 USB to UART Bridge", "Silicon Labs", ""};
    const DeviceFacts nothingKnown{true, "", "", ""};
    struct Case {
        const char* what;
        DeviceFacts before;
        DeviceFacts now;
        bool same;
    };
    const Case cases[] = {
        {"the same adapter", ftdi, ftdi, true},
        {"another adapter of the same kind", ftdi, otherSerial, false},
        {"another kind of adapter", ftdi, otherKind, false},
        {"a port of which nothing is known now", ftdi, nothingKnown, false},
        {"a port of which nothing was known", nothingKnown, otherKind, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SameAdapter(c.before, c.now), c.same) << c.what;
    }
}

} // namespace
} // namespace trivox::test
