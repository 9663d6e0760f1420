#pragma once
// The keyings of particular models fix the ignitions per revolution and the polarity; the
// Standard keying leaves both to the user.

#include <cstdint>

#include "params/DeviceImage.h"

namespace trivox::params {

enum class KeyingEffect : std::uint8_t {
    UserChooses, // Standard keying: both bytes come from the user's choice
    Fixed,       // a model's keying has just set both bytes
    Kept,        // a code without a rule: both bytes stay as they are
};

// What the keying code in `Bike` decides: codes 1 to 3 set `PocPalcu` 1 and `Polarita` 0
// (positive), 4 and 5 set `PocPalcu` 1 and `Polarita` 2 (self-search); 0 and codes above 5
// change nothing.
KeyingEffect ApplyKeyingRule(DeviceImage& image);

} // namespace trivox::params
