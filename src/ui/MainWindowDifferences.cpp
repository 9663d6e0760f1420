// What differs between the set on screen and the unit or a file: after a failed Verify the
// status message offers the list on a click and the differing controls stand out; after a Read
// the tool had to correct, the list opens by itself, since nothing the user did explains the
// error; File, "Compare with file..." lists what a file would change.

#include <QMessageBox>

#include "files/ParameterFile.h"
#include "link/LinkController.h"
#include "params/ParameterSet.h"
#include "platform/AtomicFile.h"
#include "ui/CurveEditorPanel.h"
#include "ui/DifferencesDialog.h"
#include "ui/MainWindow.h"
#include "ui/SettingsPanel.h"
#include "ui/StatusPanel.h"

namespace trivox::ui {

using namespace trivox::files;
using namespace trivox::lang;
using namespace trivox::link;
using namespace trivox::params;
using namespace trivox::platform;

void TFormHlav::OfferVerifyDifferences() {
    const TransferReport& report = controller_->LastTransfer();
    if (!IsFinished(report.Outcome)) {
        if (differencesOfferedFor_ && report.Outcome == TransferOutcome::Running) {
            differencesOfferedFor_.reset(); // a new transfer: the old list is no longer the news
            status_->WithdrawOffer();
        }
        return;
    }
    if (report.Outcome != TransferOutcome::VerifyFailed || !report.UnitSetKnown ||
        differencesOfferedFor_ == report.StartTick) {
        return;
    }
    differencesOfferedFor_ = report.StartTick;
    const std::size_t ignored[] = {kVerifyIgnoredImageByte};
    verifyDifferences_ = DifferingFields(image_, report.UnitSet, session_.LanguageIndex, ignored);
    verifyDifferencesKind_ = report.Kind;
    if (verifyDifferences_.empty()) {
        return;
    }
    MarkDifferences(verifyDifferences_);
    status_->OfferMoreOnClick(Message(MsgShowDifferencesHint), [this] { ShowVerifyDifferences(); });
    if (report.Kind == TransferKind::Read) {
        ShowVerifyDifferences();
    }
}

void TFormHlav::ShowVerifyDifferences() {
    const MsgKey introduction =
        verifyDifferencesKind_ == TransferKind::Read ? MsgReadCorrected : MsgVerifyDiffers;
    ShowDifferences(Message(introduction), MsgDiffInUnit, verifyDifferences_);
}

void TFormHlav::ShowDifferences(const QString& introduction, MsgKey secondColumn,
                                const std::vector<FieldDifference>& differences) {
    if (differencesDialog_ == nullptr) {
        differencesDialog_ = new DifferencesDialog(this);
    }
    differencesDialog_->ShowDifferences(
        Message(MsgDifferences), introduction,
        {Message(MsgDiffField), Message(MsgDiffOnScreen), Message(secondColumn)}, differences);
}

void TFormHlav::MarkDifferences(const std::vector<FieldDifference>& differences) {
    DifferingBytes differing{};
    for (const FieldDifference& difference : differences) {
        for (const std::size_t imageByte : difference.bytes) {
            differing.at(imageByte) = true;
        }
    }
    curveEditor_->MarkDifferences(differing);
    settings_->MarkDifferences(differing);
}

void TFormHlav::MenuCompareClick() {
    const std::optional<ChosenFile> chosen = ChooseParameterFile();
    if (!chosen) {
        return;
    }
    // Both sets as the window would send them: the screen's as the controls hold it, the file's
    // as the window would show it after opening.
    DeviceImage screen = image_;
    GatherInto(screen);
    DeviceImage file = screen;
    ReadParameterFile(BytesView(chosen->bytes), file);
    Session session = session_;
    NormaliseParameterSet(file, session);
    // A file holds none of the unit's own bytes.
    const std::vector<FieldDifference> differences =
        DifferingFields(screen, file, session_.LanguageIndex, field::kUnitOwned);
    if (differences.empty()) {
        QMessageBox::information(this, windowTitle(),
                                 chosen->path + "\n" + Message(MsgNoDifferences));
        return;
    }
    MarkDifferences(differences);
    ShowDifferences(chosen->path, MsgDiffInFile, differences);
}

} // namespace trivox::ui
