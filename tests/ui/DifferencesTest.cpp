// What differs between the screen and the unit or a file, as the window shows it.

#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>

#include "DialogDriver.h"
#include "WindowFixture.h"
#include "files/ParameterFile.h"
#include "link/LinkController.h"
#include "params/ParameterFields.h"
#include "params/ParameterSet.h"
#include "ui/DifferencesDialog.h"
#include "ui/WidgetStyle.h"

namespace trivox::test {

using namespace trivox::params;
using namespace trivox::ui;

namespace {

using Rows = std::vector<std::array<QString, 3>>;

// Adds two probes to the window fixture: whether a field carries the difference mark, and the
// window's differences list.
class DifferencesTest : public WindowTest {
  protected:
    bool FieldMarked(const QString& spinner) const {
        // A field counts as marked only when its spinner's Base colour equals what ToQColor gives
        // for Colour::Yellow; any other colour counts as unmarked.
        return Spinner(spinner)->palette().color(QPalette::Base) == ToQColor(Colour::Yellow);
    }
    // Null until the window has built its list, so tests check it before calling members on it.
    DifferencesDialog* Dialog() const { return window->DifferencesWindow(); }
};

// F8 here ends with "Verify error!" against a unit whose image differs in two bytes. The marks
// appear at once, but the list only on a click on the message label.
TEST_F(DifferencesTest, AFailedVerifyListsAndMarksWhatTheUnitHoldsOtherwise) {
    MakeWindow();
    // A byte of 140 is listed as 14000 against the screen's 15000.
    ports.unit.Unit().Image()[field::Omez2] = 140;
    // Curve fields count from zero while names and labels count from one. So Advance(1) marks
    // UpDownAdvance2 and is listed as "Point 2".
    ports.unit.Unit().Image()[field::Advance(1)] = 17;
    QTest::keyClick(window.get(), Qt::Key_F8);
    ASSERT_TRUE(TickUntil([&] { return Text("LabelHlaseni") == "Verify error!"; }));
    EXPECT_EQ(Dialog(), nullptr) << "the list waits for a click";
    EXPECT_TRUE(FieldMarked("UpDownOmez2"));
    EXPECT_TRUE(FieldMarked("UpDownAdvance2"));
    // An unchanged field of the same kind proves that only differing fields are marked.
    EXPECT_FALSE(FieldMarked("UpDownOmez1"));

    QTest::mouseClick(Find<QLabel>("LabelHlaseni"), Qt::LeftButton);
    ASSERT_NE(Dialog(), nullptr);
    EXPECT_TRUE(Dialog()->isVisible());
    // Modeless, so the test keeps driving the window while the list stays open.
    EXPECT_FALSE(Dialog()->isModal());
    EXPECT_EQ(Dialog()->Introduction(), "These fields differ between the screen and the unit:");
    // Each row is the label, the value on screen, then the value the unit holds.
    EXPECT_EQ(Dialog()->Rows(),
              (Rows{{"Limiter [rpm]", "15000", "14000"}, {"Point 2 Advance [°]", "10", "17"}}));

    // An edit changes the set on screen: the marks are gone.
    QTest::keyClick(Spinner("UpDownBaseAdv"), Qt::Key_Up);
    // An edit to an unrelated field clears the marks, because the set on screen is no longer the
    // one compared.
    EXPECT_FALSE(FieldMarked("UpDownOmez2"));
}

// A Read whose set had to be corrected opens the list by itself, with no click.
TEST_F(DifferencesTest, AReadTheToolHadToCorrectSaysWhichFieldsAtOnce) {
    MakeWindow({"DEUTSCH"});
    ports.unit.Unit().Image()[field::Omez1] = 200; // a start limiter above the limiter
    QTest::keyClick(window.get(), Qt::Key_F7);
    ASSERT_TRUE(TickUntil([&] { return Dialog() != nullptr && Dialog()->isVisible(); }));
    EXPECT_TRUE(Dialog()->Introduction().startsWith("Der Parametersatz der Zündung war ungültig"));
    ASSERT_EQ(Dialog()->Rows().size(), 1U);
    // The corrected value on screen comes first; the unit's byte of 200 follows as 20000.
    EXPECT_EQ(Dialog()->Rows().front()[1], "15000");
    EXPECT_EQ(Dialog()->Rows().front()[2], "20000");
    EXPECT_TRUE(FieldMarked("UpDownOmez1"));

    // The next transfer withdraws the offer; a Verify that passes offers nothing.
    Dialog()->close();
    // With 150 the verify passes.
    ports.unit.Unit().Image()[field::Omez1] = 150;
    QTest::keyClick(window.get(), Qt::Key_F8);
    // Waits on the controller's outcome rather than the label, which may say the same across
    // transfers.
    ASSERT_TRUE(TickUntil([&] {
        return window->Controller().LastTransfer().Outcome == link::TransferOutcome::Succeeded;
    }));
    // The list was built earlier, so Dialog() is non-null here and only its visibility tells.
    QTest::mouseClick(Find<QLabel>("LabelHlaseni"), Qt::LeftButton);
    EXPECT_FALSE(Dialog()->isVisible());
}

TEST_F(DifferencesTest, CompareWithAFileListsWhatOpeningItWouldChange) {
    MakeWindow();
    QTemporaryDir folder;
    DeviceImage other = window->Image();
    other[field::Retard] = 9;
    other[field::RpmAdv(0)] = 12;
    const QString path = folder.filePath("other.ign");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray::fromStdString(files::WriteParameterFile(other)));
    file.close();
    const DeviceImage before = window->Image();

    // Armed before the command because the dialog runs its own event loop. The armed timer answers
    // it from inside that loop.
    FileDialogAnswer answer(path);
    answer.Arm();
    window->MenuCompareClick();
    ASSERT_NE(Dialog(), nullptr);
    // For a file the introduction is its path.
    EXPECT_EQ(Dialog()->Introduction(), path);
    EXPECT_EQ(Dialog()->Rows(), (Rows{{"Retard [°]", "6", "9"}, {"Point 1 RPM", "1000", "1200"}}));
    // The file's values appear only in the list, never in the image.
    EXPECT_EQ(window->Image(), before) << "comparing changes nothing";
    EXPECT_TRUE(FieldMarked("UpDownRpmAdv1"));

    // The same file again, after opening it: nothing differs.
    FileDialogAnswer open(path);
    open.Arm();
    window->MenuOpenClick();
    // Armed before the compare's file dialog answer. While the QFileDialog is the modal widget the
    // box's poll finds no QMessageBox and keeps waiting.
    BoxAnswer box;
    box.Arm();
    FileDialogAnswer again(path);
    again.Arm();
    window->MenuCompareClick();
    // With nothing differing, the result is a message box rather than the list.
    EXPECT_EQ(box.text, path + "\nThe set on screen and the file are the same.");
}

} // namespace
} // namespace trivox::test
