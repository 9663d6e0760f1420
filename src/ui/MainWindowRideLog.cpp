// A ride log: every monitor frame as a CSV row, with the columns of trivox-cli monitor --csv,
// into a file the user chooses, until stopped. The status bar shows that it records and for how
// long. A row that does not reach the disk ends the recording with a message; the rows before
// it stay.

#include <QAbstractButton>
#include <QAction>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QStatusBar>

#include "monitor/Monitor.h"
#include "monitor/MonitorCsv.h"
#include "platform/AtomicFile.h"
#include "ui/MainWindow.h"

namespace trivox::ui {

using namespace trivox::lang;
using namespace trivox::monitor;
using namespace trivox::platform;

void TFormHlav::BuildRideLog() {
    menuRecordLog_ = findChild<QAction*>("MenuRecordLog");
    speedButtonLog_ = findChild<QAbstractButton*>("SpeedButtonLog");
    menuRecordLog_->setCheckable(true);
    speedButtonLog_->setCheckable(true);
    rideLogLabel_ = new QLabel(statusBar1_);
    rideLogLabel_->setObjectName("LabelRideLog");
    statusBar1_->addPermanentWidget(rideLogLabel_);
    rideLogLabel_->hide();
}

void TFormHlav::MenuRecordLogClick() {
    if (rideLog_.Recording()) {
        StopRideLog();
        return;
    }
    if (logDialog_ == nullptr) {
        logDialog_ = new QFileDialog(this);
        logDialog_->setObjectName("LogDialog1");
        logDialog_->setAcceptMode(QFileDialog::AcceptSave);
        logDialog_->setFileMode(QFileDialog::AnyFile);
        logDialog_->setDefaultSuffix("csv");
        logDialog_->setNameFilters({"CSV (*.csv)"});
    }
    ShowRideLogState(); // unchecked again until a file is chosen and opened
    if (logDialog_->exec() != QDialog::Accepted || logDialog_->selectedFiles().isEmpty()) {
        return;
    }
    const QString path = logDialog_->selectedFiles().constFirst();
    QString reason;
    if (IsOtherThanARegularFile(path)) {
        reason = Message(MsgNotARegularFile);
    } else if (rideLog_.Start(path, MonitorCsvHeader(), reason)) {
        rideLogClock_.start();
        rideLogFrames_ = monitor_->FramesAccepted();
        rideLogShownSeconds_ = -1;
        ShowRideLogState();
        return;
    }
    QMessageBox box(QMessageBox::Warning, windowTitle(), Message(MsgOpenFileError), QMessageBox::Ok,
                    this);
    box.setInformativeText(path + "\n" + reason);
    box.exec();
}

void TFormHlav::RecordRideLog() {
    if (!rideLog_.Recording()) {
        return;
    }
    if (monitor_->FramesAccepted() != rideLogFrames_) {
        rideLogFrames_ = monitor_->FramesAccepted();
        const auto elapsedMs = static_cast<std::uint64_t>(rideLogClock_.elapsed());
        QString reason;
        if (!rideLog_.Append(MonitorCsvRow(*monitor_, elapsedMs), reason)) {
            StopRideLog();
            // Not modal: the link goes on while the box is up.
            auto* box = new QMessageBox(QMessageBox::Warning, windowTitle(),
                                        Message(MsgRideLogStopped), QMessageBox::Ok, this);
            box->setObjectName("RideLogStoppedBox");
            box->setInformativeText(rideLog_.Path() + "\n" + reason);
            box->setAttribute(Qt::WA_DeleteOnClose);
            box->open();
            return;
        }
    }
    ShowRideLogState();
}

void TFormHlav::StopRideLog() {
    rideLog_.Stop();
    ShowRideLogState();
}

void TFormHlav::ShowRideLogState() {
    const bool recording = rideLog_.Recording();
    menuRecordLog_->setChecked(recording);
    speedButtonLog_->setChecked(recording);
    if (!recording) {
        rideLogLabel_->hide();
        return;
    }
    // Written when the shown second changes only: the tick must stay cheap.
    const auto seconds = static_cast<int>(rideLogClock_.elapsed() / 1000);
    if (seconds != rideLogShownSeconds_) {
        rideLogShownSeconds_ = seconds;
        rideLogLabel_->setText(Message(MsgRecordingRideLog)
                                   .arg(seconds / 60)
                                   .arg(seconds % 60, 2, 10, QLatin1Char('0')));
        rideLogLabel_->show();
    }
}

} // namespace trivox::ui
