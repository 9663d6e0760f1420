/*
 * Tests the main window's Com menu against the fixture's test ports: how items are labelled and
 * checked, what happens when a port refuses to open or has no device, and how a simulated unit
 * replaces a numbered port and back. Also tests how a port chosen on the command line is opened at
 * start-up. Each test triggers menu actions directly, arms a ModalBoxCloser before any action that
 * raises an error box, and reads what the box said from the closer. ports records what the window
 * asked of it, such as descriptionsAsked and devicesAsked.
 */
#include <QAction>
#include <QMenu>

#include "WindowFixture.h"

namespace trivox::test {

using namespace trivox::ui;
using namespace trivox::platform;

namespace {

TEST_F(WindowTest, ComItemsShowTheirDeviceAndCarryOneCheckMark) {
    MakeWindow();
    EXPECT_EQ(ports.descriptionsAsked, 0) << "the devices are described as the menu opens";
    auto* menu = Find<QMenu>("MenuCom");
    ASSERT_TRUE(OpenFromMenuBar(*window, menu));
    // Item 10 takes its mnemonic on the 0 and shows its device after a tab, so number 10 maps to
    // /dev/ttyTEST9.
    EXPECT_EQ(Find<QAction>("MenuCom10")->text(), "Com 1&0\t/dev/ttyTEST9");
    menu->hide();
    Find<QAction>("MenuCom3")->trigger();
    EXPECT_EQ(window->CurrentSession().ComPort, 3);
    // Of the ten items, only the chosen one is checked.
    for (int number = 1; number <= 10; ++number) {
        EXPECT_EQ(Find<QAction>(QString("MenuCom%1").arg(number))->isChecked(), number == 3);
    }
    EXPECT_TRUE(ports.unit.IsOpen());
}

TEST_F(WindowTest, PortThatWillNotOpenIsReportedAndLeavesNoItemChecked) {
    MakeWindow();
    // Port 2 is made to refuse, and the closer captures the box's texts.
    ports.refusedNumber = 2;
    ModalBoxCloser closer;
    bool checkedDuringBox = true;
    // Records the mark while the box is still up, so the mark must already be cleared when the
    // message appears.
    closer.beforeClose = [&] { checkedDuringBox = Find<QAction>("MenuCom2")->isChecked(); };
    closer.Arm();
    Find<QAction>("MenuCom2")->trigger();
    EXPECT_EQ(closer.boxesSeen, 1);
    EXPECT_EQ(closer.text, "Com opening error!");
    EXPECT_TRUE(closer.informativeText.contains("/dev/ttyTEST2"));
    EXPECT_TRUE(closer.informativeText.contains("dialout"));
    EXPECT_EQ(window->CurrentSession().ComPort, 2); // the choice is kept for the next start
    EXPECT_FALSE(ports.unit.IsOpen());              // the old port was closed first
    EXPECT_FALSE(checkedDuringBox);
    for (int number = 1; number <= 10; ++number) {
        EXPECT_FALSE(Find<QAction>(QString("MenuCom%1").arg(number))->isChecked()) << number;
    }
    EXPECT_FALSE(Find<QAction>("MenuSimulated")->isChecked());

    // The link goes on without a port: silence, then the indicator.
    Ticks(19);
    // Nineteen ticks with no port bring up the silence indicator.
    EXPECT_TRUE(Shown("LabelSpojeni"));
}

TEST_F(WindowTest, NumberWithoutADeviceIsToldInTheLanguage) {
    MakeWindow({"DEUTSCH"});
    ports.refusedNumber = 2;
    ports.refusing.answer = {}; // no device behind the number: nothing was tried
    ModalBoxCloser closer;
    closer.Arm();
    Find<QAction>("MenuCom2")->trigger();
    EXPECT_EQ(closer.boxesSeen, 1);
    // The whole informative text is the German sentence, with the port number filled in.
    EXPECT_EQ(closer.informativeText, "Com 2 hat auf diesem Computer kein Gerät.");
}

TEST_F(WindowTest, PortErrorAtStartUpIsShownAndStartUpCompletesWhileTicksRun) {
    ports.refusedNumber = 1;
    ModalBoxCloser closer;
    std::uint64_t ticksWhileOpen = 0;
    // The box appears while MakeWindow is still running, so the window is found among the
    // top-level widgets.
    closer.beforeClose = [&] {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (auto* form = qobject_cast<TFormHlav*>(widget)) {
                ticksWhileOpen = form->Controller().Counters().Ticks;
            }
        }
    };
    closer.Arm(400);
    MakeWindow({}, false, true);
    EXPECT_EQ(closer.boxesSeen, 1);
    EXPECT_GE(ticksWhileOpen, 1u); // the 55 ms timer ran inside the box's own event loop
    EXPECT_EQ(closer.text, "Com opening error!"); // the message table exists by then
    // 2000 is the default rpm of point 2, so the default set was shown despite the box during
    // start-up.
    EXPECT_EQ(Spinner("UpDownRpmAdv2")->value(), 2000);
    EXPECT_FALSE(Shown("LabelHlaseni"));
}

TEST_F(WindowTest, SimulatedUnitReplacesTheNumberedPortAndBack) {
    // With true as the second argument, the window starts on the simulated unit and leaves the
    // numbered port closed.
    MakeWindow({}, true);
    EXPECT_TRUE(ports.simulated.IsOpen());
    EXPECT_FALSE(ports.unit.IsOpen());
    EXPECT_TRUE(Find<QAction>("MenuSimulated")->isChecked());
    EXPECT_FALSE(Find<QAction>("MenuCom1")->isChecked());
    ASSERT_TRUE(TickUntil([&] { return window->LiveMonitor().FramesAccepted() > 0; }));

    Find<QAction>("MenuCom1")->trigger();
    EXPECT_FALSE(ports.simulated.IsOpen());
    EXPECT_TRUE(ports.unit.IsOpen());
    EXPECT_FALSE(Find<QAction>("MenuSimulated")->isChecked());
    EXPECT_TRUE(window->UsesSimulatedUnit() == false);

    Find<QAction>("MenuSimulated")->trigger();
    EXPECT_TRUE(ports.simulated.IsOpen());
    EXPECT_EQ(window->CurrentSession().ComPort, 1); // kept for the next start
}

TEST_F(WindowTest, ThePortChosenOnTheCommandLineIsOpenedAtStartUp) {
    struct Case {
        const char* choice;
        int comPort;           // what the session keeps
        const char* checkedAt; // the one item with the check mark
        bool simulated;
    };
    const Case cases[] = {
        {"3", 3, "MenuCom3", false},
        {"/dev/ttyTEST4", 1, "MenuCom5", false}, // the device that number 5 means
        {"sim", 1, "MenuSimulated", true},
        {"sim:silent", 1, "MenuSimulated", true},
    };
    // Each case builds its own window and resets it at the end, so the next case starts fresh on
    // the same ports.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.choice);
        const PortChoiceParse parsed = ParsePortChoice(c.choice);
        ASSERT_EQ(parsed.error, "");
        MakeWindowOn(parsed.choice);
        EXPECT_EQ(window->CurrentSession().ComPort, c.comPort);
        EXPECT_EQ(window->UsesSimulatedUnit(), c.simulated);
        EXPECT_EQ((c.simulated ? ports.simulated : ports.unit).IsOpen(), true);
        // Only checkable items are compared, because the other actions carry no mark.
        for (const auto* item : Find<QMenu>("MenuCom")->actions()) {
            if (item->isCheckable()) {
                EXPECT_EQ(item->isChecked(), item->objectName() == c.checkedAt)
                    << item->objectName().toStdString();
            }
        }
        window.reset();
    }
    // Only the device path case asks for a device by name. Numbers and sim choices never do.
    EXPECT_EQ(ports.devicesAsked, QStringList{"/dev/ttyTEST4"});
}

TEST_F(WindowTest, TheVirtualUnitKeepsItsCommandLineFaultsWhenChosenAgain) {
    // The faults given after sim must survive switching to Com 1 and back to the simulated unit.
    const PortChoiceParse parsed = ParsePortChoice("sim:silent,format-version=45");
    ASSERT_EQ(parsed.error, "");
    MakeWindowOn(parsed.choice);
    EXPECT_TRUE(ports.simulated.Unit().Faults().silent);

    Find<QAction>("MenuCom1")->trigger();
    Find<QAction>("MenuSimulated")->trigger();
    EXPECT_TRUE(ports.simulated.IsOpen());
    EXPECT_TRUE(ports.simulated.Unit().Faults().silent);
    EXPECT_EQ(ports.simulated.Unit().Faults().formatVersion, 45);
}

} // namespace
} // namespace trivox::test
