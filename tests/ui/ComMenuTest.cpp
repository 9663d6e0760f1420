// The Com menu on the system's own ports: a folder of device links to real pseudo-terminals
// stands for /dev, so that adapters can be plugged in while the window runs.

#include <QAction>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QTemporaryDir>

#include "PtyPair.h"
#include "WindowFixture.h"
#include "platform/QtSerialPort.h"

namespace trivox::test {

using namespace trivox::protocol;
using namespace trivox::platform;
using namespace trivox::ui;

namespace {

// Each test builds its windows over a temporary folder that stands for /dev, with two
// pseudo-terminal pairs acting as the built-in port and a plugged-in adapter; the tests call Tick
// themselves, so polls happen only when a test asks.
class ComMenuTest : public ::testing::Test {
  protected:
    // Every test links devices into the folder, so a missing folder or pseudo-terminal stops the
    // test before any window is made.
    void SetUp() override {
        ASSERT_TRUE(devices.isValid());
        ASSERT_TRUE(builtIn.IsOpen() && adapter.IsOpen()) << "no pseudo-terminal";
    }

    // A device appears in the folder, as when an adapter is plugged in.
    void Plug(const QString& name, const PtyPair& pty) {
        // The link is a symbolic link named in the folder that points at the pseudo-terminal's
        // port end; QFile::link does not overwrite, so plugging the same name twice fails.
        ASSERT_TRUE(QFile::link(pty.PortPath(), Device(name))) << name.toStdString();
    }
    QString Device(const QString& name) const { return devices.filePath(name); }

    // `pins` gives Com numbers a fixed device path, and that number keeps the device at every
    // opening of the menu.
    void MakeWindow(QStringList arguments = {}, QMap<int, QString> pins = {}) {
        WindowOptions options;
        options.arguments = std::move(arguments);
        options.deviceDirectory = devices.path();
        options.portDevices = std::move(pins);
        options.timerRunning = false;
        options.settingsFolder = settings.path();
        options.backupFolder = settings.filePath("backups");
        window.reset(); // the port is free before the next window opens it
        window = std::make_unique<TFormHlav>(options);
        window->show();
        QApplication::setActiveWindow(window.get());
        // Waiting for activation makes the menu and key events of the test reach this window.
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }

    // EXPECT is used rather than ASSERT because gtest's ASSERT macros only work in functions
    // returning void.
    QMenu* OpenComMenu() {
        auto* menu = window->findChild<QMenu*>("MenuCom");
        EXPECT_TRUE(OpenFromMenuBar(*window, menu));
        return menu;
    }
    QAction* Item(int number) const {
        return window->findChild<QAction*>(QString("MenuCom%1").arg(number));
    }
    // The item text is split at tabs and the second field is the device path; for example
    // "1\t/tmp/x/ttyS0" gives "/tmp/x/ttyS0".
    QString DeviceShown(int number) const { return Item(number)->text().section('\t', 1); }

    // Whether the window's polls reach that end: it sends one every sixth tick.
    bool PollsReach(PtyPair& pty) {
        // Seven ticks cover a full six-tick period whatever count the window has reached, so at
        // least one poll is sent.
        for (int i = 0; i < 7; ++i) {
            window->Tick();
        }
        // Waits up to 300 ms for a whole frame at that end; a shorter read means the open port is
        // another one.
        return pty.ReceiveFromPort(kFrameSize, 300).size() == static_cast<qsizetype>(kFrameSize);
    }

