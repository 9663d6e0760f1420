#pragma once
// The ranges of the window's controls, applied to a stored parameter set. The window can only
// send values its controls hold; a set from a file or another program may hold anything, so
// whatever sends a set without the window checks it against the same ranges first.

#include <string>
#include <vector>

#include "params/DeviceImage.h"

namespace trivox::params {

// One field whose stored byte, shown in user units, lies outside its control's range.
struct FieldOutOfRange {
    std::string field; // the field's name, with the curve point: "BaseAdv", "Advance[3]"
    int value = 0;     // in user units (rpm, degrees, ms, percent; the code of a choice)
    std::string range; // what the control allows, in the same units: "0 to 40 degrees"
};

// Every field of page 1 outside its control's range, in image byte order. The bytes the tool
// does not interpret (57, 58, 69) have no range.
std::vector<FieldOutOfRange> FieldsOutsideTheirRanges(const DeviceImage& image);

} // namespace trivox::params
