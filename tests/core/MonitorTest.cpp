/*
 * Drives the monitor with made-up link frames and checks what it shows: label captions and
 * colours, the speed gauge, the chart's operating point, and which frames it refuses. The fixture
 * holds one DeviceImage and one MessageTable and builds the Monitor over both. A test may
 * therefore change the image or the language, and the next accepted frame reflects the change.
 * Show builds each frame, overlays bytes, seals it and feeds it to the monitor. Label then finds a
 * readout by object name. The last two tests call the free CurveMarking functions on an image with
 * no monitor at all.
 */
#include <gtest/gtest.h>

#include "LinkTestSupport.h"
#include "monitor/CurveMarking.h"
#include "monitor/Monitor.h"
#include "monitor/OperatingPoint.h"

namespace trivox::test {

using namespace trivox::params;
using namespace trivox::protocol;
using namespace trivox::lang;
using namespace trivox::monitor;

namespace {

namespace mb = monitor_byte;

class MonitorTest : public ::testing::Test {
  protected:
    // The monitor is already built when the body runs, so it holds the image before LoadDefaults
    // fills it. The captions the tests expect are the ones the table gives after Apply(0).
    MonitorTest() {
        messages.Apply(0);
        LoadDefaults(image);
    }
    // Accepts a frame with a turning engine plus the given bytes.
    void Show(std::initializer_list<std::pair<std::size_t, std::uint8_t>> bytes) {
        // Every frame starts fresh from MonitorFrameWith with the pick-up byte at 1, so nothing
        // carries over from an earlier Show. A test that wants a standing engine must list
        // PickupSignal 0 itself.
        LinkFrame frame = MonitorFrameWith({{mb::PickupSignal, 1}});
        for (const auto& [index, value] : bytes) {
            // at() throws on an index past the frame instead of writing beyond it.
            frame.at(index) = value;
        }
        // Sealing comes after the overlay so the seal covers the final bytes.
        // ForeignOrBrokenFramesAreDropped shows that a frame whose check byte no longer matches is
        // refused.
        SealFrame(frame);
        // A fatal failure here returns only from Show, so the calling test goes on checking labels
        // left from the previous frame.
        ASSERT_TRUE(monitor.AcceptMonitorFrame(frame));
    }
    const LabelView& Label(std::string_view name) {
        const LabelView* label = FindLabel(monitor.Labels(), name);
        // A missing label is reported but is not fatal. The shared default LabelView is returned
        // so the caller can still read its caption and colour.
        EXPECT_NE(label, nullptr) << name;
        static const LabelView missing;
        return label != nullptr ? *label : missing;
    }

