// trivox-manual-pdf SOURCE.md OUTPUT.pdf: lays one Markdown manual out on A4 pages with Qt's own
// text layout and writes it as a PDF, replacing OUTPUT only when the whole document was written.
// Run by the build; exits 1 when the source cannot be read or the PDF not written, 2 on wrong use.

#include <QFile>
#include <QFont>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QSaveFile>
#include <QTextDocument>
#include <cstdio>

namespace {

int Fail(const QString& text) {
    std::fprintf(stderr, "trivox-manual-pdf: %s\n", qPrintable(text));
    return 1;
}

// The first heading names the document in the viewer's title bar.
QString Title(const QString& markdown) {
    const QRegularExpressionMatch heading =
        QRegularExpression(QStringLiteral("^#\\s+(.+)$"), QRegularExpression::MultilineOption)
            .match(markdown);
    return heading.hasMatch() ? heading.captured(1).trimmed() : QString();
}

} // namespace

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QGuiApplication application(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: trivox-manual-pdf SOURCE.md OUTPUT.pdf\n");
        return 2;
    }
    const QString sourcePath = QString::fromLocal8Bit(argv[1]);
    const QString outputPath = QString::fromLocal8Bit(argv[2]);

    QFile source(sourcePath);
    if (!source.open(QIODevice::ReadOnly)) {
        return Fail(QStringLiteral("cannot read %1: %2").arg(sourcePath, source.errorString()));
    }
    const QString markdown = QString::fromUtf8(source.readAll());
    if (markdown.trimmed().isEmpty()) {
        return Fail(QStringLiteral("%1 is empty").arg(sourcePath));
    }

    QTextDocument document;
    // DejaVu Sans has every letter of the four languages.
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSizeF(10);
    document.setDefaultFont(font);
    document.setMarkdown(markdown, QTextDocument::MarkdownDialectGitHub);

    QSaveFile output(outputPath);
    if (!output.open(QIODevice::WriteOnly)) {
        return Fail(QStringLiteral("cannot write %1: %2").arg(outputPath, output.errorString()));
    }
    {
        QPdfWriter writer(&output);
        writer.setPageSize(QPageSize(QPageSize::A4));
        // QTextDocument::print keeps a margin of 2 cm itself and numbers the pages in it.
        writer.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
        writer.setTitle(Title(markdown));
        writer.setCreator(QStringLiteral("trivox-manual-pdf"));
        document.print(&writer);
    } // the writer finishes the document when it goes
    if (output.error() != QFileDevice::NoError || output.size() == 0 || !output.commit()) {
        return Fail(QStringLiteral("cannot write %1: %2").arg(outputPath, output.errorString()));
    }
    return 0;
}
