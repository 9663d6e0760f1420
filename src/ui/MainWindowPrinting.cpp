// The printed parameter sheet: the window turned for a moment into a clean sheet (white, no
// spinners, tool bar, status bar, logo or operating check boxes, a time stamp in the message
// label), its client area drawn on one page, and the window turned back whatever happened.

#include <QDateTime>
#include <QLocale>
#include <QMessageBox>
#include <QStandardPaths>

#include "link/LinkController.h"
#include "ui/MainWindow.h"
#include "ui/SheetPrinter.h"
#include "ui/StatusPanel.h"

namespace trivox::ui {

using namespace trivox::lang;
using namespace trivox::link;

void TFormHlav::SpeedButtonPrintClick() {
    const QDateTime now = QDateTime::currentDateTime();
    const QLocale locale;
    const QString stamp = Message(MsgPrintTime) +
                          locale.toString(now.date(), QLocale::ShortFormat) + "    " +
                          locale.toString(now.time(), QLocale::LongFormat);
    // The stamp is the link's message, so that the tick keeps it for its 200 ticks and then
    // hides it like any other; the gauge goes.
    controller_->ShowHostMessage(stamp.toStdString());
    ShowLinkStatus();
    status_->PaintMessageWhite();
    status_->ConnectionIndicator()->hide();

    printing_ = true;
    controller_->SetPrinting(true);
    if (QWidget* input1 = findChild<QWidget*>("RadioGroupInput1")) {
        input1->setFocus(); // no field shows a text cursor on the sheet
    }
    ApplyInterlocks();
    // No event is handled from here to the end: no tick runs while the window is a sheet.
    const QImage sheet = centralWidget()->grab().toImage();
    const QString pdfFolder =
        documentsFolder_.isEmpty()
            ? QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)
            : documentsFolder_;
    const SheetResult printed = PrintSheet(sheet, printers_, pdfFolder);

    printing_ = false;
    controller_->SetPrinting(false);
    ApplyInterlocks();
    ShowLinkStatus(); // the message back on the button face, the indicator as the link says

    if (!printed.ok) {
        QMessageBox::warning(this, windowTitle(), Message(MsgPrintError).arg(printed.reason));
    } else if (!printed.pdfPath.isEmpty()) {
        controller_->ShowHostMessage(
            (stamp + "\n" + Message(MsgPrintedToPdf).arg(printed.pdfPath)).toStdString());
        ShowLinkStatus();
    }
}

} // namespace trivox::ui
