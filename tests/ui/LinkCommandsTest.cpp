/*
 * Drives the main window's transfer commands against the fixture's test unit and checks what each
 * command leaves on screen and in the unit's image. Each test sets bytes or faults on
 * ports.unit.Unit() before or during a command, presses a function key or a button, then advances
 * the window with Ticks or TickUntil until a message, mode or frame count appears. The tests cover
 * reading with identification, the key and button bindings, programming from the controls, a unit
 * that falls silent while storing, and how live monitor frames fill the labels, the rpm bar and
 * the curve point marking.
 */
#include <QAbstractButton>
#include <QAction>
#include <QProgressBar>
#include <QTest>

#include "WindowFixture.h"
#include "monitor/CurveMarking.h"
#include "monitor/Monitor.h"
#include "params/Identification.h"
#include "params/ParameterFields.h"
#include "ui/LevelBar.h"
#include "ui/WidgetStyle.h"

namespace trivox::test {

using namespace trivox::params;
using namespace trivox::protocol;
using namespace trivox::monitor;
using namespace trivox::link;
using namespace trivox::ui;

namespace {

TEST_F(WindowTest, ReadFromTheUnitEndsVerifiedAndShowsItsIdentification) {
    MakeWindow();
    // Two unit fields differ from the window's defaults, so their arrival on screen shows the read
    // took effect.
    ports.unit.Unit().Image()[field::Omez2] = 123;
    ports.unit.Unit().Image()[field::PocetBodu] = 4;

    // F7 starts the read at once: the mode is already Read before any tick.
    QTest::keyClick(window.get(), Qt::Key_F7);
    EXPECT_EQ(window->Controller().Mode(), TransferMode::Read);
    ASSERT_TRUE(TickUntil([&] { return Text("LabelHlaseni") == "Verify: OK"; }));

    EXPECT_TRUE(Shown("LabelHlaseni"));
    EXPECT_TRUE(Shown("CGaugeProgram"));
    EXPECT_EQ(Find<QProgressBar>("CGaugeProgram")->value(), 3);
    // The expected identification is decoded from the unit's own image, so the labels are compared
    // with the unit's bytes rather than with fixed strings.
    const IdentificationTexts unit = DecodeIdentification(ports.unit.Unit().Image());
    EXPECT_FALSE(unit.VersionText.empty());
    EXPECT_EQ(Text("LabelVerze1").toStdString(), unit.VersionText);
    EXPECT_EQ(Text("LabelVerze2").toStdString(), unit.DateText);
    EXPECT_EQ(Text("LabelVerze3").toStdString(), unit.TimeText);
    // Omez2 byte 123 appears as 12300, so the spinner shows the stored value times 100.
    EXPECT_EQ(Spinner("UpDownOmez2")->value(), 12300);
    // With PocetBodu at 4, the fourth curve row is shown and the fifth is hidden.
    EXPECT_TRUE(Shown("EditRpmAdv4"));
    EXPECT_FALSE(Shown("EditRpmAdv5"));
}

TEST_F(WindowTest, FunctionKeysAndButtonsReachTheirCommands) {
    MakeWindow();
    struct Case {
        Qt::Key key;
        const char* button;
        TransferMode mode;
    };
    const Case cases[] = {
        {Qt::Key_F7, "ButtonRead", TransferMode::Read},
        {Qt::Key_F8, "ButtonVerify", TransferMode::Verify},
        {Qt::Key_F9, "ButtonProgram", TransferMode::Program},
    };
    // Each command starts twice, once by its key and once by its button. The loop waits for Idle
    // before each start, so no transfer starts over one still running.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        ASSERT_TRUE(TickUntil([&] { return window->Controller().Mode() == TransferMode::Idle; }));
        QTest::keyClick(window.get(), c.key);
        EXPECT_EQ(window->Controller().Mode(), c.mode);
        EXPECT_TRUE(Shown("LabelHlaseni")); // the start shows its message at once
        ASSERT_TRUE(TickUntil([&] { return window->Controller().Mode() == TransferMode::Idle; }));
        QTest::mouseClick(Find<QAbstractButton>(c.button), Qt::LeftButton);
        EXPECT_EQ(window->Controller().Mode(), c.mode);
    }
}

TEST_F(WindowTest, ProgramWritesWhatTheControlsShow) {
    MakeWindow();
    Spinner("UpDownBaseAdv")->setValue(17);
    QTest::keyClick(window.get(), Qt::Key_F9);
    ASSERT_TRUE(TickUntil([&] { return Text("LabelHlaseni") == "Programing: OK"; }, 600));
    // The 17 set in the spinner reaches the unit without any read or gather called by the test.
    EXPECT_EQ(ports.unit.Unit().Image()[field::BaseAdv], 17);
    // The window never read this unit: the bytes only the unit knows are still its own.
    const DeviceImage& unit = ports.unit.Unit().Image();
    // 3, 9 and 1 are the unit's own values in these bytes, and the write must leave them.
    EXPECT_EQ((std::array{unit[57], unit[58], unit[69]}), (std::array<std::uint8_t, 3>{3, 9, 1}));

    // Another port may lead to another unit: its bytes are fetched again.
    ports.unit.Unit().Image()[58] = 44;
    window->MenuCom1Click(2);
    QTest::keyClick(window.get(), Qt::Key_F9);
    ASSERT_TRUE(TickUntil([&] { return Text("LabelHlaseni") == "Programing: OK"; }, 600));
    // Had the window reused the 9 it fetched during the first programming run, byte 58 would
    // return to 9 here.
    EXPECT_EQ(ports.unit.Unit().Image()[58], 44);
    // Both programming runs reached the same test unit, so it counts two.
    EXPECT_EQ(ports.unit.Unit().ProgramCount(), 2);
}

TEST_F(WindowTest, UnitFallingSilentWhileSavingEndsInRedInTheWindowsLanguage) {
    // Saving is stretched to 60 s, so the unit can be silenced while the saving message is still
    // up.
    ports.unit.Unit().Timing().savingMs = 60000;
    // The window starts in German, so the failure text must come in German.
    MakeWindow({"DEUTSCH"});
    QTest::keyClick(window.get(), Qt::Key_F9);
    ASSERT_TRUE(TickUntil([&] { return Text("LabelHlaseni") == "Speichern:"; }, 600));
    ports.unit.Unit().Faults().silent = true; // the unit is switched off while it stores
    // Waits until the controller has left its storing phase with the unit silent.
    ASSERT_TRUE(TickUntil([&] { return window->Controller().Storing() == StoringPhase::None; }));
    EXPECT_EQ(Text("LabelHlaseni"),
              "Zündung antwortet beim Speichern nicht: Zündung vor der Fahrt prüfen");
    EXPECT_EQ(Find<QLabel>("LabelHlaseni")->palette().color(QPalette::Window), QColor(255, 0, 0));
    EXPECT_EQ(window->Controller().LastTransfer().Outcome, TransferOutcome::SavingUnitSilent);
    // "Saving:" does not come back from the last countdown heard, and the warning runs out.
    Ticks(kMessageTicks + 5);
    EXPECT_FALSE(Shown("LabelHlaseni"));
}

TEST_F(WindowTest, MonitorFrameFillsTheColumnAndMarksTheNearestCurvePoint) {
    // A steady 1600 rpm between the default points at 1000 and 2000 rpm: point 2 is nearer.
    ports.unit.Unit().Engine().idleRpm = 1600;
    ports.unit.Unit().Engine().peakRpm = 1600;
    // dataError makes the unit report an error, so LabelEeDataErr must be shown below.
    ports.unit.Unit().Faults().dataError = true;
    MakeWindow();
    ASSERT_TRUE(TickUntil([&] { return window->LiveMonitor().FramesAccepted() > 0; }));
    Ticks(1);

    EXPECT_EQ(Text("LabelRpm").trimmed(), "RPM = 1600");
    // The window shows what the monitor decided, captions and colours alike.
    for (const LabelView& view : window->LiveMonitor().Labels()) {
        const QString name = QString::fromUtf8(view.objectName.data(), view.objectName.size());
        EXPECT_EQ(Text(name).toStdString(), view.caption) << view.objectName;
        // These two labels are checked for caption only, not colour.
        if (name != "LabelVersion" && name != "LabelEeDataErr") {
            EXPECT_EQ(Find(name)->palette().color(QPalette::Window), ToQColor(view.colour))
                << view.objectName;
        }
    }
    EXPECT_TRUE(Text("LabelSnimac").startsWith("Pick-up (CPS)"));
    EXPECT_EQ(Find<QLabel>("LabelSnimac")->palette().color(QPalette::Window),
              ToQColor(Colour::Green));
    EXPECT_TRUE(Text("LabelNapeti").startsWith("U = ")) << Text("LabelNapeti").toStdString();
    EXPECT_EQ(Text("LabelMonInput1In"), "Input 1: No");
    EXPECT_EQ(Text("LabelPocetProgramovani"), "Number of Programing= 0");
    EXPECT_TRUE(Shown("LabelEeDataErr"));
    EXPECT_FALSE(Shown("LabelVersion"));
    EXPECT_FALSE(Shown("LabelSpojeni"));
    // 1600 rpm of a 15000 rpm limiter.
    EXPECT_EQ(Find<LevelBar>("CGaugeRpm")->value(), 1600 / 150);

    // MarkedPoint counts from zero: 1 is the point the window numbers 2. At 1600 rpm it lies 400
    // from 2000 and 600 from 1000, and its spinners turn green below.
    EXPECT_EQ(window->LiveMonitor().MarkedPoint(), 1);
    EXPECT_FALSE(window->LiveMonitor().NoPointMarked());
    // Points 1 to 3, each with its rpm and advance spinners: point 2 green, the others the window
    // colour.
    for (int point = 1; point <= 3; ++point) {
        const QColor expected = ToQColor(point == 2 ? Colour::Green : Colour::Window);
        for (QString name : {"UpDownRpmAdv%1", "UpDownAdvance%1"}) {
            name = name.arg(point);
            EXPECT_EQ(Spinner(name)->palette().color(QPalette::Base), expected)
                << name.toStdString();
        }
    }
}

TEST_F(WindowTest, PlaceholdersStayWhileTheUnitIsSilentAndReadoutsReturnWithIt) {
    MakeWindow();
    ASSERT_TRUE(TickUntil([&] { return window->LiveMonitor().FramesAccepted() > 0; }));
    Ticks(1);
    EXPECT_NE(Text("LabelSnimac"), "Pick-up (CPS): ---");

    ports.unit.Unit().Faults().silent = true;
    ASSERT_TRUE(TickUntil([&] { return Shown("LabelSpojeni"); }));
    // Reapplying the language while the unit is silent must keep the placeholder and not bring
    // back the last readout.
    window->ApplyLanguage();
    EXPECT_EQ(Text("LabelSnimac"), "Pick-up (CPS): ---");
    // Ten more silent ticks: nothing may redraw a readout while no frame arrives.
    Ticks(10);
    EXPECT_EQ(Text("LabelSnimac"), "Pick-up (CPS): ---");

    ports.unit.Unit().Faults().silent = false;
    // Clearing silent lets frames return, and the readout replaces the placeholder.
    ASSERT_TRUE(TickUntil([&] { return Text("LabelSnimac") != "Pick-up (CPS): ---"; }));
}

} // namespace
} // namespace trivox::test
