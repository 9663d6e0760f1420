/*
 * Builds the three file paths of a settings folder, reads start-up files whole under a size cap,
 * and writes the settings and image files. Writing goes through WriteOne, which checks the target
 * with IsOtherThanARegularFile before handing the bytes to WriteFileAtomically. WriteSettingsFiles
 * collects failures instead of stopping at the first one, so the caller gets one entry for each
 * file that was not written.
 */
#include "platform/SettingsFiles.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include "platform/AtomicFile.h"

namespace trivox::platform {

namespace {

const QString kSettingsName = QStringLiteral("trivox.ini");
const QString kTestSwitchName = QStringLiteral("test_qarvel.txt");
constexpr qint64 kMaxStartUpFileSize = 64 * 1024; // the largest is 620 bytes

// Returns nothing on success, or the path with a reason. The regular-file check runs first, so
// such a target never reaches WriteFileAtomically.
std::optional<SettingsWriteFailure> WriteOne(const QString& path, QByteArrayView bytes) {
    if (IsOtherThanARegularFile(path)) {
        return SettingsWriteFailure{path, QStringLiteral("not a regular file")};
    }
    const FileWriteResult result = WriteFileAtomically(path, bytes);
    if (!result.ok) {
        return SettingsWriteFailure{path, result.reason};
    }
    return std::nullopt;
}

} // namespace

SettingsPaths SettingsPathsIn(const QString& folder) {
    SettingsPaths paths;
    paths.folder = folder.isEmpty()
                       ? QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation)
                       : folder;
    const QDir dir(paths.folder);
    paths.settings = dir.filePath(kSettingsName);
    paths.image = dir.filePath("_" + kSettingsName);
    paths.testSwitch = dir.filePath(kTestSwitchName);
    return paths;
}

// The isFile check comes before any read, so a FIFO or device at this path is never opened. Every
// failure looks the same to the caller: an empty optional.
std::optional<QByteArray> ReadStartUpFile(const QString& path) {
    if (!QFileInfo(path).isFile()) {
        return std::nullopt;
    }
    FileReadResult read = ReadWholeFile(path, kMaxStartUpFileSize);
    if (!read.ok) {
        return std::nullopt;
    }
    return std::move(read.bytes);
}

std::vector<SettingsWriteFailure>
WriteSettingsFiles(const SettingsPaths& paths, QByteArrayView settings, QByteArrayView image) {
    // A failed mkpath shows again, with the system's reason, in each write below.
    QDir().mkpath(paths.folder);
    std::vector<SettingsWriteFailure> failures;
    // Settings first, then image. Each failure is appended, so the result holds zero, one or two
    // entries, and an empty vector means both files were written.
    for (const auto& [path, bytes] : {std::pair{paths.settings, settings}, {paths.image, image}}) {
        if (std::optional<SettingsWriteFailure> failure = WriteOne(path, bytes)) {
            failures.push_back(std::move(*failure));
        }
    }
    return failures;
}

} // namespace trivox::platform
