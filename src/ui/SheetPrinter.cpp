/*
 * Puts a picture on one page, either on the default printer or into a PDF file. PrintSheet picks
 * the way; both go through DrawPage, which sizes the picture with FitToPage to the page's viewport
 * and draws it at the top left. The PDF is built whole in a memory buffer, and only then is the
 * folder made and a free name picked for the atomic write.
 */
#include "ui/SheetPrinter.h"

#include <QBuffer>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>

#include "platform/AtomicFile.h"

namespace trivox::ui {

namespace {

// Resolution given to the PDF writer, so the page's viewport is measured in pixels at this
// density.
constexpr int kPdfDotsPerInch = 300;

// a·b/c to the nearest integer, the product formed first.
int RoundedQuotient(qint64 a, qint64 b, qint64 c) {
    // Adding c before halving rounds halves upward for positive operands, e.g. a=3, b=5, c=2 gives
    // (30+2)/4 = 8 for 7.5; the 64-bit operands keep a·b from overflowing for large pages.
    return static_cast<int>((2 * a * b + c) / (2 * c));
}

// A name no earlier sheet holds: two prints within one second get "-2", "-3", ...
QString FreeSheetPath(const QDir& folder) {
    // The stamp is to the second, so only prints within the same second need the numbered suffix.
    const QString stamp = QDateTime::currentDateTime().toString("yyyy-MM-dd_HH-mm-ss");
    QString path = folder.filePath(QStringLiteral("trivox-sheet-%1.pdf").arg(stamp));
    for (int n = 2; QFileInfo::exists(path); ++n) {
        path = folder.filePath(QStringLiteral("trivox-sheet-%1-%2.pdf").arg(stamp).arg(n));
    }
    return path;
}

} // namespace

// Example: a 1000×500 picture on a 2000×2800 page gives a trial width of 1000·2800/500 = 5600, not
// less than 2000, so the full width is used with 500·2000/1000 = 1000, giving 2000×1000; an empty
// size on either side yields an empty QSize.
QSize FitToPage(QSize picture, QSize page) {
    if (picture.isEmpty() || page.isEmpty()) {
        return {};
    }
    const int width = RoundedQuotient(picture.width(), page.height(), picture.height());
    if (width < page.width()) {
        return {width, page.height()};
    }
    return {page.width(), RoundedQuotient(picture.height(), page.width(), picture.width())};
}

namespace {

// Draws the picture on the one page of an open paint device; false when the device failed.
bool DrawPage(QPaintDevice& device, const QImage& picture) {
    QPainter painter;
    if (!painter.begin(&device)) {
        return false;
    }
    // The viewport is the printable area inside the page layout's margins.
    const QRect page = painter.viewport();
    painter.drawImage(QRect(QPoint(0, 0), FitToPage(picture.size(), page.size())), picture);
    return painter.end();
}

// The PDF is made in memory and written with the checked atomic write: a full disk leaves no
// truncated sheet behind and is reported.
SheetResult WritePdf(const QImage& picture, const QString& pdfFolder) {
    SheetResult result;
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setCreator(QStringLiteral("TRIVOX"));
        writer.setTitle(QStringLiteral("TRIVOX"));
        writer.setResolution(kPdfDotsPerInch);
        // A4 under a metric system locale, otherwise Letter, each with 10 mm margins all round.
        const bool metric = QLocale::system().measurementSystem() == QLocale::MetricSystem;
        writer.setPageLayout(QPageLayout(QPageSize(metric ? QPageSize::A4 : QPageSize::Letter),
                                         QPageLayout::Portrait, QMarginsF(10, 10, 10, 10),
                                         QPageLayout::Millimeter));
        if (!DrawPage(writer, picture)) {
            result.reason = QStringLiteral("the PDF page could not be drawn");
            return result;
        }
    }
    // The folder is made only after drawing succeeded, so a failed page creates no folder.
    if (!QDir().mkpath(pdfFolder)) {
        result.reason = QStringLiteral("cannot create the folder %1").arg(pdfFolder);
        return result;
    }
    const QString path = FreeSheetPath(QDir(pdfFolder));
    const platform::FileWriteResult written = platform::WriteFileAtomically(path, buffer.data());
    if (!written.ok) {
        result.reason = path + ": " + written.reason;
        return result;
    }
    result.ok = true;
    result.pdfPath = path;
    return result;
}

} // namespace

SheetResult PrintSheet(const QImage& picture, bool usePrinters, const QString& pdfFolder) {
    // With usePrinters false the printer info is null, which takes the same PDF path as a machine
    // without a default printer.
    const QPrinterInfo info = usePrinters ? QPrinterInfo::defaultPrinter() : QPrinterInfo();
    if (info.isNull()) {
        return WritePdf(picture, pdfFolder);
    }
    SheetResult result;
    // HighResolution draws at the printer's own resolution rather than the screen's.
    QPrinter printer(info, QPrinter::HighResolution);
    printer.setDocName(QStringLiteral("TRIVOX"));
    if (!DrawPage(printer, picture)) {
        result.reason = QStringLiteral("the printer %1 reported an error").arg(info.printerName());
        return result;
    }
    result.ok = true;
    return result;
}

} // namespace trivox::ui
