#include "cli/ParameterTable.h"

#include <sstream>
#include <string_view>
#include <vector>

#include "lang/ControlTexts.h"
#include "lang/Messages.h"
#include "params/ParameterCodes.h"
#include "params/ParameterFields.h"

namespace trivox::cli {

using namespace trivox::params;
using namespace trivox::lang;

namespace {

// Captions that are the same in every language.
constexpr std::string_view kKeyingCaption = "Type of keying";
constexpr std::string_view kClutchTimeCaption = "Clutch master time [ms]";
constexpr std::string_view kClutchPauseCaption = "Clutch master pause [ms]";
constexpr std::string_view kRpmCaption = "RPM";

class Captions {
  public:
    explicit Captions(std::uint8_t language) : texts_(ControlTexts(language)) {}

    std::string Caption(std::string_view target) const {
        return Find(target, TextProperty::Caption, 0);
    }
    std::string Item(std::string_view target, int item) const {
        return Find(target, TextProperty::Item, item);
    }
    // The item-th line of a whole item list, or the number itself when there is no such line.
    std::string ListItem(std::string_view target, int item) const {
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
        return text != nullptr ? WithoutMnemonic(*text) : std::string(target);
    }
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

// Pads by characters, not bytes, so that UTF-8 captions line up.
std::string Padded(const std::string& text, std::size_t width) {
    std::size_t characters = 0;
    for (const char c : text) {
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) {
            ++characters;
        }
    }
    return text + std::string(characters < width ? width - characters : 1, ' ');
}

} // namespace

std::string FormatParameterTable(const DeviceImage& image, std::uint8_t languageIndex) {
    const Captions captions(languageIndex);
    const std::string yes = MessageText(MsgYes, languageIndex);
    const std::string no = MessageText(MsgNo, languageIndex);
    constexpr std::size_t kWidth = 42;

    std::ostringstream out;
    auto row = [&](const std::string& caption, const std::string& value) {
        out << Padded(caption, kWidth) << value << '\n';
    };
    auto number = [](int value) { return std::to_string(value); };
    auto flag = [&](std::size_t index) { return image[index] != 0 ? yes : no; };

    const auto bikeItem = BikeItemFromCode(image[field::Bike]);
    row(std::string(kKeyingCaption), bikeItem ? std::string(kBikeItems.at(*bikeItem).text)
                                              : "code " + number(image[field::Bike]));
    row(MessageText(MsgPickup, languageIndex),
        captions.Item("ComboBoxPocPalcu", PocPalcuItemFromCode(image[field::PocPalcu])));
    row(captions.Caption("RadioGroupPolarita"),
        captions.ListItem("RadioGroupPolarita", image[field::Polarita]));
    row(captions.Caption("LabelBaseAdv"), number(image[field::BaseAdv]));
    row(captions.Caption("LabelOmez1"), number(ByteToRpm(image[field::Omez1])));
    row(captions.Caption("LabelOmez2"), number(ByteToRpm(image[field::Omez2])));
    row(captions.Caption("LabelRetard"), number(image[field::Retard]));
    row(captions.Caption("LabelLedRazeni"), number(ByteToRpm(image[field::LedRazeni])));
    row(captions.Caption("CheckBoxRevOutLedRazeni"), flag(field::RevOutLedRazeni));
    row(std::string(kClutchTimeCaption), number(ByteToMs(image[field::Clutch1])));
    row(std::string(kClutchPauseCaption), number(ByteToMs(image[field::Clutch2])));
    row(captions.Caption("RadioGroupInput1"),
        captions.ListItem("RadioGroupInput1", image[field::Input1]));
    row(captions.Caption("RadioGroupInput2"),
        captions.ListItem("RadioGroupInput2", image[field::Input2]));
    row(captions.Caption("CheckBoxZakazCteni"), flag(field::ZakazCteni));
    row(captions.Caption("GroupBoxRpm") + ": " + captions.Caption("LabelRpmPulsu"),
        number(image[field::RpmPulsu]));
    row(captions.Caption("GroupBoxRpm") + ": " + captions.Caption("LabelRpmKorekce"),
        number(ByteToCorrection(image[field::RpmKorekce])));

    const int points = image[field::PocetBodu];
    row(captions.Caption("LabelPocetBodu"), number(points));
    out << '\n'
        << Padded("", 4) << Padded(std::string(kRpmCaption), 8) << captions.Caption("LabelAdvance1")
        << '\n';
    const std::size_t shown = std::min<std::size_t>(points, field::kCurvePoints);
    for (std::size_t k = 0; k < shown; ++k) {
        out << Padded(number(static_cast<int>(k + 1)), 4)
            << Padded(number(ByteToRpm(image[field::RpmAdv(k)])), 8)
            << number(image[field::Advance(k)]) << '\n';
    }
    return out.str();
}

} // namespace trivox::cli
