/*
 * Writes the fixed PocPalcu and Polarita bytes for a model keying directly into the image, so the
 * caller must pass a writable image.
 */
#include "params/KeyingRule.h"

#include "params/ParameterFields.h"

namespace trivox::params {

namespace {

constexpr std::uint8_t kStandardKeying = 0;
constexpr std::uint8_t kLastPositiveKeying = 3;
constexpr std::uint8_t kLastModelKeying = 5;
constexpr std::uint8_t kOneIgnitionPerTurn = 1;
constexpr std::uint8_t kPositive = 0;
constexpr std::uint8_t kSelfSearch = 2;

} // namespace

KeyingEffect ApplyKeyingRule(DeviceImage& image) {
    const std::uint8_t bike = image[field::Bike];
    if (bike == kStandardKeying) {
        return KeyingEffect::UserChooses;
    }
    // Codes above 5 return before any write, so a set from a file keeps its own two bytes.
    if (bike > kLastModelKeying) {
        return KeyingEffect::Kept;
    }
    image[field::PocPalcu] = kOneIgnitionPerTurn;
    image[field::Polarita] = bike <= kLastPositiveKeying ? kPositive : kSelfSearch;
    return KeyingEffect::Fixed;
}

} // namespace trivox::params
