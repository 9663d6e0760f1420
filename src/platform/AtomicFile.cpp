#include "platform/AtomicFile.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace trivox {

namespace {

// QSaveFile can leave its error unset after a short write; the reason must not be empty then.
QString ReasonOf(const QFileDevice& file) {
    if (file.error() != QFileDevice::NoError && !file.errorString().isEmpty()) {
        return file.errorString();
    }
    return QStringLiteral("the disk did not take all the data (is it full?)");
}

} // namespace

FileWriteResult WriteFileAtomically(const QString& path, QByteArrayView bytes) {
    FileWriteResult result;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        result.reason = file.errorString();
        return result;
    }
    // Qt 6.4 commits a truncated file after a failed write unless every step is checked and the
    // write cancelled; the old file must survive a full disk.
    const bool written = file.write(bytes.data(), bytes.size()) == bytes.size() && file.flush();
    if (!written) {
        result.reason = ReasonOf(file);
        file.cancelWriting(); // the destructor then removes the temporary file
        return result;
    }
    if (!file.commit()) {
        result.reason = ReasonOf(file);
        return result;
    }
    result.ok = true;
    return result;
}

FileReadResult ReadWholeFile(const QString& path, qint64 maxSize) {
    FileReadResult result;
    const QFileInfo info(path);
    if (info.isDir()) {
        result.reason = QStringLiteral("%1 is a folder, not a file").arg(path);
        return result;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        result.reason = file.errorString();
        return result;
    }
    if (file.size() > maxSize) {
        result.reason = QStringLiteral("the file is larger than %1 bytes").arg(maxSize);
        return result;
    }
    result.bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        result.bytes.clear();
        result.reason = file.errorString();
        return result;
    }
    result.ok = true;
    return result;
}

} // namespace trivox
