/*
 * Starts a simulator program as a child and takes its first printed line as the device path,
 * recording a problem if the start or that line fails. The child's stderr is forwarded. The
 * destructor asks a running child to terminate, then kills it if it has not finished in time.
 */
#include "SimulatedUnitProcess.h"

namespace trivox::test {

namespace {
constexpr int kStartTimeoutMs = 5000;
}

SimulatedUnitProcess::SimulatedUnitProcess(const QString& program, const QStringList& options) {
    process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process_.start(program, options);
    if (!process_.waitForStarted(kStartTimeoutMs)) {
        problem_ = process_.errorString();
        return;
    }
    // Loops because data may arrive without a whole line. A wait that times out ends the loop, and
    // an empty line then counts as a problem.
    while (!process_.canReadLine() && process_.waitForReadyRead(kStartTimeoutMs)) {
    }
    const QString line = QString::fromLocal8Bit(process_.readLine()).trimmed();
    if (line.isEmpty()) {
        problem_ = QStringLiteral("%1 printed no device path").arg(program);
        return;
    }
    devicePath_ = line;
}

SimulatedUnitProcess::~SimulatedUnitProcess() {
    if (process_.state() == QProcess::NotRunning) {
        return;
    }
    process_.terminate();
    if (!process_.waitForFinished(kStartTimeoutMs)) {
        process_.kill();
        process_.waitForFinished(kStartTimeoutMs);
    }
}

} // namespace trivox::test
