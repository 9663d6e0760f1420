/*
 * Writes one backup of a device image into the folder as a parameter file whose name comes from
 * the time, the unit and the kind. Write finds a name no file in the folder has yet, makes the
 * folder, writes the file atomically, and only after a successful write calls RemoveOldBackups.
 * That pass gives the name and age of every file in the folder to BackupsToRemove and deletes
 * exactly the names it returns.
 */
#include "platform/BackupFolder.h"

#include <QDir>
#include <QFileInfo>

#include "files/ParameterFile.h"
#include "platform/AtomicFile.h"

namespace trivox::platform {

using namespace trivox::files;

BackupResult BackupFolder::Write(const params::DeviceImage& image,
                                 const params::IdentificationTexts& unit, BackupKind kind,
                                 const QDateTime& now) {
    BackupResult result;
    const QDate date = now.date();
    const QTime time = now.time();
    const std::string name = BackupFileName(
        {date.year(), date.month(), date.day(), time.hour(), time.minute(), time.second()}, unit,
        kind);
    const QDir folder(folder_);
    QString path = folder.filePath(QString::fromStdString(name));
    // A second backup in the same second gets a number of its own: none replaces another.
    for (int count = 2; QFileInfo::exists(path); ++count) {
        QString numbered = QString::fromStdString(name);
        // The count goes in before the name's last four characters; counting starts at 2, so the
        // first clash gives "-2", the next "-3".
        numbered.insert(numbered.size() - 4, QString("-%1").arg(count));
        path = folder.filePath(numbered);
    }
    // The path is set before anything can fail, so a failed result still names the file it was
    // meant to be.
    result.path = path;
    if (!QDir().mkpath(folder_)) {
        result.reason = QStringLiteral("the folder cannot be made");
        return result;
    }
    const FileWriteResult written =
        WriteFileAtomically(path, QByteArray::fromStdString(WriteParameterFile(image)));
    result.ok = written.ok;
    result.reason = written.reason;
    // Pruning runs only after a written backup, so a failed write never costs an older one.
    if (result.ok) {
        RemoveOldBackups(now);
    }
    return result;
}

void BackupFolder::RemoveOldBackups(const QDateTime& now) const {
    const QDir folder(folder_);
    std::vector<BackupOnDisk> backups;
    for (const QFileInfo& file : folder.entryInfoList(QDir::Files)) {
        // Every regular file in the folder is listed; its age is the number of days from its last
        // modification to now.
        backups.push_back(
            {file.fileName().toStdString(), static_cast<int>(file.lastModified().daysTo(now))});
    }
    for (const std::string& name : BackupsToRemove(std::move(backups))) {
        QFile::remove(folder.filePath(QString::fromStdString(name)));
    }
}

} // namespace trivox::platform