    // Declared before monitor, as is messages, so both exist when monitor is constructed over
    // them.
    DeviceImage image;
    MessageTable messages;
    Monitor monitor{image, messages};
};

// Low and High split a 16-bit value into the two frame bytes, low byte at the lower index: 12350
// gives 62 and 48.
std::uint8_t Low(int v) {
    return static_cast<std::uint8_t>(v & 0xFF);
}
std::uint8_t High(int v) {
    return static_cast<std::uint8_t>(v >> 8);
}

// Bands as the cases pin them: up to 7000 mV is red, 7001 to 11000 yellow, 11001 to 14998 plain,
// 14999 to 17998 yellow, and from 17999 red. The caption rounds to one decimal (12350 shows 12.4,
// 14998 shows 15.0) and pads the volts to two places.
TEST_F(MonitorTest, VoltageBandsAndFormat) {
    struct Case {
        int millivolts;
        Colour colour;
        const char* caption;
    };
    const Case cases[] = {
        {7000, Colour::Red, "U =  7.0 [V]"},
        {7001, Colour::Yellow, "U =  7.0 [V]"},
        {9500, Colour::Yellow, "U =  9.5 [V]"},
        {11000, Colour::Yellow, "U = 11.0 [V]"},
        {11001, Colour::ButtonFace, "U = 11.0 [V]"},
        {12350, Colour::ButtonFace, "U = 12.4 [V]"},
        {14998, Colour::ButtonFace, "U = 15.0 [V]"},
        {14999, Colour::Yellow, "U = 15.0 [V]"},
        {17998, Colour::Yellow, "U = 18.0 [V]"},
        {17999, Colour::Red, "U = 18.0 [V]"},
        {0, Colour::Red, "U =  0.0 [V]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.millivolts);
        Show({{mb::Voltage, Low(c.millivolts)}, {mb::Voltage + 1, High(c.millivolts)}});
        EXPECT_EQ(Label("LabelNapeti").colour, c.colour);
        EXPECT_EQ(Label("LabelNapeti").caption, c.caption);
    }
}

TEST_F(MonitorTest, FlagLabels) {
    struct Case {
        const char* label;
        std::size_t byte;
        const char* on;
        const char* off;
        Colour colour;
    };
    const Case cases[] = {
        {"LabelMonStartLimiterOut", mb::StartLimiter, "Start limiter: Yes", "Start limiter: No",
         Colour::Magenta},
        {"LabelMonHardLimiter", mb::Limiter, "Limiter - Yes", "Limiter - No", Colour::Red},
        {"LabelMonLedRazeni", mb::ShiftLight, "Gear shift light - Yes", "Gear shift light - No",
         Colour::Yellow},
        {"LabelClutchMon", mb::ClutchMaster, "Clutch master - Yes", "Clutch master - No",
         Colour::Red},
        {"LabelMonRetard", mb::RetardActive, "Retard - Yes", "Retard - No", Colour::Cyan},
        {"LabelBlocking", mb::MotorOff, "Motor off - Yes", "Motor off - No", Colour::Red},
        {"LabelKillSwitch", mb::KillSwitch, "Kill switch - Yes", "Kill switch - No", Colour::Red},
        {"LabelMonInput1In", mb::Input1Active, "Input 1: Yes", "Input 1: No", Colour::Magenta},
        {"LabelMonInput2In", mb::Input2Active, "Input 2: Yes", "Input 2: No", Colour::Cyan},
        {"LabelSnimac", mb::PickupSignal, "Pick-up (CPS) -  is running",
         "Pick-up (CPS) -  no signal", Colour::Green},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        Show({{c.byte, 7}}); // any value but 0 means yes
        EXPECT_EQ(Label(c.label).caption, c.on);
        EXPECT_EQ(Label(c.label).colour, c.colour);
        // The same byte at 0 must bring back the plain colour. For LabelSnimac this frame also
        // stops the engine.
        Show({{c.byte, 0}});
        EXPECT_EQ(Label(c.label).caption, c.off);
        EXPECT_EQ(Label(c.label).colour, Colour::ButtonFace);
    }
}

// The caption shows AdvanceNow less 100, so 112 reads 12 and 95 reads -5. Yellow marks an advance
// at or above AdvanceMax (130 with max 30, 100 with max 0). A set BasicAdvance or a missing
// pick-up signal replaces the number with Basic.
TEST_F(MonitorTest, AdvanceLabel) {
    struct Case {
        std::uint8_t now, max, pickup, basic;
        const char* caption;
        Colour colour;
    };
    const Case cases[] = {
        {112, 30, 1, 0, "Advance = 12\xC2\xB0 /max 30\xC2\xB0", Colour::ButtonFace},
        {130, 30, 1, 0, "Advance = 30\xC2\xB0 /max 30\xC2\xB0", Colour::Yellow},
        {100, 0, 1, 0, "Advance = 0\xC2\xB0 /max 0\xC2\xB0", Colour::Yellow},
        {95, 20, 1, 0, "Advance = -5\xC2\xB0 /max 20\xC2\xB0", Colour::ButtonFace},
        {112, 30, 1, 1, "Advance = Basic", Colour::ButtonFace},
        {140, 30, 0, 0, "Advance = Basic", Colour::Yellow}, // colour compared even then
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        Show({{mb::AdvanceNow, c.now},
              {mb::AdvanceMax, c.max},
              {mb::PickupSignal, c.pickup},
              {mb::BasicAdvance, c.basic}});
        EXPECT_EQ(Label("LabelMon_Advance").caption, c.caption);
        EXPECT_EQ(Label("LabelMon_Advance").colour, c.colour);
    }
}

// The chart's live dot: the speed shown and the advance in force, whatever the label says.
TEST_F(MonitorTest, OperatingPointIsTheSpeedAndTheAdvanceInForce) {
    // The optional stays empty until a frame has been accepted.
    EXPECT_EQ(OperatingPoint(monitor), std::nullopt) << "before the first frame";
    struct Case {
        int rpm;
        std::uint8_t now, pickup, basic;
        std::optional<CurveValue> point;
    };
    // The advance is AdvanceNow less 100, as for the label, and is kept even when BasicAdvance is
    // set (110 gives 10). A pick-up byte of 0 gives no point at all.
    const Case cases[] = {
        {4200, 124, 1, 0, CurveValue{4200, 24}},
        {800, 110, 1, 1, CurveValue{800, 10}},  // the base advance below the first point
        {3000, 95, 1, 0, CurveValue{3000, -5}}, // retarded below zero
        {3000, 124, 0, 0, std::nullopt},        // no pick-up signal: the engine stands
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rpm);
        Show({{mb::EngineSpeed, Low(c.rpm)},
              {mb::EngineSpeed + 1, High(c.rpm)},
              {mb::AdvanceNow, c.now},
              {mb::PickupSignal, c.pickup},
              {mb::BasicAdvance, c.basic}});
        EXPECT_EQ(OperatingPoint(monitor), c.point);
    }
}

TEST_F(MonitorTest, PolarityAndStandstill) {
    // The frame carries 3000 rpm, but with the pick-up byte at 0 both the speed and the gauge read
    // 0 and the polarity shows as unknown.
    Show({{mb::EngineSpeed, Low(3000)}, {mb::EngineSpeed + 1, High(3000)}, {mb::PickupSignal, 0}});
    EXPECT_EQ(monitor.MonitorRpm(), 0);
    EXPECT_EQ(monitor.RpmGauge(), 0);
    EXPECT_EQ(Label("LabelRpm").caption, "RPM = 0 ");
    EXPECT_EQ(Label("LabelPolaritaMer").caption, "Polarity of CKPS: ---");
    EXPECT_EQ(Label("LabelPolaritaMer").colour, Colour::ButtonFace);
    // Marking at standstill leaves no point marked.
    monitor.MarkCurvePoint();
    EXPECT_TRUE(monitor.NoPointMarked());

    // Show sets the pick-up byte again, so the engine turns at 3000 rpm here. With
    // PolarityAccepted still 0 the polarity shows red.
    Show({{mb::EngineSpeed, Low(3000)}, {mb::EngineSpeed + 1, High(3000)}});
    EXPECT_EQ(Label("LabelRpm").caption, "RPM = 3000 ");
    EXPECT_EQ(Label("LabelPolaritaMer").caption, "Polarity of CKPS: Positive");
    EXPECT_EQ(Label("LabelPolaritaMer").colour, Colour::Red); // not accepted while turning
    // PolarityMeasured 1 reads Negative, and PolarityAccepted 1 brings back the plain colour.
    Show({{mb::EngineSpeed, Low(3000)},
          {mb::EngineSpeed + 1, High(3000)},
          {mb::PolarityMeasured, 1},
          {mb::PolarityAccepted, 1}});
    EXPECT_EQ(Label("LabelPolaritaMer").caption, "Polarity of CKPS: Negative");
    EXPECT_EQ(Label("LabelPolaritaMer").colour, Colour::ButtonFace);
}

TEST_F(MonitorTest, SpeedBarIsFullAtTheLimiter) {
    struct Case {
        std::uint8_t omez2;
        int rpm;
        int gauge;
    };
    // The cases put full scale at Omez2 hundreds of rpm, so 150 gives 15000, capped at 100. 149
    // rpm against 15000 truncates to 0. With Omez2 at 0 they imply a 10000 rpm scale, since 3000
    // gives 30.
    const Case cases[] = {{150, 15000, 100}, {150, 7500, 50}, {150, 20000, 100},
                          {0, 3000, 30},     {0, 65535, 100}, {150, 149, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rpm);
        // The monitor reads the shared image at each frame, so the byte changed here takes effect
        // at the next Show.
        image[field::Omez2] = c.omez2;
        Show({{mb::EngineSpeed, Low(c.rpm)}, {mb::EngineSpeed + 1, High(c.rpm)}});
        EXPECT_EQ(monitor.RpmGauge(), c.gauge);
    }
}

TEST_F(MonitorTest, WarningsCounterAndTestValues) {
    // Version 46 with no data error hides both warnings.
    Show({{mb::UnitVersion, 46}, {mb::DataError, 0}});
    EXPECT_EQ(Label("LabelVersion").visible, false);
    EXPECT_EQ(Label("LabelEeDataErr").visible, false);
    // Test values take two bytes each from TestFirst, low byte first. Test1 reads TestFirst and
    // TestFirst+1; Test8 reads +14 and +15, giving 1000 from 232 and 3.
    Show({{mb::UnitVersion, 45},
          {mb::DataError, 1},
          {mb::ProgramCount, Low(300)},
          {mb::ProgramCount + 1, High(300)},
          {mb::TestFirst, 5},
          {mb::TestFirst + 14, Low(1000)},
          {mb::TestFirst + 15, High(1000)},
          {mb::SavingCountdown, 35}});
    EXPECT_EQ(Label("LabelVersion").visible, true);
    EXPECT_EQ(Label("LabelVersion").caption,
              "Unmatched version of PC and Ignition programs!  PC-46, IGN-45");
    EXPECT_EQ(Label("LabelEeDataErr").visible, true);
    EXPECT_EQ(Label("LabelPocetProgramovani").caption, "Number of Programing= 300");
    EXPECT_EQ(Label("LabelTest1").caption, "Test1 = 5 ");
    EXPECT_EQ(Label("LabelTest8").caption, "Test8 = 1000 ");
    EXPECT_EQ(monitor.SavingCountdown(), 35);
}

TEST_F(MonitorTest, ForeignOrBrokenFramesAreDropped) {
    Show({{mb::ProgramCount, 9}});
    // A snapshot of the record from the accepted frame, compared after the refusals.
    const auto record = monitor.MonitorRecord();
    LinkFrame broken = MonitorFrameWith({{mb::ProgramCount, 1}});
    // The check byte is changed without resealing, so the seal no longer matches.
    broken[kCheckByteIndex] ^= 0x01;
    LinkFrame foreign = MonitorFrameWith({{mb::ProgramCount, 1}});
    // The frame is resealed after the change, so only the first byte can be why it is refused. A
    // first byte of 0xC0 is refused while 0xBF below is accepted.
    foreign[0] = 0xC0;
    SealFrame(foreign);
    EXPECT_FALSE(monitor.AcceptMonitorFrame(broken));
    EXPECT_FALSE(monitor.AcceptMonitorFrame(foreign));
    EXPECT_EQ(monitor.MonitorRecord(), record);
    LinkFrame sibling = MonitorFrameWith({{mb::ProgramCount, 1}});
    sibling[0] = 0xBF;
    SealFrame(sibling);
    EXPECT_TRUE(monitor.AcceptMonitorFrame(sibling));
}

TEST_F(MonitorTest, CaptionsFollowTheLanguage) {
    // The language changes on the shared table after construction. Both the next frame and
    // placeholders built from the table follow it.
    messages.Apply(static_cast<std::uint8_t>(Language::German));
    Show({{mb::Limiter, 1}});
    EXPECT_EQ(Label("LabelMonHardLimiter").caption, "Begrenzer - Ja");
    // Placeholders are built from the message table alone, with no frame.
    const std::vector<LabelView> placeholders = MonitorPlaceholders(messages);
    ASSERT_NE(FindLabel(placeholders, "LabelMon_Advance"), nullptr);
    EXPECT_EQ(FindLabel(placeholders, "LabelMon_Advance")->caption,
              "Vorz\xC3\xBCndung= --- [\xC2\xB0]");
    EXPECT_EQ(FindLabel(placeholders, "LabelMonStartLimiterOut")->caption, "Startbegrenzer: ---");
    EXPECT_EQ(FindLabel(placeholders, "LabelMonInput2In")->caption, "Eingang 2: ---");
    EXPECT_EQ(FindLabel(placeholders, "LabelPocetProgramovani")->caption,
              "Programmierungsanzahl=  ---");
}

TEST_F(MonitorTest, EveryReadoutOnceAFrameUnderItsLabelsName) {
    // The window finds each readout's widget by the readout alone: a readout left out, doubled
    // or paired with another label's name would leave a widget stale or write into the wrong one.
    Show({});
    // One counter per readout index. at() throws if a label carries a readout outside the range.
    std::array<int, kReadoutCount> seen{};
    for (const LabelView& view : monitor.Labels()) {
        SCOPED_TRACE(view.objectName);
        ++seen.at(static_cast<std::size_t>(view.readout));
        EXPECT_EQ(view.objectName, ReadoutObjectName(view.readout));
    }
    // Each readout must appear exactly once among the labels from a single frame.
    for (std::size_t i = 0; i < kReadoutCount; ++i) {
        EXPECT_EQ(seen.at(i), 1) << kReadoutObjectNames.at(i);
    }
    // Placeholders are checked only for matching names, not counted.
    for (const LabelView& placeholder : MonitorPlaceholders(messages)) {
        EXPECT_EQ(placeholder.objectName, ReadoutObjectName(placeholder.readout));
    }
}

// The cases treat speed in whole hundreds of rpm. 2599 counts as 2500, the midpoint of 2000 and
// 3000, and the tie goes to the lower point 1, while 2600 goes to point 2. Below the first point,
// as at 900, nothing is marked.
TEST(CurveMarking, NearestPointWithTiesToTheLowerOne) {
    DeviceImage image;
    LoadDefaults(image);
    image[field::PocetBodu] = 3; // points at 1000, 2000, 3000 rpm
    struct Case {
        int rpm;
        bool none;
        std::uint8_t point;
    };
    const Case cases[] = {{0, true, 0},
                          {900, true, 0},
                          {1000, false, 0},
                          {1500, false, 0},
                          {1600, false, 1},
                          {2500, false, 1},
                          {2599, false, 1},
                          {2600, false, 2},
                          {3500, false, 2},
                          {9000, false, 2},
                          // Beyond 25500 rpm the speed saturates instead of wrapping to a low one.
                          {25600, false, 2},
                          {65535, false, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rpm);
        const CurveMark mark = MarkCurvePoint(static_cast<std::uint16_t>(c.rpm), image);
        EXPECT_EQ(mark.NoPointMarked, c.none);
        EXPECT_EQ(mark.MarkedPoint, c.point);
        const auto colours = CurveFieldColours(mark);
        // Exactly one field is green when a point is marked, and it is the marked one; none is
        // green otherwise.
        EXPECT_EQ(std::count(colours.begin(), colours.end(), Colour::Green), c.none ? 0 : 1);
        if (!c.none) {
            EXPECT_EQ(colours.at(c.point), Colour::Green);
        }
    }
}

// Any count above 15 from a file acts as 15, so 20000 rpm marks the last point, 14. A count of 0
// marks nothing.
TEST(CurveMarking, PointCountFromAFileIsLimitedToFifteen) {
    DeviceImage image;
    LoadDefaults(image); // points at 1000 .. 15000 rpm
    for (const std::uint8_t count : {15, 16, 200, 255}) {
        image[field::PocetBodu] = count;
        EXPECT_EQ(MarkCurvePoint(20000, image), (CurveMark{14, false})) << int{count};
    }
    // 30000 rpm, past the saturation, still lands on the last point.
    EXPECT_EQ(MarkCurvePoint(30000, image), (CurveMark{14, false}));
    image[field::PocetBodu] = 0;
    EXPECT_TRUE(MarkCurvePoint(20000, image).NoPointMarked);
}

} // namespace
} // namespace trivox::test
