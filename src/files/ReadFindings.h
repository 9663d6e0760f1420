#pragma once
// What the reader of a parameter file had to change or could not find, as lines for the user.
// trivox-cli prints them; the window shows them in a box after an open.

#include <string>
#include <vector>

#include "files/ParameterFile.h"
#include "params/DeviceImage.h"

namespace trivox::files {

// "PATH line N: BASE_ADV 300 does not fit its field; stored as 44", one line per number.
std::vector<std::string> ReducedNumberLines(const std::string& path,
                                            const ParameterFileReport& report);

// The lines cut short and a file ending inside a number: the file may hold less than was
// written.
std::vector<std::string> CutFileLines(const std::string& path, const ParameterFileReport& report);

// The keywords the file has no line for; empty when it has them all. `keptFrom` says where those
// fields' values come from ("the defaults", "the unit's values").
std::string MissingKeywordsLine(const std::string& path, const ParameterFileReport& report,
                                const std::string& keptFrom);

// "PATH: BaseAdv is 200, outside 0 to 40 degrees", one line per field outside its control's
// range.
std::vector<std::string> FieldsOutsideRangeLines(const std::string& path,
                                                 const params::DeviceImage& image);

} // namespace trivox::files
