/*
 * Checks how PortMap gives the numbers kFirstPort to kLastPort to serial devices found in a device
 * folder. Each test builds a temporary folder of empty files, so the entries are its own and not
 * the machine's. It constructs a PortMap over that path and reads each number back through
 * DevicePath. The cases cover adapters ahead of the built-in ports, the cap at ten numbers,
 * per-number overrides that an empty path clears, and numbers outside the range that map to
 * nothing.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "platform/PortMap.h"

namespace trivox::test {

using namespace trivox::platform;

namespace {

// A device folder of our own with the given entries, so the order is not the machine's.
void AddEntries(const QTemporaryDir& devices, const QStringList& names) {
    // Each name becomes an empty file, since only the entry's existence is used. A failed open
    // ends this helper (not the calling test) with the name in the message.
    for (const QString& name : names) {
        QFile entry(devices.filePath(name));
        ASSERT_TRUE(entry.open(QIODevice::WriteOnly)) << name.toStdString();
    }
}

// Turns each number's device path back into a name relative to the folder, so that devices/ttyUSB0
// reads as "ttyUSB0" and can be compared with the expected lists.
QStringList NumbersOneToTen(const QTemporaryDir& devices, const PortMap& map) {
    QStringList shown;
    for (int number = PortMap::kFirstPort; number <= PortMap::kLastPort; ++number) {
        shown += QDir(devices.path()).relativeFilePath(map.DevicePath(number));
    }
    return shown;
}

TEST(PortMap, AdaptersComeFirstInNumericOrderThenTheBuiltInPorts) {
    struct Case {
        const char* name;
        QStringList present;
        QStringList expected;
    };
    // In the third case tty0 and ttyprintk are present but never numbered. ttyUSB10 follows
    // ttyUSB2 because 10 > 2 as numbers, although "1" < "2" as text. The ttyS names fill the
    // remaining numbers even though no ttyS entry exists in the folder.
    const Case cases[] = {
        {"no adapter",
         {"ttyS0", "ttyS1"},
         {"ttyS0", "ttyS1", "ttyS2", "ttyS3", "ttyS4", "ttyS5", "ttyS6", "ttyS7", "ttyS8",
          "ttyS9"}},
        {"one adapter is Com 1",
         {"ttyUSB0", "ttyS0"},
         {"ttyUSB0", "ttyS0", "ttyS1", "ttyS2", "ttyS3", "ttyS4", "ttyS5", "ttyS6", "ttyS7",
          "ttyS8"}},
        {"numbers sort as numbers, USB before ACM",
         {"ttyUSB10", "ttyACM0", "ttyUSB2", "ttyUSB0", "tty0", "ttyprintk"},
         {"ttyUSB0", "ttyUSB2", "ttyUSB10", "ttyACM0", "ttyS0", "ttyS1", "ttyS2", "ttyS3", "ttyS4",
          "ttyS5"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh folder for each case, so one case's entries cannot leak into the next.
        const QTemporaryDir devices;
        ASSERT_TRUE(devices.isValid());
        AddEntries(devices, c.present);
        const PortMap map(devices.path());
        EXPECT_EQ(NumbersOneToTen(devices, map), c.expected);
    }
}

TEST(PortMap, ElevenAdaptersLeaveTheLastOneOut) {
    const QTemporaryDir devices;
    QStringList many;
    for (int i = 0; i <= 10; ++i) {
        many += QStringLiteral("ttyUSB%1").arg(i);
    }
    AddEntries(devices, many);
    const PortMap map(devices.path());
    // Eleven adapters, ttyUSB0 to ttyUSB10, meet ten numbers, so only the first ten are expected
    // and ttyUSB10 gets none.
    EXPECT_EQ(NumbersOneToTen(devices, map), many.first(10));
}

TEST(PortMap, AnOverridePinsOneNumberAndCanBeRemoved) {
    const QTemporaryDir devices;
    AddEntries(devices, {"ttyUSB0"});
    PortMap map(devices.path());
    // Override paths lie outside the device folder and need not exist; DevicePath must return them
    // exactly as given.
    map.SetOverride(1, QStringLiteral("/dev/serial/by-id/usb-adapter"));
    map.SetOverride(10, QStringLiteral("/dev/pts/7"));
    EXPECT_EQ(map.DevicePath(1), QStringLiteral("/dev/serial/by-id/usb-adapter"));
    EXPECT_EQ(map.DevicePath(10), QStringLiteral("/dev/pts/7"));
    // Pinning number 1 does not shift the others: ttyUSB0 still holds the first default slot, so
    // number 2 stays ttyS0.
    EXPECT_EQ(map.DevicePath(2), devices.filePath(QStringLiteral("ttyS0")))
        << "other numbers keep the default";

    // An empty path removes the override for 1, bringing back the default. Only the override for
    // 10 is left, hence a size of 1.
    map.SetOverride(1, QString());
    EXPECT_EQ(map.DevicePath(1), devices.filePath(QStringLiteral("ttyUSB0")));
    EXPECT_EQ(map.Overrides().size(), 1);
}

TEST(PortMap, NumbersOutsideOneToTenMeanNoPort) {
    PortMap map;
    for (const int number : {0, -1, 11, 255}) {
        SCOPED_TRACE(number);
        // Out-of-range numbers take no override, as the empty Overrides() after the loop confirms.
        map.SetOverride(number, QStringLiteral("/dev/pts/3"));
        EXPECT_TRUE(map.DevicePath(number).isEmpty());
    }
    EXPECT_TRUE(map.Overrides().isEmpty());
}

} // namespace
} // namespace trivox::test
