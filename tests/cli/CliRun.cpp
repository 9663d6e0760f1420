/*
 * Runs the trivox-cli binary at TRIVOX_CLI_PATH as a child, waits up to 60 s, and returns its exit
 * code, outputs and run time. The file helpers report failure by an empty array or false, and Put
 * turns a failed write into a test failure.
 */
#include "CliRun.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>

#include <gtest/gtest.h>

namespace trivox::test {

CliRun RunCli(const QStringList& arguments, const QString& standardOutputFile) {
    QProcess process;
    if (!standardOutputFile.isEmpty()) {
        // Append mode lets a device such as /dev/full be opened as standard output without
        // truncating it.
        process.setStandardOutputFile(standardOutputFile, QIODevice::Append);
    }
    QElapsedTimer clock;
    clock.start();
    process.start(QStringLiteral(TRIVOX_CLI_PATH), arguments);
    CliRun run;
    // On a timeout the child is killed and reaped, and exitCode stays -1.
    if (!process.waitForFinished(60000)) {
        process.kill();
        process.waitForFinished();
        run.err = QStringLiteral("trivox-cli did not finish");
        return run;
    }
    run.elapsedMs = clock.elapsed();
    // A crash also gives -1, so it cannot be taken for an exit with some code.
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.out = QString::fromUtf8(process.readAllStandardOutput());
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

QByteArray ReadFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool WriteFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QString TestFolder::Put(const QString& name, const QByteArray& content) {
    const QString path = Path(name);
    EXPECT_TRUE(WriteFile(path, content)) << path.toStdString();
    return path;
}

} // namespace trivox::test
