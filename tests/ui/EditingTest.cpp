// Editing in the window as a user does it: arrows, typing, Enter, lists, choice groups, check
// boxes, advance -/+, undo and redo, New and programming after change.

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

#include "WindowFixture.h"
#include "monitor/Monitor.h"
#include "params/ParameterCodes.h"
#include "params/ParameterFields.h"
#include "params/ParameterSet.h"
#include "ui/RadioGroup.h"

namespace trivox::test {

using namespace trivox::params;
using namespace trivox::protocol;
using namespace trivox::ui;

namespace {

// The polarity group's items.
constexpr int kPositive = 0;
constexpr int kNegative = 1;
constexpr int kSelfsearch = 2;

class EditingTest : public WindowTest {
  protected:
    void ClickUpArrow(StepSpinBox* spinner) {
        // The up arrow fills the upper right corner of the box in every style this runs with.
        QTest::mouseClick(spinner, Qt::LeftButton, {},
                          QPoint(spinner->width() - 4, spinner->height() / 4));
    }

    // Types into a field as a user does: the field takes the focus, the text is replaced.
    void Type(StepSpinBox* spinner, const QString& text) {
        spinner->setFocus(Qt::TabFocusReason);
        spinner->Edit()->selectAll();
        QTest::keyClicks(spinner->Edit(), text);
    }

    // Check boxes and radio buttons react where their mark is drawn.
    static void ClickMark(QAbstractButton* button) {
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(8, button->height() / 2));
    }

    bool Enabled(const char* command) const { return Find<QAction>(command)->isEnabled(); }

