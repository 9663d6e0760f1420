// Backups of what the unit held, made by the window around its transfers.

#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QTest>

#include "DialogDriver.h"
#include "WindowFixture.h"
#include "files/ParameterFile.h"
#include "params/ParameterFields.h"
#include "params/ParameterSet.h"

namespace trivox::test {

using namespace trivox::params;

namespace {

class BackupsWindowTest : public WindowTest {
  protected:
    QString Folder() const { return settingsFolder.filePath("backups"); }
    QStringList Backups() const {
        return QDir(Folder()).entryList({"*.ign"}, QDir::Files, QDir::Name);
    }
    // A backup read back as the window would open it.
    DeviceImage ReadBack(const QString& name) const {
        QFile file(QDir(Folder()).filePath(name));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
        DeviceImage image;
        LoadDefaults(image);
        files::ReadParameterFile(file.readAll().toStdString(), image);
        return image;
    }
    void Transfer(Qt::Key key, const QString& ending) {
        QTest::keyClick(window.get(), key);
        ASSERT_TRUE(TickUntil([&] { return Text("LabelHlaseni") == ending; }, 600));
    }
};

TEST_F(BackupsWindowTest, AReadLeavesTheSetReadAndAProgramTheSetItReplaced) {
    MakeWindow();
    ports.unit.Unit().Image()[field::BaseAdv] = 17;
    Transfer(Qt::Key_F7, "Verify: OK");
    ASSERT_EQ(Backups().size(), 1);
    EXPECT_TRUE(Backups().first().endsWith("_read.ign")) << Backups().first().toStdString();
    EXPECT_TRUE(Backups().first().contains("TRX12")) << "named by the unit's identification";
    EXPECT_EQ(FileBytes(ReadBack(Backups().first())), FileBytes(ports.unit.Unit().Image()));

    // The set the first Program replaces is the one just read: its backup is there already.
    QTest::keyClick(Spinner("UpDownBaseAdv"), Qt::Key_Up);
    Transfer(Qt::Key_F9, "Programing: OK");
    EXPECT_EQ(ports.unit.Unit().Image()[field::BaseAdv], 18);
    EXPECT_EQ(Backups().size(), 1);

    // The next Program replaces the set the first one left: that one is kept first.
    QTest::keyClick(Spinner("UpDownBaseAdv"), Qt::Key_Up);
    Transfer(Qt::Key_F9, "Programing: OK");
    EXPECT_EQ(ports.unit.Unit().Image()[field::BaseAdv], 19);
    const QStringList before = Backups().filter("_before-program");
    ASSERT_EQ(before.size(), 1);
    EXPECT_EQ(ReadBack(before.first())[field::BaseAdv], 18);
}

TEST_F(BackupsWindowTest, OpenBackupStartsInTheBackupsFolderAndOpensTheChosenOne) {
    MakeWindow();
    ports.unit.Unit().Image()[field::BaseAdv] = 17;
    Transfer(Qt::Key_F7, "Verify: OK");
    QTest::keyClick(Spinner("UpDownBaseAdv"), Qt::Key_Up);
    ASSERT_EQ(Backups().size(), 1);
    const QString backup = QDir(Folder()).filePath(Backups().first());

    FileDialogAnswer answer(backup);
    answer.Arm();
    window->MenuOpenBackupClick();
    EXPECT_EQ(answer.directory, QDir(Folder()).absolutePath());
    EXPECT_EQ(window->Image()[field::BaseAdv], 17);
    EXPECT_EQ(Text("LabelFile2"), backup);
}

TEST_F(BackupsWindowTest, AProgramOfAUnitNotReadHasNothingToKeep) {
    MakeWindow();
    Transfer(Qt::Key_F9, "Programing: OK");
    EXPECT_TRUE(Backups().isEmpty());
}

TEST_F(BackupsWindowTest, ABackupThatCannotBeWrittenIsToldOnceAndTheReadEndsWell) {
    MakeWindow();
    QFile blocker(Folder()); // a file where the folder should be: no one can make it, not root
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    for (int read = 0; read < 2; ++read) {
        Transfer(Qt::Key_F7, "Verify: OK");
    }
    const auto boxes = window->findChildren<QMessageBox*>("BackupFailedBox");
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_TRUE(boxes.first()->informativeText().startsWith(Folder()));
    EXPECT_TRUE(boxes.first()->isVisible());
}

} // namespace
} // namespace trivox::test
