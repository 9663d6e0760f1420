// Save and Open in the window, with its real dialogs driven from the test and real files.

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QTest>
#include <sys/stat.h>

#include "DialogDriver.h"
#include "FileSizeLimit.h"
#include "WindowFixture.h"
#include "files/ParameterFile.h"
#include "link/LinkController.h"
#include "params/ParameterFields.h"
#include "params/ParameterSet.h"

namespace trivox::test {

using namespace trivox::params;
using namespace trivox::protocol;
using namespace trivox::ui;

namespace {

// Returns the whole file, or "<missing>" when it cannot be opened. A missing file then fails a
// comparison with a readable value instead of looking empty.
QByteArray Contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// ASSERT inside a void helper returns only from the helper, not from the test, but the failure is
// still recorded as fatal.
void Write(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// Each test gets a fresh temporary folder and window. The folder and its files are removed when
// the fixture is destroyed.
class ParameterFilesTest : public WindowTest {
  protected:
    void SetUp() override {
        // Stops early if the folder could not be made, since every path below lives in it.
        ASSERT_TRUE(folder.isValid());
        MakeWindow();
    }
    QString PathOf(const QString& name) const { return folder.filePath(name); }

    // The commands themselves: after a dialog the window may not be active again at once, and
    // a key needs an active window (the keys are tested once, below).
    void Save(FileDialogAnswer& answer) {
        // The answer is armed before the command that opens the dialog.
        answer.Arm();
        window->MenuSaveClick();
    }
    void Open(FileDialogAnswer& answer) {
        answer.Arm();
        window->MenuOpenClick();
    }

    QTemporaryDir folder;
};

TEST_F(ParameterFilesTest, SaveAndReopenTheDefaultsGiveTheSameBytesAndTheSameControls) {
    FileDialogAnswer save{PathOf("enduro")}; // typed without the extension
    save.Arm();
    QTest::keyClick(window.get(), Qt::Key_F2);
    // The dialog's default suffix turns the typed name enduro into enduro.ign.
    const QString path = PathOf("enduro.ign");
    EXPECT_EQ(save.dialogName, "SaveDialog1");
    EXPECT_EQ(save.filters, QStringList{"Ignition Parametrs(*.ign)"});
    EXPECT_EQ(save.defaultSuffix, "ign");
    // Saving the defaults must give the reference file's bytes exactly.
    EXPECT_EQ(Contents(path), Contents(TRIVOX_TEST_DATA "/default.ign"));
    EXPECT_EQ(Text("LabelFile2"), path);
    EXPECT_EQ(window->CurrentFilePath(), path);
    const DeviceImage saved = window->Image();

    // Another set on screen, then the file again.
    Spinner("UpDownBaseAdv")->setValue(31);
    Spinner("UpDownRpmAdv1")->setValue(1500);
    window->GatherControls();
    window->ShowParameterSet();
    window->Controller().StartRead(); // the file name goes with a Read
    EXPECT_EQ(Text("LabelFile2"), "");
    FileDialogAnswer open{path};
    open.Arm();
    QApplication::setActiveWindow(window.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    QTest::keyClick(window.get(), Qt::Key_F3);
    EXPECT_EQ(open.dialogName, "OpenDialog1");
    EXPECT_EQ(open.filters, (QStringList{"Ignition Parametrs(*.ign)", "All Files (*.*)"}));
    // Compared as file bytes, so the reopened image must match the saved one in every byte the
    // file carries.
    EXPECT_EQ(FileBytes(window->Image()), FileBytes(saved));
    // 10 and 1000 are the saved defaults, back from the file.
    EXPECT_EQ(Spinner("UpDownBaseAdv")->value(), 10);
    EXPECT_EQ(Spinner("UpDownRpmAdv1")->value(), 1000);
    EXPECT_EQ(Text("LabelFile2"), path);
    // Opening hides the message and the program gauge left by the read started above.
    EXPECT_FALSE(Shown("LabelHlaseni"));
    EXPECT_FALSE(Shown("CGaugeProgram"));
}

// The first answer refuses to replace, which must keep the old bytes and show no file name. The
// second answer accepts.
TEST_F(ParameterFilesTest, SavingOverAFileAsksFirst) {
    const QString path = PathOf("kept.ign");
    Write(path, "old");
    FileDialogAnswer refused{path};
    refused.replace = false;
    Save(refused);
    EXPECT_EQ(refused.replaceQuestions, 1);
    EXPECT_EQ(Contents(path), "old");
    EXPECT_EQ(Text("LabelFile2"), "");

    FileDialogAnswer replaced{path};
    Save(replaced);
    EXPECT_EQ(replaced.replaceQuestions, 1);
    // A replaced file begins with the format's key line instead of "old".
    EXPECT_TRUE(Contents(path).startsWith("KELVATRO_KEY"));
    EXPECT_EQ(Text("LabelFile2"), path);
}

TEST_F(ParameterFilesTest, CancelledDialogsChangeNothingAndOpenStillHidesTheMessage) {
    // A verify leaves a message on screen. A cancelled Save must keep it, a cancelled Open hides
    // it, and neither may change the image or create a file.
    window->Controller().StartVerify();
    window->Tick();
    ASSERT_TRUE(Shown("LabelHlaseni"));
    const DeviceImage before = window->Image();
    FileDialogAnswer cancel;
    cancel.cancel = true;
    Save(cancel);
    EXPECT_TRUE(Shown("LabelHlaseni"));
    // Cleared, so the check below proves a second dialog opened and is not the first one's
    // leftover name.
    cancel.dialogName.clear();
    Open(cancel);
    EXPECT_EQ(cancel.dialogName, "OpenDialog1");
    EXPECT_FALSE(Shown("LabelHlaseni"));
    EXPECT_FALSE(Shown("CGaugeProgram"));
    EXPECT_EQ(window->Image().bytes, before.bytes);
    // No file at all in the folder: cancelling wrote nothing.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{});
}

TEST_F(ParameterFilesTest, AnotherVersionLeavesEverythingAndSaysSo) {
    const QString path = PathOf("old.ign");
    // The key line carries 45, where the accepted file in the next test carries 46, so this file
    // is refused as a whole.
    Write(path, "KELVATRO_KEY  45 \r\n\r\nBASE_ADV        30 \r\nPOCET_BODU       7 \r\n");
    const DeviceImage before = window->Image();
    FileDialogAnswer open{path};
    BoxAnswer box;
    box.Arm();
    Open(open);
    EXPECT_EQ(box.text, "Unmatched version of *.ign file!");
    EXPECT_EQ(window->Image().bytes, before.bytes);
    // BASE_ADV 30 from the file did not reach the spinner, which keeps its default 10.
    EXPECT_EQ(Spinner("UpDownBaseAdv")->value(), 10);
    EXPECT_EQ(Text("LabelFile2"), "");
    EXPECT_EQ(window->CurrentFilePath(), "");
}

TEST_F(ParameterFilesTest, OpenWithProgrammingAfterChangeProgramsWhatTheControlsCanHold) {
    // With this box checked, opening a file starts programming once its values have been brought
    // within what the controls allow.
    Find<QCheckBox>("CheckBoxProgHned")->setChecked(true);
    const QString path = PathOf("hot.ign");
    // BASE_ADV 300 is stored as 44, beyond the spinner's 40; RETARD 30 beyond its 25.
    Write(path, "KELVATRO_KEY  46 \r\nBASE_ADV 300\r\nLIMITER 100 150 30\r\n");
    FileDialogAnswer open{path};
    BoxAnswer findings;
    findings.Arm();
    Open(open);
    EXPECT_EQ(findings.text, "The file holds values the window had to change:");
    EXPECT_TRUE(findings.informativeText.contains("BASE_ADV 300 does not fit its field"))
        << findings.informativeText.toStdString();
    EXPECT_TRUE(findings.informativeText.contains("BaseAdv is 44, outside 0 to 40 degrees"));
    EXPECT_TRUE(findings.informativeText.contains("Retard is 30, outside 0 to 25 degrees"));
    EXPECT_EQ(Text("LabelFile2"), path);

    // The mode is Program with no key pressed: opening started the run.
    EXPECT_EQ(window->Controller().Mode(), TransferMode::Program);
    ASSERT_TRUE(TickUntil([&] { return Text("LabelHlaseni") == "Programing: OK"; }, 600));
    // The unit got what the window shows, never a value its controls could not hold.
    EXPECT_EQ(ports.unit.Unit().Image()[field::BaseAdv], 40);
    EXPECT_EQ(ports.unit.Unit().Image()[field::Retard], 25);
    EXPECT_EQ(window->Image()[field::BaseAdv], 40);
}

// Saving over old.ign fails because the file size is limited. The old file must stay byte for
// byte, and the shown name stays old.ign.
TEST_F(ParameterFilesTest, ASaveOntoAFullDiskKeepsTheOldFileByteForByteAndSaysWhy) {
    const QString old = PathOf("old.ign");
    FileDialogAnswer first{old};
    Save(first);
    ASSERT_EQ(Text("LabelFile2"), old);
    const QByteArray oldBytes = Contents(old);
    Spinner("UpDownBaseAdv")->setValue(25);

    FileDialogAnswer save{old};
    BoxAnswer box;
    // The box answer is armed through then, after the file dialog is answered, not before Save.
    save.then = [&box] { box.Arm(); };
    {
        const FileSizeLimit full(100); // the file is 330 bytes
        // The limit holds only inside these braces, so the checks below read files without it.
        Save(save);
    }
    EXPECT_EQ(save.replaceQuestions, 1);
    EXPECT_EQ(box.text, "Open file error!");
    EXPECT_TRUE(box.informativeText.startsWith(old + "\n"));
    EXPECT_GT(box.informativeText.size(), old.size() + 1) << "the system's reason";
    EXPECT_EQ(Contents(old), oldBytes);
    EXPECT_EQ(Text("LabelFile2"), old);
    EXPECT_EQ(window->CurrentFilePath(), old);
    // Only old.ign remains in the folder: the failed save left no extra file there.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{"old.ign"});
}

TEST_F(ParameterFilesTest, OpeningAFifoIsRefusedWithoutWaitingForAWriter) {
    const QString fifo = PathOf("pipe.ign");
    // mkfifo returns 0 on success, and 0600 gives read and write to the owner only. Opening a FIFO
    // for reading blocks until a writer appears, so the window must refuse it without opening it
    // that way.
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    FileDialogAnswer open{fifo};
    BoxAnswer box;
    box.Arm();
    Open(open);
    EXPECT_EQ(box.text, "Open file error!");
    EXPECT_TRUE(box.informativeText.contains("not a regular file"));
    EXPECT_EQ(Text("LabelFile2"), "");
}

} // namespace

} // namespace trivox::test
