#pragma once
// The parameter set as a readable table in user units, with the window's captions.

#include <cstdint>
#include <string>

#include "params/DeviceImage.h"

namespace trivox::cli {

std::string FormatParameterTable(const params::DeviceImage& image, std::uint8_t languageIndex);

} // namespace trivox::cli
