#pragma once
// A parameter file as the commands take it: read from disk, its version checked, laid over a
// base set, and what the reader found told on standard error.

#include <cstdint>
#include <string>
#include <vector>

#include "files/ParameterFile.h"
#include "params/DeviceImage.h"
#include "params/FieldRanges.h"

namespace trivox::cli {

struct ParameterFileInput {
    std::string path;
    std::string content;
    files::ParameterFileReport report; // the reading onto the defaults
    int status = 0; // the exit status (ExitStatus); not 0 when the file cannot be used (reported)
};

// Reads the file and checks its key line. A file that cannot be read or has no key with version
// 46 is reported on standard error with its reason.
ParameterFileInput ReadParameterFileInput(const std::string& path, std::uint8_t language);

// `base` with the file laid over it and normalised, as the tool does after opening a file: the
// bytes the file does not name keep the base's values.
params::DeviceImage LayOver(const ParameterFileInput& file, params::DeviceImage base);

// Standard error lines for the numbers that were reduced, the lines cut short, the end inside a
// number and the keywords missing. `keptFrom` says where the missing lines' values come from
// ("the defaults", "the unit's values").
void PrintFileFindings(const ParameterFileInput& file, const std::string& keptFrom);

// Standard error lines for the fields outside their control's range; returns whether any.
bool PrintFieldsOutsideRanges(const std::string& path, const params::DeviceImage& image);

// Whether the reader had to change or could not complete what the file says.
inline bool NeedsForce(const files::ParameterFileReport& report) {
    return !report.reduced.empty() || report.LooksCut();
}

} // namespace trivox::cli