    std::uint8_t Byte(std::size_t index) const { return window->Image()[index]; }
};

TEST_F(EditingTest, AnArrowClickIsOneRecordedEditTypingWaitsForTheFieldToBeLeft) {
    MakeWindow();
    StepSpinBox* advance = Spinner("UpDownAdvance1");
    ClickUpArrow(advance);
    EXPECT_EQ(advance->value(), 11);
    EXPECT_EQ(Byte(field::Advance(0)), 11);
    EXPECT_EQ(UndoSteps(), 1);

    Type(advance, "25");
    EXPECT_EQ(Byte(field::Advance(0)), 11) << "typed text is not yet an edit";
    EXPECT_EQ(UndoSteps(), 1);
    QTest::keyClick(advance, Qt::Key_Tab);
    EXPECT_EQ(Byte(field::Advance(0)), 25);
    EXPECT_EQ(UndoSteps(), 2);

    // Leaving a field unchanged records nothing.
    advance->setFocus(Qt::TabFocusReason);
    QTest::keyClick(advance, Qt::Key_Tab);
    EXPECT_EQ(UndoSteps(), 2);
}

TEST_F(EditingTest, EnterGathersEveryFieldOnceAndMovesTheFocusOn) {
    MakeWindow();
    // The clutch time has no edit step of its own: only the next gathering takes it.
    window->Image()[field::Input1] = InputClutchMaster;
    window->ShowParameterSet();
    StepSpinBox* clutch = Spinner("UpDownClutch1");
    Type(clutch, "300");
    QTest::keyClick(clutch, Qt::Key_Tab);
    EXPECT_EQ(Byte(field::Clutch1), 20) << "leaving the clutch field gathers nothing";
    EXPECT_EQ(UndoSteps(), 0);

    StepSpinBox* rpm = Spinner("UpDownRpmAdv2");
    Type(rpm, "4500");
    QTest::keyClick(rpm, Qt::Key_Return);
    EXPECT_NE(QApplication::focusWidget(), rpm);
    EXPECT_NE(QApplication::focusWidget(), rpm->Edit());
    EXPECT_EQ(Byte(field::RpmAdv(1)), 45);
    EXPECT_EQ(Byte(field::Clutch1), 30);
    EXPECT_EQ(UndoSteps(), 1) << "the field left by Enter and Enter itself are one edit";

    // Enter on a field whose spinner has no edit step gathers too.
    Type(clutch, "500");
    QTest::keyClick(clutch, Qt::Key_Enter);
    EXPECT_EQ(Byte(field::Clutch1), 50);
}

TEST_F(EditingTest, AChangedNumberOfPointsShowsItsFieldsAtOnce) {
    MakeWindow();
    EXPECT_FALSE(Shown("EditRpmAdv3"));
    QTest::keyClick(Spinner("UpDownPocetBodu"), Qt::Key_Up);
    EXPECT_EQ(Byte(field::PocetBodu), 3);
    EXPECT_TRUE(Shown("EditRpmAdv3"));
    EXPECT_TRUE(Spinner("UpDownAdvance3")->IsSpinnerVisible());
}

TEST_F(EditingTest, FixedKeyingForcesAndLocksPolarityAndIgnitionsUntilStandardAgain) {
    MakeWindow();
    auto* bike = Find<QComboBox>("ComboBoxBike");
    auto* ignitions = Find<QComboBox>("ComboBoxPocPalcu");
    auto* polarity = Find<RadioGroup>("RadioGroupPolarita");
    window->Image()[field::Polarita] = kPositive;
    window->Image()[field::PocPalcu] = 3;
    window->ShowParameterSet();

    bike->setFocus();
    QTest::keyClick(bike, Qt::Key_Down); // "Honda CBF250"
    EXPECT_EQ(Byte(field::Bike), 4);
    EXPECT_EQ(Byte(field::PocPalcu), 1);
    EXPECT_EQ(Byte(field::Polarita), kSelfsearch);
    EXPECT_EQ(polarity->ItemIndex(), kSelfsearch);
    EXPECT_EQ(ignitions->currentIndex(), 0);
    EXPECT_FALSE(polarity->isEnabled());
    EXPECT_FALSE(ignitions->isEnabled());
    EXPECT_EQ(UndoSteps(), 1);

    QTest::keyClick(bike, Qt::Key_Up); // "Standard"
    EXPECT_EQ(Byte(field::Bike), 0);
    EXPECT_TRUE(polarity->isEnabled());
    EXPECT_TRUE(ignitions->isEnabled());
    EXPECT_EQ(Byte(field::Polarita), kSelfsearch) << "the forced values stay until changed";
    EXPECT_EQ(Byte(field::PocPalcu), 1);
}

TEST_F(EditingTest, AChoiceGroupSetsItsByteAloneAndShowingChoosesNothing) {
    MakeWindow();
    // Typed into a field without an edit step of its own: the click on the group leaves it
    // ungathered.
    Type(Spinner("UpDownLedRazeni"), "5000");
    auto* input1 = Find<RadioGroup>("RadioGroupInput1");
    ClickMark(Find<QAbstractButton>("RadioGroupInput1Item3"));
    EXPECT_EQ(input1->ItemIndex(), InputRetard);
    EXPECT_EQ(Byte(field::Input1), InputRetard);
    EXPECT_EQ(Byte(field::LedRazeni), 120) << "a choice group gathers nothing else";
    EXPECT_TRUE(Spinner("UpDownRetard")->isEnabled());
    EXPECT_EQ(UndoSteps(), 1);

    // A Read shows other choices: no snapshot, and no Program although one would be armed.
    ClickMark(Find<QCheckBox>("CheckBoxProgHned"));
    ports.unit.Unit().Image()[field::Input1] = InputClutchMaster;
    ports.unit.Unit().Image()[field::Polarita] = kNegative;
    QTest::keyClick(window.get(), Qt::Key_F7);
    bool programmed = false;
    ASSERT_TRUE(TickUntil([&] {
        programmed |= window->Controller().Mode() == TransferMode::Program;
        return Text("LabelHlaseni") == "Verify: OK";
    }));
    EXPECT_EQ(input1->ItemIndex(), InputClutchMaster);
    EXPECT_FALSE(programmed);
    EXPECT_EQ(UndoSteps(), 2) << "the check box's gathering took the typed shift light";
}

TEST_F(EditingTest, AFieldDisabledWhileShowingIsNotAnEdit) {
    // The interlocks disable the field that has the focus: the focus moves on, but the user left
    // nothing, and a value the field cannot hold must not be gathered in place of the byte.
    MakeWindow();
    window->Image()[field::Input1] = InputRetard;
    window->ShowParameterSet();
    Spinner("UpDownRetard")->setFocus(Qt::TabFocusReason);
    window->Image()[field::Input1] = InputOff;
    window->Image()[field::Retard] = 200; // beyond the field's 25
    window->ShowParameterSet();
    EXPECT_FALSE(Spinner("UpDownRetard")->hasFocus());
    EXPECT_EQ(Byte(field::Retard), 200);
    EXPECT_EQ(UndoSteps(), 0);
}

TEST_F(EditingTest, CheckBoxesReachTheSetOnTheMouseButtonsReleaseOnly) {
    MakeWindow();
    auto* noReading = Find<QCheckBox>("CheckBoxZakazCteni");
    noReading->setFocus();
    QTest::keyClick(noReading, Qt::Key_Space);
    EXPECT_TRUE(noReading->isChecked());
    EXPECT_EQ(Byte(field::ZakazCteni), 0) << "the keyboard's toggle waits for a gathering";
    ClickMark(noReading);
    EXPECT_FALSE(noReading->isChecked());
    ClickMark(noReading);
    EXPECT_EQ(Byte(field::ZakazCteni), 1);
    EXPECT_EQ(UndoSteps(), 1);
}

TEST_F(EditingTest, AdvanceCommandsMoveThePointTheEngineRunsAtOrAllPoints) {
    MakeWindow();
    window->Image()[field::PocetBodu] = 5;
    window->ShowParameterSet();
    ports.unit.Unit().Engine().idleRpm = 3000; // point 3 of the default curve
    ports.unit.Unit().Engine().peakRpm = 3000;
    ASSERT_TRUE(TickUntil([&] { return !window->LiveMonitor().NoPointMarked(); }));
    ASSERT_EQ(window->LiveMonitor().MarkedPoint(), 2);

    QTest::keyClick(window.get(), Qt::Key_F5);
    EXPECT_EQ(Byte(field::Advance(2)), 11);
    QTest::mouseClick(Find<QAbstractButton>("BitBtnAdvMinus"), Qt::LeftButton);
    QTest::keyClick(window.get(), Qt::Key_F4);
    EXPECT_EQ(Byte(field::Advance(2)), 9);
    EXPECT_EQ(Spinner("UpDownAdvance3")->value(), 9);
    EXPECT_EQ(Byte(field::Advance(1)), 10);
    EXPECT_EQ(UndoSteps(), 3);

    // "All" moves every point, the ones not in use too, and stops at 60.
    window->Image()[field::Advance(14)] = 60;
    window->Image()[field::Advance(13)] = 59;
    window->ShowParameterSet();
    ClickMark(Find<QCheckBox>("CheckBoxIgnAll"));
    QTest::mouseClick(Find<QAbstractButton>("BitBtnAdvPlus"), Qt::LeftButton);
    EXPECT_EQ(Byte(field::Advance(2)), 10);
    EXPECT_EQ(Byte(field::Advance(0)), 11);
    EXPECT_EQ(Byte(field::Advance(13)), 60);
    EXPECT_EQ(Byte(field::Advance(14)), 60);
}

TEST_F(EditingTest, UndoAndRedoWalkTheEditsAndGreyTheirCommands) {
    MakeWindow();
    auto* undoButton = Find<QAbstractButton>("SpeedButtonZpet");
    auto* redoButton = Find<QAbstractButton>("SpeedButtonZnovu");
    EXPECT_FALSE(Enabled("MenuZpet"));
    EXPECT_FALSE(undoButton->isEnabled());
    EXPECT_FALSE(Enabled("MenuZnovu"));

    StepSpinBox* base = Spinner("UpDownBaseAdv");
    for (int i = 0; i < 3; ++i) {
        QTest::keyClick(base, Qt::Key_Up);
    }
    EXPECT_EQ(Byte(field::BaseAdv), 13);
    EXPECT_TRUE(undoButton->isEnabled());

    const QKeySequence redo(Qt::CTRL | Qt::ALT | Qt::Key_Z);
    QTest::keyClick(window.get(), Qt::Key_Z, Qt::ControlModifier);
    QTest::mouseClick(undoButton, Qt::LeftButton);
    EXPECT_EQ(Byte(field::BaseAdv), 11);
    EXPECT_EQ(base->value(), 11);
    EXPECT_TRUE(Enabled("MenuZnovu"));
    QTest::keyClick(window.get(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Byte(field::BaseAdv), 10);
    EXPECT_FALSE(Enabled("MenuZpet"));
    EXPECT_FALSE(undoButton->isEnabled());

    QTest::keySequence(window.get(), redo);
    QTest::keySequence(window.get(), redo);
    EXPECT_EQ(Byte(field::BaseAdv), 12);
    QTest::mouseClick(redoButton, Qt::LeftButton);
    EXPECT_EQ(Byte(field::BaseAdv), 13);
    EXPECT_FALSE(redoButton->isEnabled());
    EXPECT_FALSE(Enabled("MenuZnovu"));

    // An edit after undoing drops what redo could reach.
    QTest::keyClick(window.get(), Qt::Key_Z, Qt::ControlModifier);
    QTest::keyClick(Spinner("UpDownAdvance1"), Qt::Key_Up);
    EXPECT_FALSE(Enabled("MenuZnovu"));
    EXPECT_EQ(Byte(field::BaseAdv), 12);
}

TEST_F(EditingTest, NewAsksFirstAndKeepsKeyingAndInputs) {
    MakeWindow();
    window->Image()[field::Bike] = 4;
    window->Image()[field::Input1] = InputStartLimiter;
    window->Image()[field::Input2] = InputRetard;
    window->Image()[field::BaseAdv] = 33;
    window->Image()[field::Advance(5)] = 44;
    window->ShowParameterSet();
    const DeviceImage before = window->Image();

    ModalBoxCloser closer;
    closer.answer = QMessageBox::No;
    closer.Arm();
    QTest::keyClick(window.get(), Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(closer.text, "Do you want default setting?");
    EXPECT_EQ(window->Image(), before);

    closer.answer = QMessageBox::Yes;
    closer.Arm();
    QTest::mouseClick(Find<QAbstractButton>("SpeedButton6"), Qt::LeftButton);
    EXPECT_EQ(closer.boxesSeen, 2);
    DeviceImage expected = before;
    LoadDefaults(expected);
    NormaliseParameterSet(expected, const_cast<Session&>(window->CurrentSession()));
    EXPECT_EQ(window->Image(), expected);
    EXPECT_EQ(Byte(field::Bike), 4);
    EXPECT_EQ(Byte(field::Input1), InputStartLimiter);
    EXPECT_EQ(Byte(field::Input2), InputRetard);
    EXPECT_EQ(Spinner("UpDownBaseAdv")->value(), 10);
    EXPECT_EQ(Text("LabelFile2"), "");
    EXPECT_TRUE(Enabled("MenuZpet"));
}

TEST_F(EditingTest, ProgrammingAfterChangeSendsEachEditOnceArmed) {
    MakeWindow();
    auto* programAfterChange = Find<QCheckBox>("CheckBoxProgHned");
    ClickMark(programAfterChange);
    EXPECT_EQ(window->Controller().Mode(), TransferMode::Idle) << "just ticked, nothing changed";

    QTest::keyClick(Spinner("UpDownBaseAdv"), Qt::Key_Up);
    EXPECT_EQ(window->Controller().Mode(), TransferMode::Program);
    ASSERT_TRUE(TickUntil([&] { return Text("LabelHlaseni") == "Programing: OK"; }, 600));
    EXPECT_EQ(ports.unit.Unit().Image()[field::BaseAdv], 11);

    // Armed: Enter programs even with nothing changed.
    QTest::keyClick(window.get(), Qt::Key_Return);
    EXPECT_EQ(window->Controller().Mode(), TransferMode::Program);
    ASSERT_TRUE(TickUntil([&] { return window->Controller().Mode() == TransferMode::Idle; }, 600));

    // Undo during a transfer replaces it by a Program of the restored set. The identification
    // page the Program brought made that Enter a recorded change: two steps back to 10.
    QTest::keyClick(window.get(), Qt::Key_F7);
    EXPECT_EQ(window->Controller().Mode(), TransferMode::Read);
    QTest::keyClick(window.get(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(window->Controller().Mode(), TransferMode::Program);
    Ticks(2);
    QTest::keyClick(window.get(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(window->Controller().Mode(), TransferMode::Program);
    EXPECT_EQ(Byte(field::BaseAdv), 10);
    ASSERT_TRUE(TickUntil([&] { return Text("LabelHlaseni") == "Programing: OK"; }, 600));
    EXPECT_EQ(ports.unit.Unit().Image()[field::BaseAdv], 10);

    // Cleared: an edit programs nothing, and undo leaves a running transfer alone.
    ClickMark(programAfterChange);
    QTest::keyClick(Spinner("UpDownBaseAdv"), Qt::Key_Up);
    EXPECT_EQ(window->Controller().Mode(), TransferMode::Idle);
    QTest::keyClick(window.get(), Qt::Key_F7);
    QTest::keyClick(window.get(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Byte(field::BaseAdv), 10);
    EXPECT_EQ(window->Controller().Mode(), TransferMode::Read);
}

} // namespace
} // namespace trivox::test
