#include "platform/ManualLookup.h"

#include <QDir>
#include <QFileInfo>

namespace trivox::platform {

QStringList ManualFolders() {
    return {QDir::currentPath(), QStringLiteral(TRIVOX_BUILD_DATA_DIR),
            QStringLiteral(TRIVOX_INSTALL_DATA_DIR)};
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
