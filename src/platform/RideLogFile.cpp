#include "platform/RideLogFile.h"

namespace trivox::platform {

bool RideLogFile::Start(const QString& path, const std::string& header, QString& reason) {
    Stop();
    file_.setFileName(path);
    if (!file_.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered)) {
        reason = file_.errorString();
        return false;
    }
    return WriteLine(header, reason);
}

bool RideLogFile::Append(const std::string& row, QString& reason) {
    return Recording() && WriteLine(row, reason);
}

void RideLogFile::Stop() {
    if (file_.isOpen()) {
        file_.close();
    }
}

bool RideLogFile::WriteLine(const std::string& line, QString& reason) {
    const std::string text = line + "\n";
    const qint64 size = static_cast<qint64>(text.size());
    const qint64 before = file_.size();
    // Unbuffered: a full disk is told by this write, not by a later one.
    if (file_.write(text.data(), size) != size) {
        reason = file_.errorString();
        // A row cut short would read as a wrong value: the log ends with the last whole row.
        file_.resize(before);
        file_.close();
        return false;
    }
    return true;
}

} // namespace trivox::platform
