/*
 * Tests ApplyKeyingRule, which, depending on the keying code, either fixes the ignition count and
 * polarity in the image or leaves them alone, and reports which of the two it did. Each case
 * compares the whole image, so the rule may change no byte other than those two.
 */
#include <gtest/gtest.h>

#include "params/KeyingRule.h"
#include "params/ParameterFields.h"
#include "params/ParameterSet.h"

namespace trivox::test {

using namespace trivox::params;

namespace {

// Code 0 leaves the choice to the user, codes 1 to 5 fix one ignition and a polarity, and any
// other code keeps the values.
TEST(KeyingRule, ModelKeyingsFixIgnitionsAndPolarityOtherCodesLeaveBoth) {
    struct Case {
        std::uint8_t bike;
        KeyingEffect effect;
        std::uint8_t ignitions;
        std::uint8_t polarity;
    };
    // Before each case the set holds camshaft (0) and Negative (1), which no rule chooses.
    const Case cases[] = {
        {0, KeyingEffect::UserChooses, 0, 1}, {1, KeyingEffect::Fixed, 1, 0},
        {2, KeyingEffect::Fixed, 1, 0},       {3, KeyingEffect::Fixed, 1, 0},
        {4, KeyingEffect::Fixed, 1, 2},       {5, KeyingEffect::Fixed, 1, 2},
        {6, KeyingEffect::Kept, 0, 1},        {255, KeyingEffect::Kept, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "keying " << int{c.bike});
        DeviceImage image;
        LoadDefaults(image);
        image[field::Bike] = c.bike;
        image[field::PocPalcu] = 0;
        image[field::Polarita] = 1;
        // The expected image is the starting image with only the ignition and polarity bytes
        // replaced.
        DeviceImage expected = image;
        expected[field::PocPalcu] = c.ignitions;
        expected[field::Polarita] = c.polarity;

        EXPECT_EQ(ApplyKeyingRule(image), c.effect);
        EXPECT_EQ(image, expected); // no other byte moves, the keying code included
    }
}

} // namespace
} // namespace trivox::test
