#pragma once
// trivox-cli as a child process, and small file helpers for its tests.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace trivox::test {

struct CliRun {
    int exitCode = -1; // -1 when it crashed or did not finish
    QString out;
    QString err;
    qint64 elapsedMs = 0;
};

// Runs trivox-cli to its end (60 s at most). With standardOutputFile its standard output goes
// to that file (a device such as /dev/full included) instead of being collected.
CliRun RunCli(const QStringList& arguments, const QString& standardOutputFile = {});

QByteArray ReadFile(const QString& path);
bool WriteFile(const QString& path, const QByteArray& bytes);

// A temporary folder for the files of one test.
class TestFolder {
  public:
    // Writes content into a file of that name (a test failure when it cannot) and returns its path.
    QString Put(const QString& name, const QByteArray& content);
    QString Path(const QString& name) const { return folder_.filePath(name); }
    QString Root() const { return folder_.path(); }

  private:
    QTemporaryDir folder_;
};

} // namespace trivox::test
