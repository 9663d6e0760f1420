#include "cli/FileFindings.h"

#include <QString>

#include <cstdio>

#include "cli/CheckedOutput.h"
#include "cli/Commands.h"
#include "lang/Messages.h"
#include "params/ParameterSet.h"
#include "params/Session.h"
#include "platform/AtomicFile.h"

namespace trivox::cli {

using namespace trivox::params;
using namespace trivox::files;
using namespace trivox::lang;
using namespace trivox::platform;

namespace {

std::string At(const std::string& path, std::size_t line) {
    return path + " line " + std::to_string(line) + ": ";
}

} // namespace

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
    file.content.assign(read.bytes.constData(), static_cast<std::size_t>(read.bytes.size()));
    DeviceImage defaults;
    LoadDefaults(defaults);
    file.report = LoadParameterFileOnto(file.content, defaults);
    if (!file.report.versionFound) {
        PrintError(MessageText(MsgFileVersionMismatch, language) + " " + path + ": " +
                   VersionProblemText(file.report));
        file.status = kExitUsageOrFile;
    }
    return file;
}

DeviceImage LayOver(const ParameterFileInput& file, DeviceImage base) {
    LoadParameterFileOnto(file.content, base);
    return base;
}

void PrintFileFindings(const ParameterFileInput& file, const std::string& keptFrom) {
    const ParameterFileReport& report = file.report;
    for (const ReducedNumber& n : report.reduced) {
        const std::string byte = n.storedAsWritten != n.stored
                                     ? " (byte " + std::to_string(n.stored) + ")"
                                     : std::string();
        PrintError(At(file.path, n.line) + n.keyword + " " + n.read +
                   " does not fit its field; stored as " + std::to_string(n.storedAsWritten) +
                   byte);
    }
    for (const IncompleteLine& line : report.incomplete) {
        PrintError(At(file.path, line.line) + line.keyword + " has " + std::to_string(line.found) +
                   " of its " + std::to_string(line.needed) +
                   " numbers; the file may be cut short");
    }
    if (report.endsInsideNumber) {
        PrintError(file.path +
                   ": ends inside a number, with no blank or line end after it; the file may be "
                   "cut short");
    }
    if (!report.missingKeywords.empty()) {
        std::string names;
        for (const std::string& keyword : report.missingKeywords) {
            names += (names.empty() ? "" : ", ") + keyword;
        }
        PrintError(file.path + ": no line for " + names + "; those keep " + keptFrom);
    }
}

bool PrintFieldsOutsideRanges(const std::string& path, const DeviceImage& image) {
    const std::vector<FieldOutOfRange> outside = FieldsOutsideTheirRanges(image);
    for (const FieldOutOfRange& f : outside) {
        PrintError(path + ": " + f.field + " is " + std::to_string(f.value) + ", outside " +
                   f.range);
    }
    return !outside.empty();
}

} // namespace trivox::cli
