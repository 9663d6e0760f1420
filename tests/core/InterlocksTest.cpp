/*
 * Tests ComputeInterlocks, which derives visibility, enabling and colours of the parameter window
 * from an image and view options such as Printing. ImageWith starts from LoadDefaults and then
 * sets only the two input functions and the keying code. The tests check how the curve-point
 * count, the input functions, the keying code and the check-box states each feed their own flags.
 */
#include <gtest/gtest.h>

#include "params/Interlocks.h"
#include "params/ParameterCodes.h"
#include "params/ParameterFields.h"
#include "params/ParameterSet.h"

namespace trivox::test {

using namespace trivox::params;

namespace {

// The bike argument defaults to 0, which the keying test shows is the only code that leaves
// polarity and ignitions editable.
DeviceImage ImageWith(std::uint8_t input1, std::uint8_t input2, std::uint8_t bike = 0) {
    DeviceImage image;
    LoadDefaults(image);
    image[field::Input1] = input1;
    image[field::Input2] = input2;
    image[field::Bike] = bike;
    return image;
}

TEST(Interlocks, CurvePointsBeyondTheCountAreHiddenAndPrintingHidesEverySpinner) {
    DeviceImage image = ImageWith(0, 0);
    // Three points means that indices 0 to 2 are shown and every later index is hidden.
    image[field::PocetBodu] = 3;

    const InterlockState screen = ComputeInterlocks(image, {});
    // Printing keeps field visibility as it is but hides every spinner and the tool controls, and
    // it turns the window white.
    const InterlockState sheet = ComputeInterlocks(image, {.Printing = true});
    for (std::size_t k = 0; k < field::kCurvePoints; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(screen.CurveFieldVisible.at(k), k < 3);
        EXPECT_EQ(screen.CurveSpinnerVisible.at(k), k < 3);
        EXPECT_EQ(sheet.CurveFieldVisible.at(k), k < 3);
        EXPECT_FALSE(sheet.CurveSpinnerVisible.at(k));
    }
    EXPECT_FALSE(screen.WindowWhite);
    EXPECT_TRUE(screen.ToolControlsVisible);
    EXPECT_TRUE(sheet.WindowWhite);
    EXPECT_FALSE(sheet.ToolControlsVisible);
}

TEST(Interlocks, CountAboveFifteenShowsEveryPoint) {
    DeviceImage image = ImageWith(0, 0);
    // Any count beyond the number of curve points shows all of them instead of hiding any.
    image[field::PocetBodu] = 200;
    const InterlockState state = ComputeInterlocks(image, {});
    for (bool visible : state.CurveFieldVisible) {
        EXPECT_TRUE(visible);
    }
}

// Each case pairs two input-function codes with the five functions expected to be enabled.
struct InputCase {
    const char* name;
    std::uint8_t input1;
    std::uint8_t input2;
    bool killSwitch, blocking, clutch, retard, startLimiter;
};

class InterlocksByInputs : public ::testing::TestWithParam<InputCase> {};

TEST_P(InterlocksByInputs, EnableTheRowsOfTheChosenFunctions) {
    const InputCase& c = GetParam();
    const DeviceImage image = ImageWith(c.input1, c.input2);
    // Enabling must not depend on printing. Only the spinners are additionally hidden while
    // printing.
    for (bool printing : {false, true}) {
        SCOPED_TRACE(printing ? "printing" : "screen");
        const InterlockState s = ComputeInterlocks(image, {.Printing = printing});
        EXPECT_EQ(s.KillSwitchEnabled, c.killSwitch);
        EXPECT_EQ(s.BlockingEnabled, c.blocking);
        EXPECT_EQ(s.ClutchEnabled, c.clutch);
        // The monitor flag and the enable flag of each function always follow the same expected
        // value.
        EXPECT_EQ(s.ClutchMonitorEnabled, c.clutch);
        EXPECT_EQ(s.ClutchSpinnersVisible, c.clutch && !printing);
        EXPECT_EQ(s.RetardEnabled, c.retard);
        EXPECT_EQ(s.RetardMonitorEnabled, c.retard);
        EXPECT_EQ(s.RetardSpinnerVisible, c.retard && !printing);
        EXPECT_EQ(s.StartLimiterEnabled, c.startLimiter);
        EXPECT_EQ(s.StartLimiterMonitorEnabled, c.startLimiter);
        EXPECT_EQ(s.StartLimiterSpinnerVisible, c.startLimiter && !printing);
    }
}

// Each case's name becomes the test name, through the lambda at the end.
INSTANTIATE_TEST_SUITE_P(
    Cases, InterlocksByInputs,
    ::testing::Values(InputCase{"BothOff", 0, 0, false, false, false, false, false},
                      InputCase{"StartLimiterOnInput1", InputStartLimiter, 0, false, false, false,
                                false, true},
                      InputCase{"ClutchOnBoth", InputClutchMaster, InputClutchMaster, false, false,
                                true, false, false},
                      InputCase{"KillSwitchAndBlocking", InputKillOrBlocking, InputKillOrBlocking,
                                true, true, false, false, false},
                      // Function 1 means kill switch on input 1 but blocking on input 2.
                      InputCase{"BlockingNotKillSwitch", 0, InputKillOrBlocking, false, true, false,
                                false, false},
                      InputCase{"RetardOnInput2", 0, InputRetard, false, false, false, true, false},
                      InputCase{"RetardAndStartLimiter", InputRetard, InputStartLimiter, false,
                                false, false, true, true},
                      InputCase{"UnknownFunctions", 9, 200, false, false, false, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

// The keying codes are tried out of order and include an unknown one, 9, and only code 0 leaves
// both controls enabled.
TEST(Interlocks, OnlyStandardKeyingLeavesPolarityAndIgnitionsEditable) {
    for (std::uint8_t bike : {0, 1, 2, 4, 5, 3, 9}) {
        SCOPED_TRACE(static_cast<int>(bike));
        const InterlockState s = ComputeInterlocks(ImageWith(0, 0, bike), {});
        EXPECT_EQ(s.PolarityEnabled, bike == 0);
        EXPECT_EQ(s.PocPalcuEnabled, bike == 0);
    }
}

TEST(Interlocks, CheckBoxColoursFollowTheirStates) {
    DeviceImage image = ImageWith(0, 0);
    EXPECT_EQ(ComputeInterlocks(image, {}).NoReadingColour, Colour::ButtonFace);
    EXPECT_EQ(ComputeInterlocks(image, {}).ProgramAfterChangeColour, Colour::ButtonFace);
    // A set read-protection byte turns its box red. The program-after-change box goes red only
    // from the ticked view option, not from the image.
    image[field::ZakazCteni] = 1;
    EXPECT_EQ(ComputeInterlocks(image, {}).NoReadingColour, Colour::Red);
    EXPECT_EQ(ComputeInterlocks(image, {.ProgramAfterChangeTicked = true}).ProgramAfterChangeColour,
              Colour::Red);
}

} // namespace
} // namespace trivox::test
