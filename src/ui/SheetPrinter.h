#pragma once
// The parameter sheet onto paper: a picture drawn at the top left of one page, as large as the
// page allows with its proportions kept, on the default printer, or into a PDF file when the
// computer has no printer.

#include <QImage>
#include <QSize>
#include <QString>

namespace trivox::ui {

// The drawn size of a w × h picture on a printable page of W × H pixels: the full height when
// the width that gives (w·H/h, rounded) is less than W, else the full width with h·W/w rounded.
QSize FitToPage(QSize picture, QSize page);

struct SheetResult {
    bool ok = false;
    QString pdfPath; // set when the sheet went into a PDF file
    QString reason;  // why it failed
};

// Prints the picture on the default printer; without one (or with usePrinters false) writes it as
// a PDF with a time-stamped name into pdfFolder, which is created when missing.
SheetResult PrintSheet(const QImage& picture, bool usePrinters, const QString& pdfFolder);

} // namespace trivox::ui