    QTemporaryDir devices;
    QTemporaryDir settings;
    PtyPair builtIn;
    PtyPair adapter;
    // Members are destroyed in reverse order, so the window closes its port before the
    // pseudo-terminals go.
    std::unique_ptr<TFormHlav> window;
};

TEST_F(ComMenuTest, AnItemOpensTheDeviceItShowedAndTheNextOpeningShowsTheNewOrder) {
    Plug("ttyS0", builtIn);
    MakeWindow();
    EXPECT_TRUE(Item(1)->isChecked());
    QMenu* menu = OpenComMenu();
    EXPECT_EQ(DeviceShown(1), Device("ttyS0"));
    EXPECT_EQ(DeviceShown(2), Device("ttyS1") + " (not present)");

    // An adapter arrives while the menu shows; it takes number 1 only from the next opening.
    Plug("ttyUSB0", adapter);
    // The menu still shows the order from its opening, so number 1 here is ttyS0 and not the
    // adapter just plugged.
    Item(1)->trigger();
    menu->hide();
    EXPECT_TRUE(PollsReach(builtIn));
    EXPECT_TRUE(adapter.ReceiveFromPort(1, 100).isEmpty());

    // Reopening lists the devices again: the adapter takes number 1, and the check mark follows
    // the open ttyS0 to number 2.
    menu = OpenComMenu();
    EXPECT_EQ(DeviceShown(1), Device("ttyUSB0"));
    EXPECT_EQ(DeviceShown(2), Device("ttyS0"));
    EXPECT_FALSE(Item(1)->isChecked()) << "number 1 no longer means the open device";
    EXPECT_TRUE(Item(2)->isChecked());
    // The open menu is saved as a picture in the screenshot folder.
    const QString picture = QDir(TRIVOX_SCREENSHOT_DIR).filePath("com-menu.png");
    EXPECT_TRUE(menu->grab().save(picture)) << picture.toStdString();
    Item(1)->trigger();
    menu->hide();
    EXPECT_TRUE(PollsReach(adapter));
    EXPECT_TRUE(Item(1)->isChecked());
    EXPECT_FALSE(Item(2)->isChecked());
}

TEST_F(ComMenuTest, APinnedNumberKeepsItsDeviceAcrossOpenings) {
    Plug("ttyS0", builtIn);
    MakeWindow({}, {{3, adapter.PortPath()}});
    // The second opening lists the devices again, and the pinned number must still point at the
    // adapter.
    for (int opening = 0; opening < 2; ++opening) {
        SCOPED_TRACE(opening);
        QMenu* menu = OpenComMenu();
        EXPECT_EQ(DeviceShown(3), adapter.PortPath());
        Item(3)->trigger();
        menu->hide();
        EXPECT_TRUE(PollsReach(adapter));
        EXPECT_TRUE(Item(3)->isChecked());
        EXPECT_FALSE(Item(1)->isChecked());
    }
}

TEST_F(ComMenuTest, OurOwnTextsFollowTheLanguage) {
    struct Case {
        QStringList arguments;
        QString simulated;
        QString hint;
        QString missing;
    };
    // The window's arguments choose the language; an empty list gives the English texts.
    const Case cases[] = {
        {{}, "Simulated unit", "Connect to the virtual unit built into this tool", "(not present)"},
        {{"DEUTSCH"},
         "Simulierte Zündung",
         "Mit der in dieses Programm eingebauten virtuellen Zündung verbinden",
         "(nicht vorhanden)"},
        {{"FRANCE"},
         "Boîtier simulé",
         "Se connecter au boîtier virtuel intégré à ce programme",
         "(absent)"},
        {{"CESKY"},
         "Simulované zapalování",
         "Připojit k virtuálnímu zapalování vestavěnému v tomto programu",
         "(nepřítomno)"},
    };
    Plug("ttyS0", builtIn);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.simulated.toStdString());
        MakeWindow(c.arguments);
        const auto* simulated = window->findChild<QAction*>("MenuSimulated");
        EXPECT_EQ(simulated->text(), c.simulated);
        EXPECT_EQ(simulated->statusTip(), c.hint);
        QMenu* menu = OpenComMenu();
        // ttyS1 is never plugged, so its item carries the language's "not present" mark.
        EXPECT_EQ(DeviceShown(2), Device("ttyS1") + ' ' + c.missing);
        menu->hide();
    }
}

TEST_F(ComMenuTest, ARefusedOpenIsExplainedInTheLanguageAndLeavesNoItemChecked) {
    Plug("ttyS0", builtIn);
    // Another port object holds the adapter's end open before the window starts, so the window's
    // open of pinned number 2 is refused.
    QtSerialPort otherProgram;
    otherProgram.SetDevice(adapter.PortPath());
    ASSERT_TRUE(otherProgram.Open().ok);
    MakeWindow({"DEUTSCH"}, {{2, adapter.PortPath()}});
    // The closer is armed first, so it is waiting when the modal box appears.
    ModalBoxCloser closer;
    closer.Arm();
    Item(2)->trigger();
    EXPECT_EQ(closer.boxesSeen, 1);
    EXPECT_TRUE(closer.informativeText.startsWith(adapter.PortPath()));
    EXPECT_TRUE(closer.informativeText.contains(adapter.PortPath() +
                                                " wird von einem anderen Programm benutzt"))
        << closer.informativeText.toStdString();
    EXPECT_FALSE(Item(1)->isChecked());
    EXPECT_FALSE(Item(2)->isChecked());
}

TEST_F(ComMenuTest, ALostPortIsReportedInTheLanguageAndLosesItsCheckMark) {
    // Pinning number 1 to the adapter makes the window open it at start-up, so it starts checked.
    MakeWindow({"DEUTSCH"}, {{1, adapter.PortPath()}});
    ASSERT_TRUE(Item(1)->isChecked());
    adapter.HangUp();
    ModalBoxCloser closer;
    closer.Arm(100);
    window->Tick(); // the tick's look at the port meets the hang-up
    // The wait gives the box time to show and be closed before the counts are checked.
    QTest::qWait(300);
    EXPECT_EQ(closer.boxesSeen, 1);
    EXPECT_EQ(closer.text, "Die Verbindung zum Anschluss wurde unterbrochen.");
    EXPECT_TRUE(closer.informativeText.startsWith(adapter.PortPath()))
        << closer.informativeText.toStdString();
    EXPECT_FALSE(Item(1)->isChecked());
}

} // namespace
} // namespace trivox::test
