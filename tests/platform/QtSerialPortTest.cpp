/*
 * Exercises QtSerialPort against a PtyPair: the test plays the unit on the master end while the
 * port opens the slave path. The fixture aims the port at the pseudo-terminal before each test,
 * and helpers open it or read through a fixed buffer of kReadBufferSize. Tests check the line
 * settings after Open, queued counts and reads with no event loop running, and writes that leave
 * at once. They also cover the refusal reasons for busy, unpermitted and missing devices, and a
 * hung-up line that closes the port once. A frame is 52 bytes here, so two frames make 104.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>

#include "PortTestSupport.h"
#include "PtyPair.h"
#include "platform/QtSerialPort.h"

namespace trivox::test {

using namespace trivox::protocol;
using namespace trivox::lang;
using namespace trivox::platform;

namespace {

std::string Text(const QString& text) {
    return text.toStdString();
}

// port is declared after unit, so it is destroyed first and closes before the pseudo-terminal goes
// away.
class QtSerialPortOnPty : public testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(unit.IsOpen()) << "no pseudo-terminal";
        port.SetDevice(unit.PortPath());
    }

    void OpenPort() {
        const PortOpenResult opened = port.Open();
        ASSERT_TRUE(opened.ok) << opened.reason;
    }

    QByteArray ReadAll(std::size_t count) {
        // count must not exceed kReadBufferSize, since the span is cut from this buffer; every
        // caller passes at most that.
        std::array<std::uint8_t, QtSerialPort::kReadBufferSize> buffer{};
        // Read returns how many bytes it took, and only that many are copied into the result.
        const std::size_t got = port.Read(std::span(buffer.data(), count));
        return QByteArray(reinterpret_cast<const char*>(buffer.data()),
                          static_cast<qsizetype>(got));
    }

    PtyPair unit;
    QtSerialPort port;
};

TEST_F(QtSerialPortOnPty, OpensWithTheLinkLineSettings) {
    const PortOpenResult opened = port.Open();
    ASSERT_TRUE(opened.ok) << opened.reason;
    EXPECT_EQ(opened.device, Text(unit.PortPath()));
    EXPECT_TRUE(opened.reason.empty());
    EXPECT_TRUE(port.IsOpen());

    // The settings are read through the held port end, so they show what the driver keeps after
    // Open.
    const termios line = unit.PortSettings();
    EXPECT_EQ(cfgetispeed(&line), B57600);
    EXPECT_EQ(cfgetospeed(&line), B57600);
    // Eight data bits, no parity, one stop bit, and no hardware or software flow control, input
    // translation or line processing. Frames carry every byte value, and any of these settings
    // would change or swallow some of them.
    EXPECT_EQ(line.c_cflag & CSIZE, static_cast<tcflag_t>(CS8));
    EXPECT_EQ(line.c_cflag & (PARENB | CSTOPB | CRTSCTS), 0u);
    EXPECT_EQ(line.c_iflag & (IXON | IXOFF | ICRNL | ISTRIP), 0u);
    EXPECT_EQ(line.c_lflag & (ICANON | ECHO | ISIG), 0u);
}

// The tick decides by the queued count alone, with no event loop between the unit's answer and
// the query; what QSerialPort has not pulled in yet must count all the same.
TEST_F(QtSerialPortOnPty, CountsArrivedBytesWithoutAnEventLoop) {
    OpenPort();
    const QByteArray frame = BytesOf(FrameWithControlBytes(0xC1));

    // 51 bytes are one short of a frame, so the count must show a partial arrival too.
    ASSERT_TRUE(unit.SendToPort(frame.first(51)));
    // Waiting on the held end makes sure the driver has the bytes before the query, with no event
    // loop in between.
    ASSERT_TRUE(unit.WaitUntilPortHolds(51));
    EXPECT_EQ(port.BytesQueued(), 51u) << "a frame short of one byte waits";

    ASSERT_TRUE(unit.SendToPort(frame.sliced(51)));
    // Waiting for a single byte is enough, because the earlier 51 may have left the driver's queue
    // once BytesQueued looked at them.
    ASSERT_TRUE(unit.WaitUntilPortHolds(1));
    ASSERT_EQ(port.BytesQueued(), 52u);
    // Asking for the whole buffer shows that Read stops at what is queued, here 52 bytes.
    EXPECT_EQ(ReadAll(QtSerialPort::kReadBufferSize), frame) << "every byte value passes as it is";
    EXPECT_EQ(port.BytesQueued(), 0u);
}

TEST_F(QtSerialPortOnPty, TwoAnswersAreReadTogether) {
    OpenPort();
    const QByteArray twoFrames =
        BytesOf(FrameWithControlBytes(0xC0)) + BytesOf(FrameWithControlBytes(0xC1));
    ASSERT_TRUE(unit.SendToPort(twoFrames));
    // Both frames arrive in one send: 2 × 52 = 104 bytes.
    ASSERT_TRUE(unit.WaitUntilPortHolds(104));

    ASSERT_EQ(port.BytesQueued(), 104u);
    EXPECT_EQ(ReadAll(QtSerialPort::kReadBufferSize), twoFrames);
}

TEST_F(QtSerialPortOnPty, ReadTakesNoMoreThanAskedAndNeverWaits) {
    OpenPort();
    // With nothing queued, Read must return at once with zero bytes; a blocking read would hang
    // here.
    EXPECT_EQ(ReadAll(52), QByteArray()) << "nothing queued, nothing read";

    const QByteArray frame = BytesOf(FrameWithControlBytes(0xB0));
    ASSERT_TRUE(unit.SendToPort(frame));
    ASSERT_TRUE(unit.WaitUntilPortHolds(52));
    ASSERT_EQ(port.BytesQueued(), 52u);
    // Twenty bytes are taken, leaving 52 − 20 = 32 queued. Asking for 52 again then yields just
    // those 32.
    EXPECT_EQ(ReadAll(20), frame.first(20));
    EXPECT_EQ(port.BytesQueued(), 32u);
    EXPECT_EQ(ReadAll(52), frame.sliced(20));
}

TEST_F(QtSerialPortOnPty, BytesSentBeforeTheOpenAreDropped) {
    // These 30 bytes sit in the driver's queue before Open. A count of 0 afterwards means Open
    // discarded them, and the frame that follows is read with none of them in front.
    ASSERT_TRUE(unit.SendToPort(QByteArray(30, '\x55')));
    ASSERT_TRUE(unit.WaitUntilPortHolds(30));
    OpenPort();
    EXPECT_EQ(port.BytesQueued(), 0u);

    const QByteArray frame = BytesOf(FrameWithControlBytes(0xC0));
    ASSERT_TRUE(unit.SendToPort(frame));
    ASSERT_TRUE(unit.WaitUntilPortHolds(52));
    ASSERT_EQ(port.BytesQueued(), 52u);
    EXPECT_EQ(ReadAll(52), frame);
}

// The frame must leave at the write, not at the next event-loop turn: the unit answers a poll
// within a tick, and the tick after a poll may come before the window's loop runs again.
TEST_F(QtSerialPortOnPty, AWrittenFrameArrivesWholeWithoutAnEventLoop) {
    OpenPort();
    const LinkFrame request = FrameWithControlBytes(0x41);
    port.Write(request);
    // ReceiveFromPort runs no event loop, so the frame must already be out when Write returns.
    EXPECT_EQ(unit.ReceiveFromPort(52), BytesOf(request)) << "a page request is not waited for";
    // A 50 ms wait for one more byte checks that Write did not send the frame twice.
    EXPECT_EQ(unit.ReceiveFromPort(1, 50), QByteArray()) << "one frame, once";

    const LinkFrame poll = BuildPollFrame();
    port.Write(poll);
    // The poll is followed by WaitUntilSent, and all 52 bytes must arrive as well.
    port.WaitUntilSent();
    EXPECT_EQ(unit.ReceiveFromPort(52), BytesOf(poll));
}

TEST_F(QtSerialPortOnPty, ChoosingTheOpenPortAgainReopensIt) {
    OpenPort();
    // Opening a port that is already open must succeed, and the reopened port must still receive:
    // 52 bytes are queued afterwards.
    const PortOpenResult again = port.Open();
    ASSERT_TRUE(again.ok) << again.reason;
    ASSERT_TRUE(unit.SendToPort(BytesOf(BuildPollFrame())));
    ASSERT_TRUE(unit.WaitUntilPortHolds(52));
    EXPECT_EQ(port.BytesQueued(), 52u);
}

TEST_F(QtSerialPortOnPty, ASecondOpenOfTheDeviceSaysWhoHoldsIt) {
    OpenPort();
    QtSerialPort other;
    other.SetDevice(unit.PortPath());
    // A second object on the same path is refused while the first holds it. The reason must name
    // the holder, and the first object must stay open.
    const PortOpenResult refused = other.Open();
    EXPECT_FALSE(refused.ok);
    EXPECT_FALSE(other.IsOpen());
    EXPECT_EQ(refused.device, Text(unit.PortPath()));
    EXPECT_NE(refused.reason.find("in use by another program"), std::string::npos)
        << refused.reason;
    EXPECT_TRUE(port.IsOpen()) << "the first holder keeps the port";

    // Once the first holder closes, the second object's Open on the same path succeeds.
    port.Close();
    const PortOpenResult afterRelease = other.Open();
    EXPECT_TRUE(afterRelease.ok) << afterRelease.reason;
}

TEST_F(QtSerialPortOnPty, TheHintOfARefusedOpenFollowsTheLanguage) {
    OpenPort();
    MessageTable messages;
    QtSerialPort other;
    other.SetDevice(unit.PortPath());
    other.SetMessages(&messages);
    for (const Language language : {Language::German, Language::Czech, Language::English}) {
        const auto index = static_cast<std::uint8_t>(language);
        SCOPED_TRACE(int{index});
        // Apply switches the table to the language with this index. The expected text is the
        // table's own MsgPortBusy template with the path filled in for %1, so the check holds for
        // any translation.
        messages.Apply(index);
        const std::string busy = QString::fromStdString(MessageText(MsgPortBusy, index))
                                     .arg(unit.PortPath())
                                     .toStdString();
        const PortOpenResult refused = other.Open();
        EXPECT_FALSE(refused.ok);
        EXPECT_NE(refused.reason.find(busy), std::string::npos) << refused.reason;
    }
}

// Without the permission, the user learns what to do: join the group that owns the device, or,
// when that group is root's, use the usual group or a udev rule. The device is given to the group
// as serial adapters are, and opened as "nobody" in a child process, since root may open anything.
TEST_F(QtSerialPortOnPty, AnUnpermittedOpenSaysWhichGroupGivesAccess) {
    // The first case needs a group named dialout to own the device; without it the whole test is
    // skipped.
    const group* dialout = getgrnam("dialout");
    if (dialout == nullptr) {
        GTEST_SKIP() << "this system has no group dialout";
    }
    struct Case {
        gid_t owner;
        const char* hintHas;
        const char* hintLacks;
    };
    // When dialout owns the device, the hint names that group and must not mention udev. When
    // group 0 owns it, the hint must point to a udev rule and must not suggest adding the user to
    // root.
    const Case cases[] = {
        {dialout->gr_gid, "group \"dialout\" that owns it", "udev"},
        {0, "udev rule", "-aG root"},
    };
    const QByteArray path = QFile::encodeName(unit.PortPath());
    // Threadsafe death tests start the child by running the test binary again instead of forking
    // the current, threaded process.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hintHas);
        // Changing the owner needs privilege. Without it, the ASSERT ends the test here.
        ASSERT_EQ(chown(path.constData(), 0, c.owner), 0);
        // Mode 0660 gives read and write to owner and group and nothing to others, so the child
        // can reach the device only through the owning group.
        ASSERT_EQ(chmod(path.constData(), 0660), 0);
        // The child prints the reason to stderr, where EXPECT_EXIT matches "not allowed to use".
        // It exits 0 only if the open was refused for the same path with the right hint present
        // and the wrong one absent.
        EXPECT_EXIT(
            {
                if (setgid(65534) != 0 || setuid(65534) != 0) {
                    // Exit code 2 marks a failed identity switch, kept apart from 1, which means a
                    // wrong refusal message.
                    std::exit(2);
                }
                QtSerialPort stranger;
                stranger.SetDevice(unit.PortPath());
                const PortOpenResult refused = stranger.Open();
                std::fprintf(stderr, "%s\n", refused.reason.c_str());
                const bool told = refused.reason.find(c.hintHas) != std::string::npos &&
                                  refused.reason.find(c.hintLacks) == std::string::npos;
                std::exit(!refused.ok && refused.device == path.toStdString() && told ? 0 : 1);
            },
            testing::ExitedWithCode(0), "not allowed to use");
    }
}

TEST(QtSerialPort, AMissingDeviceGivesPathAndReason) {
    const QString path = QStringLiteral("/dev/ttyUSB_not_there");
    // Makes sure the path really is absent, so the refusal comes from a missing device.
    ASSERT_FALSE(QFileInfo::exists(path));
    QtSerialPort port;
    port.SetDevice(path);
    const PortOpenResult refused = port.Open();
    EXPECT_FALSE(refused.ok);
    EXPECT_EQ(refused.device, Text(path));
    EXPECT_FALSE(refused.reason.empty());
    EXPECT_FALSE(port.IsOpen());
}

TEST(QtSerialPort, WithoutADeviceNothingOpensAndNothingIsTold) {
    QtSerialPort port;
    const PortOpenResult none = port.Open();
    EXPECT_FALSE(none.ok);
    // With no device set, Open fails but leaves device and reason empty, so there is nothing to
    // show the user.
    EXPECT_TRUE(none.device.empty());
    EXPECT_TRUE(none.reason.empty());
}

TEST(QtSerialPort, AClosedPortIsInert) {
    QtSerialPort port;
    // Closing twice, before any open, must be harmless.
    port.Close();
    port.Close();
    EXPECT_FALSE(port.IsOpen());
    EXPECT_EQ(port.BytesQueued(), 0u);
    std::array<std::uint8_t, 52> buffer{};
    EXPECT_EQ(port.Read(buffer), 0u);
    // Writing to and waiting on a closed port must do nothing and must not open it.
    port.Write(BuildPollFrame());
    port.WaitUntilSent();
    EXPECT_FALSE(port.IsOpen());
}

// Process CPU time in milliseconds, used to see whether the event loop keeps working while it
// should be idle.
double ProcessCpuMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    // Seconds × 1e3 plus nanoseconds / 1e6; for example, 2 s and 500000000 ns give 2500 ms.
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

// A pulled adapter: whichever call meets the dead line first, the port is closed at once and
// reported once, and the tool does not spin on it afterwards.
TEST(QtSerialPortLoss, AHungUpLineClosesThePortOnceAndQuietly) {
    struct Case {
        const char* meetsTheLoss;
        void (*touch)(QtSerialPort& port);
    };
    // Three ways the port can first meet the dead line: the event loop, a queued-count query, or a
    // write.
    const Case cases[] = {
        {"event loop", [](QtSerialPort&) { RunEventLoopFor(20); }},
        {"queued count", [](QtSerialPort& port) { port.BytesQueued(); }},
        {"write", [](QtSerialPort& port) { port.Write(BuildPollFrame()); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.meetsTheLoss);
        PtyPair unit;
        ASSERT_TRUE(unit.IsOpen());
        QtSerialPort port;
        port.SetDevice(unit.PortPath());
        ASSERT_TRUE(port.Open().ok);
        int reports = 0;
        QString reportedDevice;
        // Counts every PortLost report and keeps the device it named, so the checks below can
        // assert exactly one report for this path.
        QObject::connect(&port, &QtSerialPort::PortLost,
                         [&](const QString& device, const QString& reason) {
                             ++reports;
                             reportedDevice = device;
                             EXPECT_FALSE(reason.isEmpty());
                         });

        // HangUp closes both ends of the pair, so the port's descriptor now refers to a hung-up
        // terminal.
        unit.HangUp();
        c.touch(port);
        EXPECT_FALSE(port.IsOpen()) << "closed at the first error";

        const double cpuBefore = ProcessCpuMilliseconds();
        // Over 200 ms of loop time, less than 50 ms of CPU means the loop mostly waited instead of
        // waking again and again on the dead line.
        RunEventLoopFor(200);
        const double cpuSpent = ProcessCpuMilliseconds() - cpuBefore;
        EXPECT_EQ(reports, 1);
        EXPECT_EQ(reportedDevice, unit.PortPath());
        EXPECT_LT(cpuSpent, 50.0) << "the event loop must not spin on the dead port";
        EXPECT_EQ(port.BytesQueued(), 0u);

        // A fresh pair shows that the same object can be pointed at a new device and opened again
        // after a loss.
        PtyPair back;
        ASSERT_TRUE(back.IsOpen());
        port.SetDevice(back.PortPath());
        const PortOpenResult reopened = port.Open();
        ASSERT_TRUE(reopened.ok) << reopened.reason;
        ASSERT_TRUE(back.SendToPort(BytesOf(BuildPollFrame())));
        ASSERT_TRUE(back.WaitUntilPortHolds(52));
        EXPECT_EQ(port.BytesQueued(), 52u);
    }
}

} // namespace
} // namespace trivox::test
