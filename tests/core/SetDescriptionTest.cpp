// Comparing two sets field by field, as the user reads them.

#include <gtest/gtest.h>

#include <array>

#include "lang/SetDescription.h"
#include "params/ParameterFields.h"
#include "params/ParameterSet.h"

namespace trivox::test {

using namespace trivox::params;
using namespace trivox::lang;

namespace {

// Each call gives a fresh default image, and both sides of every comparison start from one.
DeviceImage Defaults() {
    DeviceImage image;
    LoadDefaults(image);
    return image;
}

TEST(SetDescription, DifferingFieldsNameEachFieldWithBothValuesInUserUnits) {
    struct Change {
        std::size_t byte;
        std::uint8_t value;
    };
    struct Case {
        const char* what;
        std::vector<Change> changes;
        std::uint8_t language;
        std::vector<FieldDifference> expected;
    };
    // ZakazCteni is passed as a byte not to read, so changing it yields no difference.
    const std::size_t noReading[] = {field::ZakazCteni};
    // Values are shown in user units: Omez2 bytes 150 and 140 appear as 15000 and 14000. A Bike
    // code with no list item shows as "code 3". Differences come in field order, not change order,
    // so Bike comes before Input1. Point 12 is Advance(11), and it is compared even though only
    // two points are in use. Byte 58, which no field shows, is named by its number. The change to
    // byte 3 yields nothing.
    const Case cases[] = {
        {"equal sets", {}, 0, {}},
        {"a limiter, in rpm",
         {{field::Omez2, 140}},
         0,
         {{"Limiter [rpm]", "15000", "14000", {field::Omez2}}}},
        {"a list item and a keying code without an item",
         {{field::Input1, 3}, {field::Bike, 3}},
         0,
         {{"Type of keying", "Standard", "code 3", {field::Bike}},
          {"Input 1", "Off", "Retard", {field::Input1}}}},
        {"a point beyond the number in use, in German",
         {{field::Advance(11), 33}},
         1,
         {{"Punkt 12 Vorzündung [°]", "10", "33", {field::Advance(11)}}}},
        {"a byte no field shows; the identification page is not compared",
         {{58, 7}, {3, 45}},
         0,
         {{"Byte 58", "0", "7", {58}}}},
        {"an ignored byte", {{field::ZakazCteni, 1}}, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DeviceImage second = Defaults();
        for (const Change& change : c.changes) {
            second[change.byte] = change.value;
        }
        // The defaults are the first set, so first holds the default value in every expected
        // difference.
        const auto differences = DifferingFields(Defaults(), second, c.language, noReading);
        ASSERT_EQ(differences.size(), c.expected.size());
        for (std::size_t i = 0; i < differences.size(); ++i) {
            EXPECT_EQ(differences.at(i).caption, c.expected.at(i).caption);
            EXPECT_EQ(differences.at(i).first, c.expected.at(i).first);
            EXPECT_EQ(differences.at(i).second, c.expected.at(i).second);
            EXPECT_EQ(differences.at(i).bytes, c.expected.at(i).bytes);
        }
    }
}

} // namespace
} // namespace trivox::test
