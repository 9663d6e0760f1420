/*
 * Turns a device image into captioned, localised value texts and lists the fields in which two
 * images differ. Captions loads one language's control texts and finds captions, list items and
 * list lines by object name, falling back to the name itself. DescribeSettings and
 * DescribeCurvePoint pair each caption with a formatted value and the image bytes the value came
 * from. DifferingFields describes both images in the same order, matches their entries by position
 * and then adds any raw byte that no entry covers.
 */
#include "lang/SetDescription.h"

#include <algorithm>
#include <sstream>
#include <string_view>

#include "lang/ControlTexts.h"
#include "lang/Messages.h"
#include "params/ParameterCodes.h"
#include "params/ParameterFields.h"

namespace trivox::lang {

using namespace trivox::params;

namespace {

// Captions that are the same in every language.
constexpr std::string_view kKeyingCaption = "Type of keying";
constexpr std::string_view kClutchTimeCaption = "Clutch master time [ms]";
constexpr std::string_view kClutchPauseCaption = "Clutch master pause [ms]";
constexpr std::string_view kRpmCaption = "RPM";

class Captions {
  public:
    // Builds the whole ControlTexts list on every construction. Each Describe call makes its own
    // Captions, so one DifferingFields call builds 2 + 2 × kCurvePoints such lists.
    explicit Captions(std::uint8_t language) : texts_(ControlTexts(language)) {}

    std::string Caption(std::string_view target) const {
        return Find(target, TextProperty::Caption, 0);
    }
    std::string Item(std::string_view target, int item) const {
        return Find(target, TextProperty::Item, item);
    }
    // The item-th line of a whole item list, or the number itself when there is no such line.
    std::string ListItem(std::string_view target, int item) const {
        // With no Items text, Find returns the target name, so item 0 yields that name as the only
        // line and any other item yields its number. Example: the text "A\nB" with item 1 gives
        // "B"; with item 5 it gives "5".
        std::istringstream lines(Find(target, TextProperty::Items, 0));
        std::string line;
        for (int i = 0; std::getline(lines, line); ++i) {
            if (i == item) {
                return line;
            }
        }
        return std::to_string(item);
    }

  private:
    std::string Find(std::string_view target, TextProperty property, int item) const {
        const std::string* text = FindControlText(texts_, target, property, item);
        // A missing text falls back to the object name, so the caption reads, for example,
        // "LabelOmez1" rather than being empty.
        return text != nullptr ? WithoutMnemonic(*text) : std::string(target);
    }
    // Drops every '&', so a literal "&&" in a caption disappears entirely instead of becoming one
    // '&'.
    static std::string WithoutMnemonic(const std::string& text) {
        std::string plain;
        for (const char c : text) {
            if (c != '&') {
                plain.push_back(c);
            }
        }
        return plain;
    }

