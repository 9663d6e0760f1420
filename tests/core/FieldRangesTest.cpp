/*
 * Checks FieldsOutsideTheirRanges, which reports each field of a device image whose byte lies
 * outside its allowed range. Each report gives the field's name, its value as the control shows it
 * and a range text, and the reports come in byte order. Every case starts from the default set, so
 * only the byte it changes can be reported.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "params/FieldRanges.h"
#include "params/ParameterFields.h"
#include "params/ParameterSet.h"

namespace trivox::test {

using namespace trivox::params;

namespace {

// Setting the unit's bytes to 255, the highest value a byte can hold, shows that they are not
// checked at all.
TEST(FieldsOutsideTheirRanges, TheDefaultSetIsInside) {
    DeviceImage image;
    LoadDefaults(image);
    EXPECT_TRUE(FieldsOutsideTheirRanges(image).empty());
    image[57] = 255; // the unit's own bytes have no range
    image[58] = 255;
    image[69] = 255;
    EXPECT_TRUE(FieldsOutsideTheirRanges(image).empty());
}

// The reported value is scaled the way the control shows it. Omez1 byte 9 reads as 900 rpm (times
// 100), Clutch1 byte 251 as 2510 ms (times 10), and RpmKorekce byte 39 as -61 percent (byte minus
// 100). A curve field is named with k plus one, so RpmAdv(14) is reported as RpmAdv[15].
TEST(FieldsOutsideTheirRanges, EachEdgeOfEachControl) {
    struct Case {
        std::size_t byte;
        std::uint8_t value;
        std::string expected; // "field value range", empty when inside
    };
    const std::vector<Case> cases = {
        {field::Bike, 5, ""},
        {field::Bike, 3, "Bike 3 one of the codes 0, 4, 1, 5, 2"},
        {field::Bike, 6, "Bike 6 one of the codes 0, 4, 1, 5, 2"},
        {field::PocetBodu, 0, "PocetBodu 0 1 to 15 curve points"},
        {field::PocetBodu, 15, ""},
        {field::PocetBodu, 16, "PocetBodu 16 1 to 15 curve points"},
        {field::BaseAdv, 40, ""},
        {field::BaseAdv, 200, "BaseAdv 200 0 to 40 degrees"},
        {field::Omez1, 9, "Omez1 900 999 to 25000 rpm"},
        {field::Omez2, 250, ""},
        {field::Omez2, 255, "Omez2 25500 999 to 25000 rpm"},
        {field::Retard, 26, "Retard 26 0 to 25 degrees"},
        {field::Polarita, 3, "Polarita 3 0 to 2 (choice)"},
        {field::PocPalcu, 4, "PocPalcu 4 0 to 3 (code)"},
        {field::LedRazeni, 9, "LedRazeni 900 1000 to 25000 rpm"},
        {field::Clutch1, 251, "Clutch1 2510 0 to 2500 ms"},
        {field::Clutch2, 250, ""},
        {field::Input1, 5, "Input1 5 0 to 4 (choice)"},
        {field::Input2, 4, ""},
        {field::ZakazCteni, 2, "ZakazCteni 2 0 to 1 (off or on)"},
        {field::RpmPulsu, 0, "RpmPulsu 0 1 to 6 pulses per revolution"},
        {field::RpmPulsu, 7, "RpmPulsu 7 1 to 6 pulses per revolution"},
        {field::RpmKorekce, 39, "RpmKorekce -61 -60 to 60 percent"},
        {field::RpmKorekce, 160, ""},
        {field::RpmKorekce, 161, "RpmKorekce 61 -60 to 60 percent"},
        {field::RevOutLedRazeni, 255, "RevOutLedRazeni 255 0 to 1 (off or on)"},
        {field::RpmAdv(0), 5, "RpmAdv[1] 500 600 to 20100 rpm"},
        {field::RpmAdv(14), 202, "RpmAdv[15] 20200 600 to 20100 rpm"},
        {field::Advance(0), 60, ""},
        {field::Advance(11), 200, "Advance[12] 200 0 to 60 degrees"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.byte);
        DeviceImage image;
        LoadDefaults(image);
        image[c.byte] = c.value;
        // All reports are joined into one string, so a case also fails if the single change makes
        // some other field report.
        std::string found;
        for (const FieldOutOfRange& f : FieldsOutsideTheirRanges(image)) {
            found += f.field + " " + std::to_string(f.value) + " " + f.range;
        }
        EXPECT_EQ(found, c.expected);
    }
}

// The bytes are set in the order Advance, BaseAdv, Input2, but the result must follow byte
// position, which puts BaseAdv first and Advance[3] last.
TEST(FieldsOutsideTheirRanges, ListsEveryFieldInByteOrder) {
    DeviceImage image;
    LoadDefaults(image);
    image[field::Advance(2)] = 61;
    image[field::BaseAdv] = 41;
    image[field::Input2] = 9;
    std::vector<std::string> names;
    for (const FieldOutOfRange& f : FieldsOutsideTheirRanges(image)) {
        names.push_back(f.field);
    }
    EXPECT_EQ(names, (std::vector<std::string>{"BaseAdv", "Input2", "Advance[3]"}));
}

} // namespace
} // namespace trivox::test
