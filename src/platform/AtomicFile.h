#pragma once
// Whole files on disk: written so that a failure leaves the old file as it was, read with a
// reason when they cannot be.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <string_view>

namespace trivox::platform {

struct FileWriteResult {
    bool ok = false;
    QString reason; // the system's reason when the write failed
};

struct FileReadResult {
    bool ok = false;
    QByteArray bytes;
    QString reason; // the system's reason when the read failed
};

// Replaces the regular file at path (after following links) by bytes, or leaves it untouched and
// says why not. A target that exists and is no regular file (a device such as /dev/null, a FIFO)
// is written in place instead, never replaced; every write and the close are checked.
FileWriteResult WriteFileAtomically(const QString& path, QByteArrayView bytes);

// Empty when WriteFileAtomically(path, ...) can be expected to get through its first steps (the
// target's folder exists and is writable, or the target is a writable device or pipe);
// otherwise why not. For checking before a long operation whose result would be lost.
QString WhyPathIsNotWritable(const QString& path);

// Files the tool reads are a few kilobytes; a larger one is refused rather than read into memory.
// At most maxSize + 1 bytes are ever read, whatever size the file reports (devices and pipes
// report 0), so /dev/zero is refused and a pipe with a writer is read to its end.
inline constexpr qint64 kMaxReadFileSize = qint64{16} * 1024 * 1024;

FileReadResult ReadWholeFile(const QString& path, qint64 maxSize = kMaxReadFileSize);

// Something other than a regular file stands at path (a device, a FIFO, a folder): no parameter
// file, settings file or log, since opening a FIFO waits for its other end.
bool IsOtherThanARegularFile(const QString& path);

// The bytes of a file read, for the core's readers.
inline std::string_view BytesView(const QByteArray& bytes) {
    return {bytes.constData(), static_cast<std::size_t>(bytes.size())};
}

} // namespace trivox::platform
