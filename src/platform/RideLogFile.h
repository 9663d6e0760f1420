#pragma once
// A ride log on disk: one CSV row per monitor frame, each row on the disk before the next
// comes, so that what was written stays when the recording ends for any reason.

#include <QFile>
#include <QString>
#include <string>

namespace trivox::platform {

class RideLogFile {
  public:
    // Creates or empties the file and writes the header; false, with the system's reason, when
    // it cannot.
    bool Start(const QString& path, const std::string& header, QString& reason);
    // Appends one row; false, with the reason, when it did not reach the disk: the log is closed
    // then, keeping every row before it.
    bool Append(const std::string& row, QString& reason);
    void Stop();

    bool Recording() const { return file_.isOpen(); }
    QString Path() const { return file_.fileName(); }

  private:
    bool WriteLine(const std::string& line, QString& reason);

    QFile file_;
};

} // namespace trivox::platform
