#pragma once
// Where the window's three files live between runs, and how they are read at start-up and
// written at close: the settings file, the image file beside it and the test switch, all in the
// user's configuration folder of the tool.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <optional>
#include <vector>

namespace trivox::platform {

struct SettingsPaths {
    QString folder;
    QString settings;   // trivox.ini
    QString image;      // _trivox.ini, the settings file's name with '_' before it
    QString testSwitch; // test_qarvel.txt, only ever read
};

// folder empty: the user's configuration folder of the tool (~/.config/trivox on Linux).
SettingsPaths SettingsPathsIn(const QString& folder);

// The whole content of a regular file, or nothing when it is missing, unreadable or no regular
// file: files read at start-up fail silently, and a FIFO or a device put there must not stop
// the start.
std::optional<QByteArray> ReadStartUpFile(const QString& path);

struct SettingsWriteFailure {
    QString path;
    QString reason; // the system's reason
};

// Creates the folder when it is missing, then writes the settings file and the image file, each
// on its own and atomically: a failure of one does not stop the other, and neither replaces its
// old file unless every byte of the new one reached the disk. A target that exists and is no
// regular file is refused, not written (a FIFO without a reader would block the close).
std::vector<SettingsWriteFailure> WriteSettingsFiles(const SettingsPaths& paths,
                                                     QByteArrayView settings, QByteArrayView image);

} // namespace trivox::platform
