/*
 * Reads a parameter file, checks its version by reading it onto the defaults, and lays it over a
 * base set. What the reader found and which fields fall outside their ranges are printed on
 * standard error.
 */
#include "cli/FileFindings.h"

#include <QString>

#include <cstdio>

#include "cli/CheckedOutput.h"
#include "cli/Commands.h"
#include "files/ReadFindings.h"
#include "lang/Messages.h"
#include "params/ParameterSet.h"
#include "params/Session.h"
#include "platform/AtomicFile.h"

namespace trivox::cli {

using namespace trivox::params;
using namespace trivox::files;
using namespace trivox::lang;
using namespace trivox::platform;

ParameterFileInput ReadParameterFileInput(const std::string& path, std::uint8_t language) {
    ParameterFileInput file;
    file.path = path;
    const FileReadResult read = ReadWholeFile(QString::fromStdString(path));
    if (!read.ok) {
        PrintError(MessageText(MsgOpenFileError, language) + " " + path + ": " +
                   read.reason.toStdString());
        file.status = kExitUsageOrFile;
        return file;
    }
    // The bytes are kept so that LayOver can read them again onto another base without going back
    // to the disk.
    file.content.assign(read.bytes.constData(), static_cast<std::size_t>(read.bytes.size()));
    DeviceImage defaults;
    LoadDefaults(defaults);
    // The report comes from reading onto the defaults. When no version is found, the content and
    // report are still returned, but with the error status.
    file.report = LoadParameterFileOnto(file.content, defaults);
    if (!file.report.versionFound) {
        PrintError(MessageText(MsgFileVersionMismatch, language) + " " + path + ": " +
                   VersionProblemText(file.report));
        file.status = kExitUsageOrFile;
    }
    return file;
}

DeviceImage LayOver(const ParameterFileInput& file, DeviceImage base) {
    // base is a copy, so the caller's set stays as it was. The report of this second reading is
    // dropped, and the one made against the defaults stands.
    LoadParameterFileOnto(file.content, base);
    return base;
}

void PrintFileFindings(const ParameterFileInput& file, const std::string& keptFrom) {
    for (const std::string& line : ReducedNumberLines(file.path, file.report)) {
        PrintError(line);
    }
    for (const std::string& line : CutFileLines(file.path, file.report)) {
        PrintError(line);
    }
    if (const std::string line = MissingKeywordsLine(file.path, file.report, keptFrom);
        !line.empty()) {
        PrintError(line);
    }
}

bool PrintFieldsOutsideRanges(const std::string& path, const DeviceImage& image) {
    const std::vector<std::string> lines = FieldsOutsideRangeLines(path, image);
    for (const std::string& line : lines) {
        PrintError(line);
    }
    // True when any line was printed, which lets program refuse to send the set.
    return !lines.empty();
}

} // namespace trivox::cli