    std::vector<ControlText> texts_;
};

std::string Number(int value) {
    return std::to_string(value);
}

// A message with "%1" in it, the number put in its place.
std::string WithNumber(MsgKey key, std::size_t number, std::uint8_t language) {
    // Only the first "%1" is replaced. A text without the marker comes back unchanged.
    std::string text = MessageText(key, language);
    const std::size_t at = text.find("%1");
    if (at != std::string::npos) {
        text.replace(at, 2, std::to_string(number));
    }
    return text;
}

} // namespace

std::vector<FieldText> DescribeSettings(const DeviceImage& image, std::uint8_t language) {
    const Captions captions(language);
    const std::string yes = MessageText(MsgYes, language);
    const std::string no = MessageText(MsgNo, language);
    // Any nonzero byte reads as the language's Yes; only zero reads as No.
    auto flag = [&](std::size_t index) { return image[index] != 0 ? yes : no; };

    // A bike code with no matching item reads as "code " followed by its number. The pick-up code
    // is mapped only when it is below kPocPalcuItems.
    const auto bikeItem = BikeItemFromCode(image[field::Bike]);
    const std::uint8_t ignitions = image[field::PocPalcu];
    // DifferingFields pairs entries by position, so this list must have the same order and count
    // for every image, which its fixed shape gives.
    return {
        {std::string(kKeyingCaption),
         bikeItem ? std::string(kBikeItems.at(*bikeItem).text)
                  : "code " + Number(image[field::Bike]),
         {field::Bike}},
        {MessageText(MsgPickup, language),
         ignitions < kPocPalcuItems
             ? captions.Item("ComboBoxPocPalcu", PocPalcuItemFromCode(ignitions))
             : "code " + Number(ignitions),
         {field::PocPalcu}},
        {captions.Caption("RadioGroupPolarita"),
         captions.ListItem("RadioGroupPolarita", image[field::Polarita]),
         {field::Polarita}},
        {captions.Caption("LabelBaseAdv"), Number(image[field::BaseAdv]), {field::BaseAdv}},
        {captions.Caption("LabelOmez1"), Number(ByteToRpm(image[field::Omez1])), {field::Omez1}},
        {captions.Caption("LabelOmez2"), Number(ByteToRpm(image[field::Omez2])), {field::Omez2}},
        {captions.Caption("LabelRetard"), Number(image[field::Retard]), {field::Retard}},
        {captions.Caption("LabelLedRazeni"),
         Number(ByteToRpm(image[field::LedRazeni])),
         {field::LedRazeni}},
        {captions.Caption("CheckBoxRevOutLedRazeni"),
         flag(field::RevOutLedRazeni),
         {field::RevOutLedRazeni}},
        {std::string(kClutchTimeCaption),
         Number(ByteToMs(image[field::Clutch1])),
         {field::Clutch1}},
        {std::string(kClutchPauseCaption),
         Number(ByteToMs(image[field::Clutch2])),
         {field::Clutch2}},
        {captions.Caption("RadioGroupInput1"),
         captions.ListItem("RadioGroupInput1", image[field::Input1]),
         {field::Input1}},
        {captions.Caption("RadioGroupInput2"),
         captions.ListItem("RadioGroupInput2", image[field::Input2]),
         {field::Input2}},
        {captions.Caption("CheckBoxZakazCteni"), flag(field::ZakazCteni), {field::ZakazCteni}},
        {captions.Caption("GroupBoxRpm") + ": " + captions.Caption("LabelRpmPulsu"),
         Number(image[field::RpmPulsu]),
         {field::RpmPulsu}},
        {captions.Caption("GroupBoxRpm") + ": " + captions.Caption("LabelRpmKorekce"),
         Number(ByteToCorrection(image[field::RpmKorekce])),
         {field::RpmKorekce}},
        {captions.Caption("LabelPocetBodu"), Number(image[field::PocetBodu]), {field::PocetBodu}},
    };
}

std::array<FieldText, 2> DescribeCurvePoint(const DeviceImage& image, std::size_t k,
                                            std::uint8_t language) {
    const Captions captions(language);
    // k is zero-based but the caption is one-based: k = 0 gives "Point 1 RPM" in English.
    const std::string point = WithNumber(MsgCurvePoint, k + 1, language) + " ";
    return {{
        {point + std::string(kRpmCaption),
         Number(ByteToRpm(image[field::RpmAdv(k)])),
         {field::RpmAdv(k)}},
        {point + captions.Caption("LabelAdvance1"),
         Number(image[field::Advance(k)]),
         {field::Advance(k)}},
    }};
}

std::vector<FieldDifference> DifferingFields(const DeviceImage& first, const DeviceImage& second,
                                             std::uint8_t language,
                                             std::span<const std::size_t> ignored) {
    // A byte counts only when the two images disagree on it and its index is not in ignored.
    auto differs = [&](std::size_t index) {
        return first[index] != second[index] &&
               std::find(ignored.begin(), ignored.end(), index) == ignored.end();
    };
    std::vector<FieldText> firstFields = DescribeSettings(first, language);
    std::vector<FieldText> secondFields = DescribeSettings(second, language);
    for (std::size_t k = 0; k < field::kCurvePoints; ++k) {
        for (FieldText& text : DescribeCurvePoint(first, k, language)) {
            firstFields.push_back(std::move(text));
        }
        for (FieldText& text : DescribeCurvePoint(second, k, language)) {
            secondFields.push_back(std::move(text));
        }
    }

    std::vector<FieldDifference> differences;
    // Marks every byte that some entry covers, whether or not it differs, so the raw-byte pass
    // skips it.
    std::array<bool, kImageSize> shown{};
    for (std::size_t i = 0; i < firstFields.size(); ++i) {
        const FieldText& field = firstFields.at(i);
        for (const std::size_t index : field.bytes) {
            shown.at(index) = true;
        }
        // An entry is reported once if any of its bytes differs. Its second value is taken from
        // the same position in the other image's list.
        if (std::any_of(field.bytes.begin(), field.bytes.end(), differs)) {
            differences.push_back(
                {field.caption, field.value, secondFields.at(i).value, field.bytes});
        }
    }
    // Bytes below kPageSize are never reported raw. An uncovered byte is captioned with its index
    // itself, not one-based, and both of its values are shown in decimal.
    for (std::size_t index = kPageSize; index < kImageSize; ++index) {
        if (!shown.at(index) && differs(index)) {
            differences.push_back({WithNumber(MsgImageByte, index, language),
                                   Number(first[index]),
                                   Number(second[index]),
                                   {index}});
        }
    }
    return differences;
}

} // namespace trivox::lang
