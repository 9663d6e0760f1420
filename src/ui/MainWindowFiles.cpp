// Parameter files: Save writes the set on screen to an .ign file, Open lays a file over it.
// A save replaces the old file only when every byte reached the disk; an open tells what the
// reader had to change before the set takes the file's values.

#include <QFileDialog>
#include <QMessageBox>

#include "files/ParameterFile.h"
#include "files/ReadFindings.h"
#include "params/ParameterSet.h"
#include "platform/AtomicFile.h"
#include "ui/MainWindow.h"
#include "ui/StatusPanel.h"

namespace trivox::ui {

using namespace trivox::files;
using namespace trivox::lang;
using namespace trivox::params;
using namespace trivox::platform;

namespace {

const QString kParameterFilter = QStringLiteral("Ignition Parametrs(*.ign)");
const QString kAllFilesFilter = QStringLiteral("All Files (*.*)");

} // namespace

QFileDialog* TFormHlav::FileDialog(bool save) {
    QFileDialog*& dialog = save ? saveDialog1_ : openDialog1_;
    if (dialog == nullptr) {
        dialog = new QFileDialog(this);
        dialog->setObjectName(save ? "SaveDialog1" : "OpenDialog1");
        dialog->setDefaultSuffix("ign");
        dialog->setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
        // The save dialog asks before it replaces a file (QFileDialog's default).
        dialog->setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
        dialog->setNameFilters(save ? QStringList{kParameterFilter}
                                    : QStringList{kParameterFilter, kAllFilesFilter});
    }
    dialog->selectNameFilter(kParameterFilter);
    if (!currentFilePath_.isEmpty()) {
        dialog->selectFile(currentFilePath_);
    }
    return dialog;
}

void TFormHlav::TakeFilePath(const QString& path) {
    status_->ShowFileName(path);
    currentFilePath_ = path;
}

void TFormHlav::ForgetFileName() {
    status_->ShowFileName(QString());
}

void TFormHlav::MenuSaveClick() {
    QFileDialog* dialog = FileDialog(true);
    if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty()) {
        return;
    }
    const QString path = dialog->selectedFiles().constFirst();
    const auto refuse = [&](const QString& reason) {
        QMessageBox box(QMessageBox::Warning, windowTitle(), Message(MsgOpenFileError),
                        QMessageBox::Ok, this);
        box.setInformativeText(path + "\n" + reason);
        box.exec();
    };
    if (IsOtherThanARegularFile(path)) {
        refuse(Message(MsgNotARegularFile));
        return;
    }
    GatherControls();
    NormaliseParameterSet(image_, session_);
    ShowParameterSet();
    const FileWriteResult written =
        WriteFileAtomically(path, QByteArray::fromStdString(WriteParameterFile(image_)));
    if (!written.ok) {
        // The old file is as it was, and so are the file name and the path.
        refuse(written.reason);
        return;
    }
    TakeFilePath(path);
}

void TFormHlav::MenuOpenClick() {
    OpenParameterFile();
    // Whether the file was taken, refused or the dialog cancelled.
    status_->HideMessageAndGauge();
}

std::optional<TFormHlav::ChosenFile> TFormHlav::ChooseParameterFile(const QString& folder) {
    QFileDialog* dialog = FileDialog(false);
    if (!folder.isEmpty()) {
        dialog->setDirectory(folder);
    }
    if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    const QString path = dialog->selectedFiles().constFirst();
    FileReadResult read;
    if (IsOtherThanARegularFile(path)) {
        read.reason = Message(MsgNotARegularFile);
    } else {
        read = ReadWholeFile(path);
    }
    if (!read.ok) {
        QMessageBox box(QMessageBox::Warning, windowTitle(), Message(MsgOpenFileError),
                        QMessageBox::Ok, this);
        box.setInformativeText(path + "\n" + read.reason);
        box.exec();
        return std::nullopt;
    }
    DeviceImage probe;
    if (!ReadParameterFileWithReport(BytesView(read.bytes), probe).versionFound) {
        QMessageBox::warning(this, windowTitle(), Message(MsgFileVersionMismatch));
        return std::nullopt;
    }
    return ChosenFile{path, read.bytes};
}

void TFormHlav::OpenParameterFile(const QString& folder) {
    const std::optional<ChosenFile> chosen = ChooseParameterFile(folder);
    if (!chosen) {
        return;
    }
    const QString& path = chosen->path;
    const std::string_view content = BytesView(chosen->bytes);
    DeviceImage fromFile = image_;
    const ParameterFileReport report = ReadParameterFileWithReport(content, fromFile);

    // What the reader reduced, and what lies outside the controls after normalising, before the
    // set changes: the controls then hold the nearest values they can show.
    DeviceImage normalised = fromFile;
    Session session = session_;
    NormaliseParameterSet(normalised, session);
    const std::string name = path.toStdString();
    std::vector<std::string> findings = ReducedNumberLines(name, report);
    for (std::string& line : FieldsOutsideRangeLines(name, normalised)) {
        findings.push_back(std::move(line));
    }
    if (!findings.empty()) {
        QStringList lines;
        for (const std::string& line : findings) {
            lines << QString::fromStdString(line);
        }
        QMessageBox box(QMessageBox::Information, windowTitle(), Message(MsgFileFindings),
                        QMessageBox::Ok, this);
        box.setInformativeText(lines.join('\n'));
        box.exec();
    }

    // Read again onto the image as it is now: ticks ran while the box was open.
    ReadParameterFile(content, image_);
    // Shown and gathered once, so that the set is what the controls hold: a value the window
    // could not send never reaches the unit, not even through programming after change.
    ShowParameterSet();
    GatherControls();
    AfterChange();
    TakeFilePath(path);
}

} // namespace trivox::ui
