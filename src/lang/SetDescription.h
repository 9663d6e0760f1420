#pragma once
// The parameter set field by field, as the user knows it: the window's captions in a language and
// the values in user units (rpm, ms, degrees, list items). The parameter table of trivox-cli and
// every comparison of two sets (screen, unit, file) are made from it.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "params/DeviceImage.h"

namespace trivox::lang {

struct FieldText {
    std::string caption;
    std::string value;
    std::vector<std::size_t> bytes; // the image bytes the field shows
};

// The settings beside the curve, the number of points last, in the order of the parameter table.
std::vector<FieldText> DescribeSettings(const params::DeviceImage& image, std::uint8_t language);

// Curve point k (0-based): its speed, then its advance, captioned "Point n ...".
std::array<FieldText, 2> DescribeCurvePoint(const params::DeviceImage& image, std::size_t k,
                                            std::uint8_t language);

struct FieldDifference {
    std::string caption;
    std::string first;  // the value in the first set
    std::string second; // the value in the second set
    std::vector<std::size_t> bytes;
};

// Every field of the parameter page whose bytes differ between the two sets: the settings, then
// all 15 curve points (those beyond the number in use too: the unit holds them), then each byte
// no field shows, by its number. Bytes listed in `ignored` do not count. The identification page
// is not compared: no file holds it and no Verify compares it.
std::vector<FieldDifference> DifferingFields(const params::DeviceImage& first,
                                             const params::DeviceImage& second,
                                             std::uint8_t language,
                                             std::span<const std::size_t> ignored = {});

} // namespace trivox::lang
