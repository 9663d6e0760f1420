/*
 * Checks the parameter image helpers against fixed byte values. LoadDefaults fills known fields
 * and leaves the rest alone. NormaliseParameterSet repairs the speed curve, the limiters and the
 * session's language and port. The code tables convert between user units, list items and stored
 * bytes. Each test builds its own DeviceImage, so no state passes between tests.
 */
#include <gtest/gtest.h>

#include <vector>

#include "params/ParameterCodes.h"
#include "params/ParameterFields.h"
#include "params/ParameterSet.h"

namespace trivox::test {

using namespace trivox::params;

namespace {

// Reads the RpmAdv byte of each curve point in order, so a whole curve can be compared against one
// vector.
std::vector<int> Curve(const DeviceImage& image) {
    std::vector<int> speeds;
    for (std::size_t k = 0; k < field::kCurvePoints; ++k) {
        speeds.push_back(image[field::RpmAdv(k)]);
    }
    return speeds;
}

TEST(LoadDefaults, WritesDefaultsAndKeepsKeyingInputsAndUninterpretedBytes) {
    DeviceImage image;
    // Filling with 0xAA first makes every byte LoadDefaults leaves alone still read 0xAA
    // afterwards. Such bytes stay distinguishable from the zeros the defaults write, for example
    // ZakazCteni.
    image.bytes.fill(0xAA);
    LoadDefaults(image);

    const std::vector<std::pair<std::size_t, int>> expected = {
        {field::PocetBodu, 2},
        {field::BaseAdv, 10},
        {field::Omez1, 100},
        {field::Omez2, 150},
        {field::Retard, 6},
        {field::Polarita, 2},
        {field::PocPalcu, 1},
        {field::LedRazeni, 120},
        {field::Clutch1, 20},
        {field::Clutch2, 100},
        {field::ZakazCteni, 0},
        {field::RpmPulsu, 1},
        {field::RpmKorekce, 100},
        {field::RevOutLedRazeni, 0},
        // Left alone:
        {field::Bike, 0xAA},
        {field::Input1, 0xAA},
        {field::Input2, 0xAA},
        {57, 0xAA},
        {58, 0xAA},
        {69, 0xAA},
        {0, 0xAA},
        {49, 0xAA},
    };
    for (const auto& [index, value] : expected) {
        EXPECT_EQ(image[index], value) << "byte " << index;
    }
    for (std::size_t k = 0; k < field::kCurvePoints; ++k) {
        // The default curve steps 10 per point, 10, 20, 30 and so on, each point with advance 10.
        EXPECT_EQ(image[field::RpmAdv(k)], 10 * (k + 1));
        EXPECT_EQ(image[field::Advance(k)], 10);
    }
}

TEST(NormaliseParameterSet, CurveCases) {
    struct Case {
        const char* name;
        std::vector<int> input;
        std::vector<int> expected;
    };
    // The expected curves rise strictly and stay inside a band that moves up one per point. All
    // zero is raised to 6+k and all 255 is lowered to 186+k, so the fifteenth point tops out at
    // 200. Valid points stay as they are. A tie or a drop is lifted to one above the point before
    // it, so 20, 20, 15 becomes 20, 21, 22.
    std::vector<Case> cases = {
        {"all zero",
         std::vector<int>(15, 0),
         {6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20}},
        {"all 255",
         std::vector<int>(15, 255),
         {186, 187, 188, 189, 190, 191, 192, 193, 194, 195, 196, 197, 198, 199, 200}},
        {"defaults stay",
         {10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 110, 120, 130, 140, 150},
         {10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 110, 120, 130, 140, 150}},
        {"ties and a drop",
         {20, 20, 15, 40, 50, 60, 70, 80, 90, 100, 110, 120, 130, 140, 150},
         {20, 21, 22, 40, 50, 60, 70, 80, 90, 100, 110, 120, 130, 140, 150}},
        {"pushed up to the top band",
         {186, 186, 186, 186, 186, 186, 186, 186, 186, 186, 186, 186, 186, 186, 186},
         {186, 187, 188, 189, 190, 191, 192, 193, 194, 195, 196, 197, 198, 199, 200}},
    };
    for (auto& c : cases) {
        DeviceImage image;
        // The cases hard-code 15 points, so they match Curve only while kCurvePoints is 15.
        for (std::size_t k = 0; k < 15; ++k) {
            image[field::RpmAdv(k)] = static_cast<std::uint8_t>(c.input[k]);
        }
        Session session;
        NormaliseParameterSet(image, session);
        EXPECT_EQ(Curve(image), c.expected) << c.name;
    }
}

TEST(NormaliseParameterSet, LimitersSessionAndUntouchedFields) {
    struct Case {
        int omez1, omez2, language, port;
        int omez1After, languageAfter, portAfter;
    };
    // Omez1 above Omez2 is lowered to Omez2: 160 and 150 give 150, and 255 and 0 give 0. A
    // language above 3 is reset to 0 and a port above 10 to 1. Language 3, port 10 and port 0 are
    // kept.
    const Case cases[] = {
        {160, 150, 0, 1, 150, 0, 1}, {100, 150, 3, 10, 100, 3, 10}, {150, 150, 4, 11, 150, 0, 1},
        {255, 0, 7, 12, 0, 0, 1},    {0, 0, 255, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        DeviceImage image;
        LoadDefaults(image);
        image[field::Omez1] = static_cast<std::uint8_t>(c.omez1);
        image[field::Omez2] = static_cast<std::uint8_t>(c.omez2);
        // These fields get odd values so the checks below can show that normalising leaves them as
        // set.
        image[field::PocetBodu] = 99;
        image[field::Advance(3)] = 200;
        image[field::Bike] = 3;
        Session session{static_cast<std::uint8_t>(c.language), static_cast<std::uint8_t>(c.port)};
        NormaliseParameterSet(image, session);
        EXPECT_EQ(image[field::Omez1], c.omez1After);
        EXPECT_EQ(image[field::Omez2], c.omez2);
        EXPECT_EQ(session.LanguageIndex, c.languageAfter);
        EXPECT_EQ(session.ComPort, c.portAfter);
        EXPECT_EQ(image[field::PocetBodu], 99);
        EXPECT_EQ(image[field::Advance(3)], 200);
        EXPECT_EQ(image[field::Bike], 3);
    }
}

TEST(ParameterCodes, ConversionsTruncateAndWrap) {
    // RpmToByte drops the remainder below a hundred: 1550 stores 15 and reads back as 1500.
    EXPECT_EQ(RpmToByte(1550), 15);
    EXPECT_EQ(ByteToRpm(RpmToByte(1550)), 1500);
    EXPECT_EQ(RpmToByte(25600), 0); // wraps modulo 256
    // MsToByte drops the last digit: 1255 stores 125 and reads back as 1250.
    EXPECT_EQ(MsToByte(1255), 125);
    EXPECT_EQ(ByteToMs(MsToByte(1255)), 1250);
    // Corrections are stored with an offset of 100, so -60 is 40 and 60 is 160. Bytes 0 to 255
    // read back as -100 to 155.
    EXPECT_EQ(CorrectionToByte(-60), 40);
    EXPECT_EQ(CorrectionToByte(60), 160);
    EXPECT_EQ(ByteToCorrection(0), -100);
    EXPECT_EQ(ByteToCorrection(255), 155);
}

TEST(ParameterCodes, ListCodes) {
    // An unknown code such as 5 reads back as item 0, while 255 maps to item 2.
    EXPECT_EQ(PocPalcuCodeFromItem(3), 0);
    EXPECT_EQ(PocPalcuCodeFromItem(0), 1);
    EXPECT_EQ(PocPalcuItemFromCode(0), 3);
    EXPECT_EQ(PocPalcuItemFromCode(1), 0);
    EXPECT_EQ(PocPalcuItemFromCode(5), 0);
    EXPECT_EQ(PocPalcuItemFromCode(255), 2);

    // Bike items 0 to 4 map to codes 0, 4, 1, 5, 2 and back. Codes 3 and 6 have no item, so
    // BikeItemFromCode gives an empty optional.
    const int codes[] = {0, 4, 1, 5, 2};
    for (int item = 0; item < 5; ++item) {
        EXPECT_EQ(BikeCodeFromItem(item), codes[item]);
        EXPECT_EQ(BikeItemFromCode(static_cast<std::uint8_t>(codes[item])), item);
    }
    EXPECT_FALSE(BikeItemFromCode(3).has_value());
    EXPECT_FALSE(BikeItemFromCode(6).has_value());
}

} // namespace
} // namespace trivox::test
