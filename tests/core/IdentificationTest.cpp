/*
 * Checks how DecodeIdentification turns page-zero bytes into the version, date and time texts.
 * PageZero fills the three prefix bytes, the firmware number and the build fields. The cases
 * include out-of-range values, whose digits run past '9' rather than being clamped.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "params/Identification.h"
#include "params/ParameterFields.h"

namespace trivox::test {

using namespace trivox::params;

namespace {

// Every image has "ABC" in bytes 0 to 2 and firmware number 13, so every expected version text is
// "ABC13" unless a test changes those bytes.
DeviceImage PageZero(std::uint8_t day, std::uint8_t month, std::uint8_t year, std::uint8_t hour,
                     std::uint8_t minute) {
    DeviceImage image;
    image[0] = 'A';
    image[1] = 'B';
    image[2] = 'C';
    image[field::FirmwareNumber] = 13;
    image[field::BuildDay] = day;
    image[field::BuildMonthCode] = month;
    image[field::BuildYear] = year;
    image[field::BuildHour] = hour;
    image[field::BuildMinute] = minute;
    return image;
}

TEST(DecodeIdentification, Texts) {
    struct Case {
        DeviceImage image;
        IdentificationTexts expected;
    };
    const Case cases[] = {
        {PageZero(7, 38, 6, 14, 5), {"ABC13", " 7.10.2006", "14:05"}},
        {PageZero(5, 32, 6, 9, 7), {"ABC13", " 5. 3.2006", "09:07"}},
        {PageZero(31, 12, 99, 23, 59), {"ABC13", "31.12.2099", "23:59"}},
        {PageZero(10, 25, 0, 0, 0), {"ABC13", "10. 1.2000", "00:00"}},
        // A month code outside the table gives 00; values of 10 and more in a digit place run
        // past '9'.
        {PageZero(1, 99, 123, 200, 60), {"ABC13", " 1.00.20<3", "D0:60"}},
        {PageZero(0, 0, 0, 0, 0), {"ABC13", " 0.00.2000", "00:00"}},
    };
    // The streamed date text names the failing case in the gtest message.
    for (const Case& c : cases) {
        EXPECT_EQ(DecodeIdentification(c.image), c.expected) << c.expected.DateText;
    }
}

TEST(DecodeIdentification, FirmwareNumberDigitsRunPastNine) {
    DeviceImage image = PageZero(1, 25, 6, 1, 1);
    image[field::FirmwareNumber] = 255;
    // 255 splits into 25 tens and 5 units, so the tens place is the character '0' + 25 rather than
    // a digit.
    EXPECT_EQ(DecodeIdentification(image).VersionText, std::string("ABC") + char('0' + 25) + '5');
}

TEST(DecodeIdentification, LongVersionTextReplacesShortOne) {
    DeviceImage image = PageZero(1, 25, 6, 1, 1);
    const char* text = "TRX-CDI 4.6 long";
    // Only the characters are copied, without the terminator.
    std::memcpy(&image.bytes[field::LongVersionText], text, std::strlen(text));
    EXPECT_EQ(DecodeIdentification(image).VersionText, text);

    // Without a terminator it stops after 30 characters.
    for (std::size_t i = 0; i < 30; ++i) {
        // Fills the 30 characters from LongVersionText on with 'x', overwriting the earlier text.
        image[field::LongVersionText + i] = 'x';
    }
    // A non-terminator byte at index 46 must not reach the text, because decoding stops at 30
    // characters.
    image[46] = 'y';
    EXPECT_EQ(DecodeIdentification(image).VersionText, std::string(30, 'x'));
}

} // namespace
} // namespace trivox::test
