/*
 * Tests the window's interlocks and its translation between image bytes and controls. Bytes
 * written into Image() reach the controls through ShowParameterSet(), and controls set directly
 * reach the image through GatherControls(). Each test writes, calls these in that order, and reads
 * back what the interlocks forced, enabled or hid. One window per test is reused across cases, so
 * each case also proves the previous case's effects are undone.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QTest>

#include "WindowFixture.h"
#include "params/ParameterCodes.h"
#include "params/ParameterFields.h"
#include "ui/RadioGroup.h"

namespace trivox::test {

using namespace trivox::params;
using namespace trivox::ui;

namespace {

TEST_F(WindowTest, CurvePointsInUseAreTheOnlyOnesShown) {
    MakeWindow();
    window->Image()[field::PocetBodu] = 3;
    window->ShowParameterSet();
    for (int point = 1; point <= 15; ++point) {
        SCOPED_TRACE(point);
        // With PocetBodu 3, points 1 to 3 are shown and 4 to 15 are hidden, checked by name across
        // all 15.
        EXPECT_EQ(Shown(QString("EditRpmAdv%1").arg(point)), point <= 3);
        EXPECT_EQ(Shown(QString("EditAdvance%1").arg(point)), point <= 3);
        EXPECT_EQ(Spinner(QString("UpDownRpmAdv%1").arg(point))->IsSpinnerVisible(), point <= 3);
    }
}

// Each case sets both inputs and lists which functions must come alive. The third case enables
// retard and the kill switch through two different inputs, while blocking stays off.
TEST_F(WindowTest, InputFunctionsEnableTheirFieldsAndMonitorRows) {
    struct Case {
        int input1;
        int input2;
        bool startLimiter, retard, clutch, killSwitch, blocking;
    };
    const Case cases[] = {
        {InputStartLimiter, InputOff, true, false, false, false, false},
        {InputClutchMaster, InputClutchMaster, false, false, true, false, false},
        {InputKillOrBlocking, InputRetard, false, true, false, true, false},
    };
    MakeWindow();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.input1 << "/" << c.input2);
        window->Image()[field::Input1] = static_cast<std::uint8_t>(c.input1);
        window->Image()[field::Input2] = static_cast<std::uint8_t>(c.input2);
        window->ShowParameterSet();
        EXPECT_EQ(Find<RadioGroup>("RadioGroupInput1")->ItemIndex(), c.input1);
        EXPECT_EQ(Find<RadioGroup>("RadioGroupInput2")->ItemIndex(), c.input2);

        EXPECT_EQ(Spinner("UpDownOmez1")->isEnabled(), c.startLimiter);
        // Disabling also hides the arrows, so both are checked for each field.
        EXPECT_EQ(Spinner("UpDownOmez1")->IsSpinnerVisible(), c.startLimiter);
        EXPECT_EQ(Find("LabelOmez1")->isEnabled(), c.startLimiter);
        EXPECT_EQ(Find("LabelMonStartLimiterOut")->isEnabled(), c.startLimiter);
        EXPECT_EQ(Spinner("UpDownRetard")->isEnabled(), c.retard);
        EXPECT_EQ(Spinner("UpDownRetard")->IsSpinnerVisible(), c.retard);
        EXPECT_EQ(Find("LabelRetard")->isEnabled(), c.retard);
        EXPECT_EQ(Find("LabelMonRetard")->isEnabled(), c.retard);
        for (const char* name : {"UpDownClutch1", "UpDownClutch2"}) {
            EXPECT_EQ(Spinner(name)->isEnabled(), c.clutch) << name;
            EXPECT_EQ(Spinner(name)->IsSpinnerVisible(), c.clutch) << name;
        }
        EXPECT_EQ(Find("LabelClutch2")->isEnabled(), c.clutch);
        EXPECT_EQ(Find("LabelClutchMon")->isEnabled(), c.clutch);
        EXPECT_EQ(Find("LabelKillSwitch")->isEnabled(), c.killSwitch);
        EXPECT_EQ(Find("LabelBlocking")->isEnabled(), c.blocking);
    }
}

TEST_F(WindowTest, ModelKeyingFixesPolarityAndIgnitionsAndStandardFreesThem) {
    MakeWindow();
    window->Image()[field::Polarita] = 1;
    window->Image()[field::PocPalcu] = 2;
    window->ShowParameterSet();

    // Setting the text reaches nothing until GatherControls runs. ShowParameterSet then applies
    // the forced polarity 2 and PocPalcu 1 to the controls and greys them.
    Find<QComboBox>("ComboBoxBike")->setCurrentText("Honda CBF250");
    window->GatherControls();
    window->ShowParameterSet();
    EXPECT_EQ(window->Image()[field::Bike], 4);
    EXPECT_EQ(window->Image()[field::PocPalcu], 1);
    EXPECT_EQ(window->Image()[field::Polarita], 2);
    EXPECT_EQ(Find<RadioGroup>("RadioGroupPolarita")->ItemIndex(), 2);
    EXPECT_FALSE(Find("RadioGroupPolarita")->isEnabled());
    EXPECT_FALSE(Find("ComboBoxPocPalcu")->isEnabled());
    EXPECT_FALSE(Find("LabelPolaritaMer")->isEnabled());

    Find<QComboBox>("ComboBoxBike")->setCurrentText("Standard");
    window->GatherControls();
    window->ShowParameterSet();
    EXPECT_EQ(window->Image()[field::Bike], 0);
    EXPECT_TRUE(Find("RadioGroupPolarita")->isEnabled());
    EXPECT_TRUE(Find("ComboBoxPocPalcu")->isEnabled());
    // Polarity 2 was forced from an earlier 1 and is not restored when keying returns to Standard.
    EXPECT_EQ(window->Image()[field::Polarita], 2); // the forced values stay until changed
}

// Every byte the controls hold is given a value away from its default so that a lost byte shows.
// The curve covers all 15 points: k = 14 gives RpmAdv 6 + 12·14 = 174 and Advance 60 − 4·14 = 4.
TEST_F(WindowTest, GatherAndShowRoundTripEveryParameterByte) {
    MakeWindow();
    DeviceImage& image = window->Image();
    image[field::PocetBodu] = 15;
    image[field::BaseAdv] = 33;
    image[field::Omez1] = 90;
    image[field::Omez2] = 240;
    image[field::Retard] = 25;
    image[field::Polarita] = 1;
    image[field::PocPalcu] = 0; // camshaft
    image[field::LedRazeni] = 95;
    image[field::Clutch1] = 7;
    image[field::Clutch2] = 250;
    image[field::Input1] = 4;
    image[field::Input2] = 3;
    image[field::ZakazCteni] = 1;
    image[field::RpmPulsu] = 6;
    image[field::RpmKorekce] = 40; // -60 %
    image[field::RevOutLedRazeni] = 1;
    for (std::size_t k = 0; k < field::kCurvePoints; ++k) {
        image[field::RpmAdv(k)] = static_cast<std::uint8_t>(6 + 12 * k);
        image[field::Advance(k)] = static_cast<std::uint8_t>(60 - 4 * k);
    }
    const DeviceImage shown = image;
    window->ShowParameterSet();
    image.page(1)[0] = 0xEE; // anything the controls do not hold stays as it is
    window->GatherControls();
    image.page(1)[0] = shown.page(1)[0];
    EXPECT_EQ(image, shown);
    // PocPalcu byte 0 shows as combo index 3, so list position and byte value differ.
    EXPECT_EQ(Find<QComboBox>("ComboBoxPocPalcu")->currentIndex(), 3);
    // Drawn red behind its text, not only in its palette.
    const QImage drawn = Find<QCheckBox>("CheckBoxZakazCteni")->grab().toImage();
    // The grabbed image's pixel two in from the right edge at mid-height must be pure red, so the
    // drawing is checked, not the palette.
    EXPECT_EQ(drawn.pixelColor(drawn.width() - 2, drawn.height() / 2), QColor(255, 0, 0));
}

TEST_F(WindowTest, SpinnerClicksAreToldApartFromTypedText) {
    MakeWindow();
    StepSpinBox* spinner = Spinner("UpDownRpmAdv1");
    int steps = 0;
    // Counts only Stepped emissions, which separate arrow steps from typed edits.
    QObject::connect(spinner, &StepSpinBox::Stepped, [&] { ++steps; });
    spinner->setFocus();
    QTest::keyClick(spinner, Qt::Key_Up);
    // One Up from 1000 gives 1100.
    EXPECT_EQ(spinner->value(), 1100);
    EXPECT_EQ(steps, 1);

    spinner->Edit()->selectAll();
    QTest::keyClicks(spinner->Edit(), "4500");
    EXPECT_EQ(spinner->value(), 4500);
    // Typed text changes the value without a step.
    EXPECT_EQ(steps, 1);

    spinner->setValue(20100);
    QTest::keyClick(spinner, Qt::Key_Up);
    // Up at 20100 leaves the value unchanged.
    EXPECT_EQ(spinner->value(), 20100); // no wrapping

    StepSpinBox* retard = Spinner("UpDownRetard"); // arrows hidden: both inputs are off
    // Called directly, since the hidden arrows cannot be clicked.
    retard->stepBy(1);
    EXPECT_EQ(retard->value(), 6);
    // The spinner's edit is the widget the form names EditRetard, so both names refer to one
    // field.
    EXPECT_EQ(Find<QLineEdit>("EditRetard"), retard->Edit());
}

} // namespace
} // namespace trivox::test
