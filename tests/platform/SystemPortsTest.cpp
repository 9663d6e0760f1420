// The system's port provider, as the window and trivox-cli use it: each kind of port choice
// reaches its port, on a real pseudo-terminal where it is a device.

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "PtyPair.h"
#include "platform/SystemPorts.h"
#include "protocol/LinkFrame.h"

namespace trivox::test {

using namespace trivox::params;
using namespace trivox::protocol;
using namespace trivox::platform;
using namespace trivox::sim;

namespace {

PortChoice Parsed(const std::string& text) {
    const PortChoiceParse parsed = ParsePortChoice(text);
    EXPECT_EQ(parsed.error, "") << text;
    return parsed.choice;
}

// A frame written through the chosen port arrives at the unit end of the pseudo-terminal.
void ExpectFrameArrives(SerialPort& port, PtyPair& pty) {
    port.Write(BuildPollFrame());
    port.WaitUntilSent();
    EXPECT_EQ(pty.ReceiveFromPort(kFrameSize).size(), static_cast<qsizetype>(kFrameSize));
}

class SystemPortsTest : public ::testing::Test {
  protected:
    QTemporaryDir noAdapters; // a device folder of our own: the machine's adapters stay out
    SystemPorts ports{nullptr, noAdapters.path()};
    PtyPair pty;
};

TEST_F(SystemPortsTest, ADevicePathOpensThatDevice) {
    ASSERT_TRUE(pty.IsOpen());
    const ChosenPort chosen = ChoosePort(ports, Parsed(pty.PortPath().toStdString()));
    ASSERT_NE(chosen.port, nullptr);
    EXPECT_EQ(chosen.device, pty.PortPath());
    EXPECT_FALSE(chosen.simulated);
    ASSERT_TRUE(chosen.port->Open().ok);
    ExpectFrameArrives(*chosen.port, pty);
    chosen.port->Close();
}

TEST_F(SystemPortsTest, ANumberOpensTheDevicePinnedToIt) {
    ASSERT_TRUE(pty.IsOpen());
    ports.SetDevice(4, pty.PortPath());
    const ChosenPort chosen = ChoosePort(ports, Parsed("4"));
    ASSERT_NE(chosen.port, nullptr);
    EXPECT_EQ(chosen.device, pty.PortPath());
    ASSERT_TRUE(chosen.port->Open().ok);
    ExpectFrameArrives(*chosen.port, pty);
    chosen.port->Close();
}

TEST_F(SystemPortsTest, AMissingDeviceIsReportedWithItsPathAndReason) {
    const QString missing = noAdapters.filePath("ttyUSB7");
    const ChosenPort chosen = ChoosePort(ports, Parsed(missing.toStdString()));
    ASSERT_NE(chosen.port, nullptr);
    const PortOpenResult opened = chosen.port->Open();
    EXPECT_FALSE(opened.ok);
    EXPECT_EQ(opened.device, missing.toStdString());
    EXPECT_FALSE(opened.reason.empty());
}

TEST_F(SystemPortsTest, TheVirtualUnitStartsWithTheChosenFaultsAndKeepsThem) {
    const ChosenPort chosen = ChoosePort(ports, Parsed("sim:format-version=45,read-protected"));
    EXPECT_TRUE(chosen.simulated);
    EXPECT_EQ(chosen.port, &ports.SimulatedUnit());
    EXPECT_EQ(chosen.device, QString::fromLatin1(kSimulatedPortName));
    EXPECT_TRUE(chosen.port->Open().ok);
    EXPECT_EQ(ports.SimulatedUnit().Unit().Faults().formatVersion, 45);
    EXPECT_TRUE(ports.SimulatedUnit().Unit().Faults().readProtected);

    // Chosen again as it is (the Com menu's item), the unit keeps them.
    EXPECT_EQ(VirtualUnitPort(ports).port, chosen.port);
    EXPECT_EQ(ports.SimulatedUnit().Unit().Faults().formatVersion, 45);

    // A plain "sim" starts it without faults.
    ChoosePort(ports, Parsed("sim"));
    EXPECT_EQ(ports.SimulatedUnit().Unit().Faults().formatVersion, kFormatVersion);
    EXPECT_FALSE(ports.SimulatedUnit().Unit().Faults().readProtected);
}

} // namespace
} // namespace trivox::test
