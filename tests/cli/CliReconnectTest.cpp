// trivox-cli monitor --reconnect against trivox-sim: the unit's process is killed and started
// again on a new pseudo-terminal behind the same name, as an adapter pulled and plugged in again.

#include <QDeadlineTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "SimulatedUnitProcess.h"

namespace trivox::test {

namespace {

constexpr int kWaitMs = 8000;

// The monitor as a child process, its two outputs collected as they come.
class MonitorProcess {
  public:
    explicit MonitorProcess(const QStringList& arguments) {
        process_.start(QStringLiteral(TRIVOX_CLI_PATH), arguments);
    }
    ~MonitorProcess() {
        process_.kill();
        process_.waitForFinished();
    }
    MonitorProcess(const MonitorProcess&) = delete;
    MonitorProcess& operator=(const MonitorProcess&) = delete;

    // Collects output until the condition holds; false after timeoutMs or when the process ended.
    bool WaitFor(const std::function<bool()>& condition, int timeoutMs = kWaitMs) {
        const QDeadlineTimer deadline(timeoutMs);
        while (!condition()) {
            if (deadline.hasExpired() || process_.state() == QProcess::NotRunning) {
                Collect();
                return condition();
            }
            process_.waitForReadyRead(50);
            Collect();
        }
        return true;
    }
    int Rows() const { return static_cast<int>(out.count('\n')); }
    bool Running() const { return process_.state() == QProcess::Running; }

    QString out;
    QString err;

  private:
    void Collect() {
        out += QString::fromUtf8(process_.readAllStandardOutput());
        err += QString::fromUtf8(process_.readAllStandardError());
    }
    QProcess process_;
};

TEST(CliReconnect, MonitorFindsThePulledUnitAgainAndGoesOnPrinting) {
    QTemporaryDir names;
    ASSERT_TRUE(names.isValid());
    const QString stableName = names.filePath("usb-Maker_Unit_A1-if00-port0");
    std::unique_ptr<SimulatedUnitProcess> unit;
    auto plug = [&] {
        unit = std::make_unique<SimulatedUnitProcess>(QStringLiteral(TRIVOX_SIM_PATH));
        ASSERT_FALSE(unit->DevicePath().isEmpty()) << unit->Problem().toStdString();
        QFile::remove(stableName);
        ASSERT_TRUE(QFile::link(unit->DevicePath(), stableName));
    };
    plug();

    MonitorProcess monitor(
        {"monitor", "--port", stableName, "--csv", "--timeout", "1", "--reconnect"});
    ASSERT_TRUE(monitor.WaitFor([&] { return monitor.Rows() >= 3; })) << monitor.err.toStdString();

    // The adapter goes, and with it its stable name, as the system removes a by-id link. A link
    // left behind would lead to whatever pseudo-terminal takes the number next: another test's.
    QFile::remove(stableName);
    unit.reset();
    ASSERT_TRUE(monitor.WaitFor([&] { return monitor.err.contains("port lost, reconnecting"); }))
        << monitor.err.toStdString();
    // Longer than the silence timeout: a lost port is waited for, not given up.
    monitor.WaitFor([] { return false; }, 2500);
    ASSERT_TRUE(monitor.Running()) << monitor.err.toStdString();
    const int rowsBefore = monitor.Rows();

    plug();
    ASSERT_TRUE(monitor.WaitFor([&] { return monitor.err.endsWith(": connected\n"); }))
        << monitor.err.toStdString();
    EXPECT_TRUE(monitor.WaitFor([&] { return monitor.Rows() >= rowsBefore + 3; }))
        << "rows after the return";
    EXPECT_TRUE(monitor.err.contains(stableName + ": port lost, reconnecting\n"))
        << monitor.err.toStdString();
}

} // namespace
} // namespace trivox::test
