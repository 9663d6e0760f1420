// The manuals the build writes: a PDF per language with pages, its title and every message the
// tool may show in that language, and the tool that writes them refusing what it cannot read.

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "lang/ControlTexts.h"
#include "lang/Messages.h"

namespace trivox::test {

using namespace trivox::lang;

namespace {

struct Manual {
    std::uint8_t language;
    const char* file;
    const char* title;
};
const Manual kManuals[] = {
    {0, "manual_trivox_en.pdf", "TRIVOX programming tool: user manual"},
    {1, "manual_trivox_de.pdf", "TRIVOX-Programmiertool: Benutzerhandbuch"},
    {2, "manual_trivox_fr.pdf", "Outil de programmation TRIVOX : manuel d'utilisation"},
    {3, "manual_trivox_cz.pdf", "Programovací nástroj TRIVOX: uživatelská příručka"},
};

struct ProcessResult {
    int exitCode = -1;
    QString output;
    QString errors;
};

ProcessResult Start(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    ProcessResult run;
    if (!process.waitForFinished(60000)) {
        run.errors = program + ": " + process.errorString();
        return run;
    }
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.output = QString::fromUtf8(process.readAllStandardOutput());
    run.errors = QString::fromUtf8(process.readAllStandardError());
    return run;
}

// The text as a reader sees it: lines and blanks of the layout are one blank each, and the
// ligatures of the font ("ﬁ") their letters.
QString Flowing(const QString& text) {
    return text.normalized(QString::NormalizationForm_KC).simplified();
}

QString PdfPath(const Manual& manual) {
    return QDir(TRIVOX_BUILD_DATA_DIR).filePath(manual.file);
}

TEST(ManualPdf, EachLanguageHasItsPdfWithPagesAndItsTitle) {
    for (const Manual& manual : kManuals) {
        SCOPED_TRACE(manual.file);
        ASSERT_TRUE(QFile::exists(PdfPath(manual)));
        const ProcessResult info = Start("pdfinfo", {PdfPath(manual)});
        ASSERT_EQ(info.exitCode, 0) << info.errors.toStdString();
        const QRegularExpressionMatch pages =
            QRegularExpression(R"(Pages:\s+(\d+))").match(info.output);
        ASSERT_TRUE(pages.hasMatch()) << info.output.toStdString();
        EXPECT_GE(pages.captured(1).toInt(), 4);
        EXPECT_TRUE(info.output.contains(QString::fromUtf8(manual.title)))
            << info.output.toStdString(); // the viewer's title bar

        const ProcessResult text = Start("pdftotext", {"-raw", PdfPath(manual), "-"});
        ASSERT_EQ(text.exitCode, 0) << text.errors.toStdString();
        EXPECT_TRUE(Flowing(text.output).startsWith(QString::fromUtf8(manual.title)))
            << text.output.left(200).toStdString();
    }
}

// Every message the window or its boxes may show, as the reader finds it in the trouble-shooting
// list: the texts of that language exactly, a device or number standing for each %1.
TEST(ManualPdf, EachManualExplainsEveryMessageInItsLanguage) {
    const MsgKey messages[] = {
        MsgProgramError,    MsgVerifyError,       MsgReadError,
        MsgNoReading,       MsgVersionMismatch,   MsgFileVersionMismatch,
        MsgComOpenError,    MsgOpenFileError,     MsgManualOpenError,
        MsgDefaultQuestion, MsgSavingUnconfirmed, MsgSavingUnitSilent,
        MsgSavingStalled,   MsgPortLost,          MsgComNoDevice,
        MsgPortBusy,        MsgPortNotAllowed,    MsgSaving,
        MsgSimulatedUnit,   MsgComDeviceMissing,
    };
    for (const Manual& manual : kManuals) {
        SCOPED_TRACE(manual.file);
        const ProcessResult text = Start("pdftotext", {"-raw", PdfPath(manual), "-"});
        ASSERT_EQ(text.exitCode, 0) << text.errors.toStdString();
        const QString flowing = Flowing(text.output);
        QStringList expected;
        for (const MsgKey key : messages) {
            expected << QString::fromStdString(MessageText(key, manual.language));
        }
        const auto controls = ControlTexts(manual.language);
        expected << QString::fromStdString(*FindControlText(controls, "LabelSpojeni"));
        expected << QStringLiteral("Programmed data error");
        for (const QString& message : expected) {
            QStringList pieces;
            for (const QString& piece : Flowing(message).split("%1")) {
                pieces << QRegularExpression::escape(piece);
            }
            // A device's path may break across lines at its slashes.
            const QRegularExpression quoted(pieces.join(R"(.{1,40}?)"));
            EXPECT_TRUE(quoted.match(flowing).hasMatch()) << message.toStdString();
        }
    }
}

TEST(ManualPdf, TheWriterRefusesASourceItCannotReadAndWritesNothing) {
    const QTemporaryDir folder;
    const QString output = folder.filePath("manual.pdf");
    const ProcessResult missing =
        Start(TRIVOX_MANUAL_PDF_PATH, {folder.filePath("missing.md"), output});
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_TRUE(missing.errors.contains("missing.md")) << missing.errors.toStdString();
    EXPECT_FALSE(QFile::exists(output));

    const ProcessResult unwritable =
        Start(TRIVOX_MANUAL_PDF_PATH, {TRIVOX_MANUAL_SOURCE_DIR "/manual_trivox_en.md",
                                       folder.filePath("no/such/folder/manual.pdf")});
    EXPECT_EQ(unwritable.exitCode, 1);
    EXPECT_TRUE(unwritable.errors.contains("cannot write")) << unwritable.errors.toStdString();

    const ProcessResult usage = Start(TRIVOX_MANUAL_PDF_PATH, {});
    EXPECT_EQ(usage.exitCode, 2);
}

} // namespace
} // namespace trivox::test
