// Nothing a unit held is lost: every Read that ends well leaves a backup of the set read, and
// before a Program replaces a set the tool knows the unit holds, that set is backed up too. A
// backup that cannot be written is told once and never stops a transfer.

#include <QMessageBox>
#include <QStandardPaths>

#include "link/LinkController.h"
#include "platform/BackupFolder.h"
#include "ui/MainWindow.h"
#include "ui/StatusPanel.h"

namespace trivox::ui {

using namespace trivox::files;
using namespace trivox::lang;
using namespace trivox::link;
using namespace trivox::params;
using namespace trivox::platform;

namespace {

bool SameParameterPage(const DeviceImage& a, const DeviceImage& b) {
    return std::ranges::equal(a.page(kLastPage), b.page(kLastPage));
}

} // namespace

QString DefaultBackupFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + "/backups";
}

void TFormHlav::KeepBackups() {
    const TransferReport& report = controller_->LastTransfer();
    if (report.Kind == TransferKind::Program && report.Outcome == TransferOutcome::Running &&
        programBackedUpFor_ != report.StartTick) {
        // Started, nothing sent yet: the set the unit holds is still the one known.
        programBackedUpFor_ = report.StartTick;
        if (unitHolds_ && !(lastBackup_ && SameParameterPage(*lastBackup_, *unitHolds_))) {
            WriteBackup(*unitHolds_, BackupKind::BeforeProgram);
        }
        return;
    }
    if (report.Outcome != TransferOutcome::Succeeded || report.EndTick == unitHoldsSince_) {
        return;
    }
    // A transfer that ended well has verified the parameter page against the unit.
    unitHoldsSince_ = report.EndTick;
    unitHolds_ = image_;
    if (report.Kind == TransferKind::Read) {
        WriteBackup(image_, BackupKind::Read);
    }
}

void TFormHlav::WriteBackup(const DeviceImage& image, BackupKind kind) {
    const BackupResult written =
        backups_->Write(image, controller_->Identification(), kind, QDateTime::currentDateTime());
    if (written.ok) {
        lastBackup_ = image;
        return;
    }
    if (backupFailureShown_) {
        return;
    }
    backupFailureShown_ = true;
    // Not modal: the link goes on while the box is up.
    auto* box = new QMessageBox(QMessageBox::Warning, windowTitle(), Message(MsgBackupFailed),
                                QMessageBox::Ok, this);
    box->setObjectName("BackupFailedBox");
    box->setInformativeText(written.path + "\n" + written.reason);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
}

void TFormHlav::MenuOpenBackupClick() {
    OpenParameterFile(backups_->Path());
    status_->HideMessageAndGauge();
}

} // namespace trivox::ui
