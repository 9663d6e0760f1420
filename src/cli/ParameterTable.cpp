/*
 * Formats a device image as plain text in two parts: each setting's caption padded to 42
 * characters and followed by its value, then a numbered table of the ignition curve with RPM and
 * advance columns. FormatDifferences lines up field captions the same way before the two values.
 */
#include "cli/ParameterTable.h"

#include <sstream>
#include <string_view>
#include <vector>

#include "lang/ControlTexts.h"
#include "lang/Messages.h"
#include "lang/SetDescription.h"
#include "params/ParameterCodes.h"
#include "params/ParameterFields.h"

namespace trivox::cli {

using namespace trivox::params;
using namespace trivox::lang;

namespace {

constexpr std::string_view kRpmCaption = "RPM";

// Pads by characters, not bytes, so that UTF-8 captions line up.
std::string Padded(const std::string& text, std::size_t width) {
    // Counts characters by skipping UTF-8 continuation bytes (top bits 10): a 7-letter caption
    // with one two-byte letter counts 7, and at width 42 it gets 35 blanks.
    std::size_t characters = 0;
    for (const char c : text) {
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) {
            ++characters;
        }
    }
    // A text already at or over the width still gets one blank, so the next column never touches
    // it.
    return text + std::string(characters < width ? width - characters : 1, ' ');
}

} // namespace

std::string FormatParameterTable(const DeviceImage& image, std::uint8_t languageIndex) {
    constexpr std::size_t kWidth = 42;
    std::ostringstream out;
    for (const FieldText& field : DescribeSettings(image, languageIndex)) {
        out << Padded(field.caption, kWidth) << field.value << '\n';
    }
    const std::vector<ControlText> texts = ControlTexts(languageIndex);
    const std::string* advanceCaption = FindControlText(texts, "LabelAdvance1");
    out << '\n'
        << Padded("", 4) << Padded(std::string(kRpmCaption), 8)
        << (advanceCaption != nullptr ? *advanceCaption : std::string()) << '\n';
    // The count byte in the image may be larger than the curve; in that case the rows stop at
    // kCurvePoints.
    const std::size_t shown = std::min<std::size_t>(image[field::PocetBodu], field::kCurvePoints);
    for (std::size_t k = 0; k < shown; ++k) {
        out << Padded(std::to_string(k + 1), 4)
            << Padded(std::to_string(ByteToRpm(image[field::RpmAdv(k)])), 8)
            << std::to_string(image[field::Advance(k)]) << '\n';
    }
    return out.str();
}

std::string FormatDifferences(const std::vector<FieldDifference>& differences) {
    constexpr std::size_t kWidth = 42;
    std::string out;
    for (const FieldDifference& difference : differences) {
        out += Padded(difference.caption, kWidth) + difference.first + " -> " + difference.second +
               "\n";
    }
    return out;
}

} // namespace trivox::cli
