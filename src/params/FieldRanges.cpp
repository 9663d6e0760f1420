/*
 * Checks page 1 of an image against the ranges of the window's controls. Each byte named in the
 * rule table is turned into the value its control shows and compared with that rule's bounds. The
 * keying byte is not compared with bounds; it must match a code of the keying list. The two curve
 * rows are checked last, against the curve limits. The table follows bytes 50 to 68, and the
 * speeds (70 to 84) are checked before the advances (85 to 99), so the result lists fields in
 * image order.
 */
#include "params/FieldRanges.h"

#include <array>
#include <string_view>

#include "params/CurveRanges.h"
#include "params/ParameterCodes.h"
#include "params/ParameterFields.h"

namespace trivox::params {

namespace {

// How a byte is shown on its control.
enum class Unit : std::uint8_t { Plain, Rpm, Ms, Correction, BikeCode };

// One control's rule: the name used in the report, the field's image byte, how the byte is shown,
// and the inclusive bounds. The keying rule's bounds are never read, because its byte is matched
// against the keying list instead.
struct Rule {
    std::string_view name;
    std::size_t byte;
    Unit unit;
    int low; // in user units
    int high;
    std::string_view unitText; // after the range: "degrees", "rpm", ...
};

// Plain values and keying codes are the byte itself, while the others go through the codec; for
// example, Correction byte 130 gives 30 percent.
int UserValue(std::uint8_t b, Unit unit) {
    switch (unit) {
    case Unit::Rpm:
        return ByteToRpm(b);
    case Unit::Ms:
        return ByteToMs(b);
    case Unit::Correction:
        return ByteToCorrection(b);
    case Unit::Plain:
    case Unit::BikeCode:
        break;
    }
    return b;
}

// The controls' ranges. The spinners of speeds and times step by 100 rpm or 10 ms and the
// stored byte drops the remainder, so a byte is in range when its shown value is.
constexpr std::array<Rule, 17> kRules{{
    {"Bike", field::Bike, Unit::BikeCode, 0, 0, ""},
    {"PocetBodu", field::PocetBodu, Unit::Plain, 1, 15, "curve points"},
    {"BaseAdv", field::BaseAdv, Unit::Plain, 0, 40, "degrees"},
    {"Omez1", field::Omez1, Unit::Rpm, 999, 25000, "rpm"},
    {"Omez2", field::Omez2, Unit::Rpm, 999, 25000, "rpm"},
    {"Retard", field::Retard, Unit::Plain, 0, 25, "degrees"},
    {"Polarita", field::Polarita, Unit::Plain, 0, kPolaritaChoices - 1, "(choice)"},
    {"PocPalcu", field::PocPalcu, Unit::Plain, 0, kPocPalcuItems - 1, "(code)"},
    {"LedRazeni", field::LedRazeni, Unit::Rpm, 1000, 25000, "rpm"},
    {"Clutch1", field::Clutch1, Unit::Ms, 0, 2500, "ms"},
    {"Clutch2", field::Clutch2, Unit::Ms, 0, 2500, "ms"},
    {"Input1", field::Input1, Unit::Plain, 0, kInputChoices - 1, "(choice)"},
    {"Input2", field::Input2, Unit::Plain, 0, kInputChoices - 1, "(choice)"},
    {"ZakazCteni", field::ZakazCteni, Unit::Plain, 0, 1, "(off or on)"},
    {"RpmPulsu", field::RpmPulsu, Unit::Plain, 1, 6, "pulses per revolution"},
    {"RpmKorekce", field::RpmKorekce, Unit::Correction, -60, 60, "percent"},
    {"RevOutLedRazeni", field::RevOutLedRazeni, Unit::Plain, 0, 1, "(off or on)"},
}};

// Joins the bounds and appends the unit, so 1, 15 and "curve points" give "1 to 15 curve points";
// an empty unit adds no space.
std::string RangeText(int low, int high, std::string_view unitText) {
    std::string text = std::to_string(low) + " to " + std::to_string(high);
    if (!unitText.empty()) {
        text += " ";
        text += unitText;
    }
    return text;
}

std::string BikeCodesText() {
    std::string text = "one of the codes";
    for (std::size_t i = 0; i < kBikeItems.size(); ++i) {
        text += (i == 0 ? " " : ", ") + std::to_string(kBikeItems.at(i).code);
    }
    return text;
}

} // namespace

std::vector<FieldOutOfRange> FieldsOutsideTheirRanges(const DeviceImage& image) {
    std::vector<FieldOutOfRange> outside;
    for (const Rule& rule : kRules) {
        const std::uint8_t b = image[rule.byte];
        if (rule.unit == Unit::BikeCode) {
            if (!BikeItemFromCode(b)) {
                outside.push_back({std::string(rule.name), b, BikeCodesText()});
            }
            continue;
        }
        // For example, Omez1 byte 9 shows as 900 rpm, which is below 999, so it is reported with
        // the value 900.
        const int value = UserValue(b, rule.unit);
        if (value < rule.low || value > rule.high) {
            outside.push_back(
                {std::string(rule.name), value, RangeText(rule.low, rule.high, rule.unitText)});
        }
    }
    for (std::size_t k = 0; k < field::kCurvePoints; ++k) {
        const std::string point = "[" + std::to_string(k + 1) + "]";
        const int rpm = ByteToRpm(image[field::RpmAdv(k)]);
        if (rpm < kCurveRpmMinimum || rpm > kCurveRpmMaximum) {
            outside.push_back(
                {"RpmAdv" + point, rpm, RangeText(kCurveRpmMinimum, kCurveRpmMaximum, "rpm")});
        }
    }
    for (std::size_t k = 0; k < field::kCurvePoints; ++k) {
        const std::string point = "[" + std::to_string(k + 1) + "]";
        // The byte is unsigned and the minimum is 0, so only the upper bound can be broken.
        const int degrees = image[field::Advance(k)];
        if (degrees > kCurveAdvanceMaximum) {
            outside.push_back(
                {"Advance" + point, degrees, RangeText(0, kCurveAdvanceMaximum, "degrees")});
        }
    }
    return outside;
}

} // namespace trivox::params
