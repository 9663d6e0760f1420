#pragma once
// Which bytes of the set differ from another set (the unit's after a failed Verify, a file's),
// for marking the controls that show them.

#include <array>

#include "params/Colour.h"
#include "params/DeviceImage.h"

namespace trivox::ui {

using DifferingBytes = std::array<bool, params::kImageSize>;

inline constexpr params::Colour kDifferenceColour = params::Colour::Yellow;

} // namespace trivox::ui
