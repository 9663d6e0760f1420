#include "platform/AtomicFile.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace trivox::platform {

namespace {

// QSaveFile can leave its error unset after a short write; the reason must not be empty then.
QString ReasonOf(const QFileDevice& file) {
    if (file.error() != QFileDevice::NoError && !file.errorString().isEmpty()) {
        return file.errorString();
    }
    return QStringLiteral("the disk did not take all the data (is it full?)");
}

// Writes into an existing device or pipe: opened for writing, every write and the close
// checked. Nothing is created, renamed or truncated beyond what writing the target does.
FileWriteResult WriteInPlace(const QString& path, QByteArrayView bytes) {
    FileWriteResult result;
    const QByteArray name = QFile::encodeName(path);
    const int fd = ::open(name.constData(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        result.reason = QString::fromLocal8Bit(std::strerror(errno));
        return result;
    }
    const char* data = bytes.data();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, data, static_cast<std::size_t>(left));
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            result.reason = written < 0 ? QString::fromLocal8Bit(std::strerror(errno))
                                        : QStringLiteral("the device took no data");
            ::close(fd);
            return result;
        }
        data += written;
        left -= written;
    }
    if (::close(fd) != 0) {
        result.reason = QString::fromLocal8Bit(std::strerror(errno));
        return result;
    }
    result.ok = true;
    return result;
}

} // namespace

FileWriteResult WriteFileAtomically(const QString& path, QByteArrayView bytes) {
    // A device, a pipe or a socket cannot be replaced without harm: a new regular file renamed
    // over /dev/null would swallow the next program's output. They are written where they are.
    const QFileInfo target(path);
    if (target.exists() && !target.isFile() && !target.isDir()) {
        return WriteInPlace(path, bytes);
    }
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

QString WhyPathIsNotWritable(const QString& path) {
    const QFileInfo target(path);
    if (target.isDir()) {
        return QStringLiteral("%1 is a folder, not a file").arg(path);
    }
    const bool inPlace = target.exists() && !target.isFile();
    const QString checked = inPlace ? path : target.absolutePath();
    if (!inPlace && !QFileInfo(checked).isDir()) {
        return QStringLiteral("the folder %1 does not exist").arg(checked);
    }
    if (::access(QFile::encodeName(checked).constData(), W_OK) != 0) {
        return QStringLiteral("%1: %2").arg(checked, QString::fromLocal8Bit(std::strerror(errno)));
    }
    return {};
}

FileReadResult ReadWholeFile(const QString& path, qint64 maxSize) {
    FileReadResult result;
    const QFileInfo info(path);
    if (info.isDir()) {
        result.reason = QStringLiteral("%1 is a folder, not a file").arg(path);
        return result;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
        result.reason = file.errorString();
        return result;
    }
    // A device or a pipe reports a size of 0 whatever it holds, so the size is never trusted:
    // at most one byte more than allowed is read, and that byte alone refuses the file.
    constexpr qint64 kChunk = 64 * 1024;
    while (result.bytes.size() <= maxSize) {
        const qint64 wanted = std::min(kChunk, maxSize + 1 - result.bytes.size());
        const QByteArray chunk = file.read(wanted);
        if (chunk.isEmpty()) {
            break; // the end, or an error (checked below)
        }
        result.bytes += chunk;
    }
    if (file.error() != QFileDevice::NoError) {
        result.bytes.clear();
        result.reason = file.errorString();
        return result;
    }
    if (result.bytes.size() > maxSize) {
        result.bytes.clear();
        result.reason = QStringLiteral("the file is larger than %1 bytes").arg(maxSize);
        return result;
    }
    result.ok = true;
    return result;
}

bool IsOtherThanARegularFile(const QString& path) {
    const QFileInfo target(path);
    return target.exists() && !target.isFile();
}

} // namespace trivox::platform
