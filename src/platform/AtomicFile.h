#pragma once
// Whole files on disk: written so that a failure leaves the old file as it was, read with a
// reason when they cannot be.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace trivox {

struct FileWriteResult {
    bool ok = false;
    QString reason; // the system's reason when the write failed
};

struct FileReadResult {
    bool ok = false;
    QByteArray bytes;
    QString reason; // the system's reason when the read failed
};

// Replaces the file at path by bytes, or leaves it untouched and says why not.
FileWriteResult WriteFileAtomically(const QString& path, QByteArrayView bytes);

// Files the tool reads are a few kilobytes; a larger one is refused rather than read into memory.
inline constexpr qint64 kMaxReadFileSize = qint64{16} * 1024 * 1024;

FileReadResult ReadWholeFile(const QString& path, qint64 maxSize = kMaxReadFileSize);

} // namespace trivox
