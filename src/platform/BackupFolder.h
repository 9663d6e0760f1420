#pragma once
// The folder of automatic backups: each backup a parameter file written whole or not at all;
// after each one the old ones beyond the newest 200 that are over a year old are removed, and
// nothing else ever is.

#include <QDateTime>
#include <QString>

#include "files/Backups.h"
#include "params/DeviceImage.h"
#include "params/Identification.h"

namespace trivox::platform {

struct BackupResult {
    bool ok = false;
    QString path;   // the file written, or the one that could not be
    QString reason; // the system's reason when it failed
};

class BackupFolder {
  public:
    explicit BackupFolder(QString folder) : folder_(std::move(folder)) {}

    const QString& Path() const { return folder_; }

    BackupResult Write(const params::DeviceImage& image, const params::IdentificationTexts& unit,
                       files::BackupKind kind, const QDateTime& now);

  private:
    void RemoveOldBackups(const QDateTime& now) const;

    QString folder_;
};

} // namespace trivox::platform
