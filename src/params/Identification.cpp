/*
 * Builds the version, date and time texts from fixed bytes of page 0, one character per digit
 * place. The version is the three-character name followed by a two-digit number. If the long text
 * at byte 16 starts with a non-zero byte, that text replaces the version. The date is the day, the
 * month from a lookup table, and a two-digit year printed after "20".
 */
#include "params/Identification.h"

#include <array>
#include <cstdint>

#include "params/ParameterFields.h"

namespace trivox::params {

namespace {

char Digit(int value) {
    return static_cast<char>('0' + value);
}

struct MonthChars {
    std::uint8_t code;
    char tens;
    char units;
};

// The month is stored as the low byte of the sum of the letters of its English abbreviation.
constexpr std::array<MonthChars, 12> kMonths{{
    {25, ' ', '1'},
    {13, ' ', '2'},
    {32, ' ', '3'},
    {35, ' ', '4'},
    {39, ' ', '5'},
    {45, ' ', '6'},
    {43, ' ', '7'},
    {29, ' ', '8'},
    {40, ' ', '9'},
    {38, '1', '0'},
    {51, '1', '1'},
    {12, '1', '2'},
}};

// An unknown code gives the month "00" instead of failing.
MonthChars MonthFromCode(std::uint8_t code) {
    for (const MonthChars& month : kMonths) {
        if (month.code == code) {
            return month;
        }
    }
    return {code, '0', '0'};
}

} // namespace

IdentificationTexts DecodeIdentification(const DeviceImage& image) {
    IdentificationTexts texts;

    for (std::size_t i = 0; i < field::FirmwareNameLength; ++i) {
        // The name bytes are copied as they are, with no stop at a zero byte.
        texts.VersionText.push_back(static_cast<char>(image[field::FirmwareName + i]));
    }
    const int number = image[field::FirmwareNumber];
    texts.VersionText.push_back(Digit(number / 10));
    texts.VersionText.push_back(Digit(number % 10));

    const int day = image[field::BuildDay];
    const MonthChars month = MonthFromCode(image[field::BuildMonthCode]);
    const int year = image[field::BuildYear];
    // A single-digit day is padded with a space, so day 5 gives " 5"; the hour and minute below
    // keep their leading zero instead.
    texts.DateText.push_back(day < 10 ? ' ' : Digit(day / 10));
    texts.DateText.push_back(Digit(day % 10));
    texts.DateText.push_back('.');
    texts.DateText.push_back(month.tens);
    texts.DateText.push_back(month.units);
    texts.DateText.push_back('.');
    texts.DateText.push_back('2');
    texts.DateText.push_back('0');
    texts.DateText.push_back(Digit(year / 10));
    texts.DateText.push_back(Digit(year % 10));

    const int hour = image[field::BuildHour];
    const int minute = image[field::BuildMinute];
    texts.TimeText = {Digit(hour / 10), Digit(hour % 10), ':', Digit(minute / 10),
                      Digit(minute % 10)};

    if (image[field::LongVersionText] != 0) {
        texts.VersionText.clear();
        for (std::size_t i = 0; i < field::LongVersionTextLength; ++i) {
            const std::uint8_t c = image[field::LongVersionText + i];
            // The long text stops at its first zero byte or after 30 bytes, whichever comes first.
            if (c == 0) {
                break;
            }
            texts.VersionText.push_back(static_cast<char>(c));
        }
    }
    return texts;
}

} // namespace trivox::params
