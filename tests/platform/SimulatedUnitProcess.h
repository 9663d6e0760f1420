#pragma once
// trivox-sim as a child process: the virtual unit on a pseudo-terminal of its own.

#include <QProcess>
#include <QString>
#include <QStringList>

namespace trivox::test {

class SimulatedUnitProcess {
  public:
    // Starts the program and waits for the device path it prints on its first line.
    SimulatedUnitProcess(const QString& program, const QStringList& options = {});
    ~SimulatedUnitProcess();
    SimulatedUnitProcess(const SimulatedUnitProcess&) = delete;
    SimulatedUnitProcess& operator=(const SimulatedUnitProcess&) = delete;

    // Empty when the program did not start or printed no path; Problem() then says why.
    QString DevicePath() const { return devicePath_; }
    QString Problem() const { return problem_; }

  private:
    QProcess process_;
    QString devicePath_;
    QString problem_;
};

} // namespace trivox::test
