#include "platform/ManualLookup.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace trivox::platform {

QStringList ManualFolders() {
    QStringList folders = {QDir::currentPath(), QStringLiteral(TRIVOX_BUILD_DATA_DIR),
                           QStringLiteral(TRIVOX_INSTALL_DATA_DIR)};
    // Installed under another prefix than the build was configured with (a package goes to /usr):
    // the data folder beside the program's own.
    if (QCoreApplication::instance() != nullptr) {
        const QString besideProgram =
            QDir(QCoreApplication::applicationDirPath()).filePath("../share/trivox");
        folders << QDir::cleanPath(besideProgram);
    }
    return folders;
}

QString FindManual(const QString& fileName, const QStringList& folders) {
    for (const QString& folder : folders) {
        const QFileInfo candidate(QDir(folder), fileName);
        if (candidate.isFile()) {
            return candidate.absoluteFilePath();
        }
    }
    return {};
}

} // namespace trivox::platform
