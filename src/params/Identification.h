#pragma once
// Decoding of the unit's identification page into the texts the window shows.

#include <string>

#include "params/DeviceImage.h"

namespace trivox::params {

struct IdentificationTexts {
    std::string VersionText; // up to 30 characters, raw bytes of the unit (Latin-1)
    std::string DateText;    // 10 characters, e.g. " 5. 3.2006"
    std::string TimeText;    // 5 characters, e.g. "09:07"

    friend bool operator==(const IdentificationTexts&, const IdentificationTexts&) = default;
};

// A digit place holding 10 or more yields the characters after '9', as the unit's own
// display does; the texts are formed from whatever page 0 holds.
IdentificationTexts DecodeIdentification(const DeviceImage& image);

} // namespace trivox::params
