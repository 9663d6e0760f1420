// The ride log in the window: rows while the engine runs, a stop, and a disk that fills.

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <sys/stat.h>

#include "DialogDriver.h"
#include "FileSizeLimit.h"
#include "WindowFixture.h"

namespace trivox::test {

namespace {

// Adds a log file inside the test's own settings folder, and helpers to start recording, read the
// file back and tell whether recording runs.
class RideLogTest : public WindowTest {
  protected:
    QString LogPath() const { return settingsFolder.filePath("ride.csv"); }
    // Reads the whole file and splits it on newlines, dropping empty parts, so a trailing newline
    // adds no empty row. A file that cannot be opened fails the expectation and gives an empty
    // list.
    QStringList Lines() const {
        QFile file(LogPath());
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
    }
    // The dialog answer is armed before the menu click so that it catches the file dialog the
    // click opens. The check on its name makes sure that dialog was the log's own.
    void StartRecording() {
        FileDialogAnswer answer(LogPath());
        answer.Arm();
        window->MenuRecordLogClick();
        EXPECT_EQ(answer.dialogName, "LogDialog1");
    }
    // The checked state of the menu action stands for a running recording.
    bool Recording() const { return Find<QAction>("MenuRecordLog")->isChecked(); }
};

TEST_F(RideLogTest, RecordsARowPerMonitorFrameUntilStopped) {
    MakeWindow();
    StartRecording();
    ASSERT_TRUE(Recording());
    EXPECT_TRUE(Shown("LabelRideLog"));
    // Frames are counted from after recording started, so each one counted should have written one
    // row.
    const std::uint64_t framesBefore = window->LiveMonitor().FramesAccepted();
    Ticks(60);
    const auto frames = window->LiveMonitor().FramesAccepted() - framesBefore;
    ASSERT_GT(frames, 3U);

    window->MenuRecordLogClick(); // stops
    EXPECT_FALSE(Recording());
    EXPECT_FALSE(Shown("LabelRideLog"));
    // More ticks after the stop must add no rows: the line count must still match the frames taken
    // while recording.
    Ticks(30);
    const QStringList lines = Lines();
    ASSERT_EQ(static_cast<std::uint64_t>(lines.size()), frames + 1) << "a header and a row a frame";
    EXPECT_TRUE(lines.first().startsWith("time_ms,rpm,advance,"));
    for (const QString& row : lines.mid(1)) {
        EXPECT_EQ(row.count(','), lines.first().count(',')) << row.toStdString();
    }
}

TEST_F(RideLogTest, AFullDiskEndsTheRecordingAndKeepsTheWholeRowsWritten) {
    MakeWindow();
    StartRecording();
    ASSERT_TRUE(Recording());
    Ticks(30);
    const qint64 written = QFile(LogPath()).size();
    {
        // The limit holds only inside this block. With 150 bytes of room past what is written, a
        // write during the 60 ticks must fail.
        const FileSizeLimit full(static_cast<rlim_t>(written + 150)); // room for about two rows
        Ticks(60);
    }
    EXPECT_FALSE(Recording());
    const auto boxes = window->findChildren<QMessageBox*>("RideLogStoppedBox");
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_TRUE(boxes.first()->informativeText().startsWith(LogPath()));
    const QStringList lines = Lines();
    // The file stays within the limit, and every row left has as many commas as the header. A
    // partly written row would have fewer.
    EXPECT_TRUE(QFile(LogPath()).size() <= written + 150);
    for (const QString& row : lines.mid(1)) {
        EXPECT_EQ(row.count(','), lines.first().count(',')) << "no row cut short";
    }
}

// The FIFO has mode 0600 and no reader.
TEST_F(RideLogTest, AFifoIsNoLog) {
    // Opened for writing, a FIFO without a reader would hold the window forever.
    MakeWindow();
    const QString fifo = settingsFolder.filePath("fifo.csv");
    ASSERT_EQ(mkfifo(fifo.toLocal8Bit().constData(), 0600), 0);
    BoxAnswer box;
    FileDialogAnswer answer(fifo); // "replace it?" yes, as a user would
    // The box answer is armed only once the file dialog is answered, so it counts just the box
    // that follows the choice.
    answer.then = [&] { box.Arm(); };
    answer.Arm();
    window->MenuRecordLogClick();
    EXPECT_FALSE(Recording());
    EXPECT_EQ(box.boxes, 1);
    EXPECT_TRUE(box.informativeText.contains("not a regular file"))
        << box.informativeText.toStdString();
}

} // namespace
} // namespace trivox::test
