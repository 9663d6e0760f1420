#pragma once
// Where the help command finds the user manual of a language.

#include <QString>
#include <QStringList>

namespace trivox::platform {

// The folders looked in, in order: the current directory (where a manual beside the files the
// user works on wins), then the data folder of the build the tool comes from, then the tool's
// data folder of the installation.
QStringList ManualFolders();

// The path of the first folder's file of that name, a regular file or a link to one; empty when
// no folder has it.
QString FindManual(const QString& fileName, const QStringList& folders);

} // namespace trivox::platform
