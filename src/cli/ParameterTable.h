#pragma once
// The parameter set as a readable table in user units, with the window's captions.

#include <cstdint>
#include <string>
#include <vector>

#include "lang/SetDescription.h"
#include "params/DeviceImage.h"

namespace trivox::cli {

std::string FormatParameterTable(const params::DeviceImage& image, std::uint8_t languageIndex);

// One line for each differing field: the field, the first set's value, "->", the second's.
std::string FormatDifferences(const std::vector<lang::FieldDifference>& differences);

} // namespace trivox::cli
