/*
 * Tests how a device appears in a port list. DescribeDevice joins the path with its non-blank
 * details, or appends the given missing text when the device is absent. LookUpDevices reports
 * presence for each path in the order given, and a pseudo-terminal stands in as the real device.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "PtyPair.h"
#include "platform/DeviceDescription.h"

namespace trivox::test {

using namespace trivox::platform;

namespace {

const QString kMissing = QStringLiteral("(not present)");

TEST(DeviceDescription, NamesADeviceWithWhatTheSystemKnows) {
    struct Case {
        const char* name;
        QString path;
        DeviceFacts facts;
        QString shown;
    };
    // A detail that is blank or only a space is dropped along with its comma; an empty path gives
    // an empty text even though it is absent.
    const Case cases[] = {
        {"adapter with every detail",
         "/dev/ttyUSB0",
         {true, "FT232R USB UART", "FTDI", "A50285BI"},
         "/dev/ttyUSB0  FT232R USB UART, FTDI, A50285BI"},
        {"details the system lacks are left out",
         "/dev/ttyACM0",
         {true, "", "Arduino", " "},
         "/dev/ttyACM0  Arduino"},
        {"built-in port without details", "/dev/ttyS0", {true, "", "", ""}, "/dev/ttyS0"},
        {"missing device", "/dev/ttyS7", {false, "", "", ""}, "/dev/ttyS7 (not present)"},
        {"no device at all", "", {false, "", "", ""}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(DescribeDevice(c.path, c.facts, kMissing), c.shown);
    }
}

TEST(DeviceDescription, LooksUpWhetherEachDeviceExistsThroughItsLink) {
    PtyPair pty;
    ASSERT_TRUE(pty.IsOpen());
    const QTemporaryDir folder;
    const QString link = folder.filePath(QStringLiteral("by-id-adapter"));
    ASSERT_TRUE(QFile::link(pty.PortPath(), link));
    // Four paths in: the pty, a link to it, an unused name in an empty folder and an empty path.
    // The link must count as present through its target.
    const QList<DeviceFacts> facts =
        LookUpDevices({pty.PortPath(), link, folder.filePath(QStringLiteral("ttyUSB9")), {}});
    ASSERT_EQ(facts.size(), 4);
    EXPECT_TRUE(facts.at(0).present);
    EXPECT_TRUE(facts.at(1).present);
    EXPECT_FALSE(facts.at(2).present);
    EXPECT_FALSE(facts.at(3).present);
}

} // namespace
} // namespace trivox::test
