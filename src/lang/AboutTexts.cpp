/*
 * Gives the About window's caption for a language index. It also formats seconds since the epoch
 * as a date text and a time text in UTC, using std::chrono calendar types and snprintf.
 */
#include "lang/AboutTexts.h"

#include <array>
#include <chrono>
#include <cstdio>
#include <string_view>

#include "params/Session.h"

namespace trivox::lang {

using namespace trivox::params;

std::optional<std::string> AboutCaption(std::uint8_t languageIndex) {
    static constexpr std::array<std::string_view, kLanguageCount> kCaptions = {
        "About TRIVOX", "Über Programm TRIVOX", "Information TRIVOX", "O programu TRIVOX"};
    // An index of 4 or more gives nothing rather than being clamped to a known language.
    if (languageIndex >= kCaptions.size()) {
        return std::nullopt;
    }
    return std::string(kCaptions.at(languageIndex));
}

BuildStampTexts BuildStampFromEpoch(std::int64_t secondsSinceEpoch) {
    using namespace std::chrono;
    static constexpr std::array<std::string_view, 12> kMonths = {
        "Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    const sys_seconds moment{seconds{secondsSinceEpoch}};
    // floor, not truncation, so a negative moment lands on the previous day with a non-negative
    // time of day. For example, -1 gives Dec 31 1969 and 23:59:59.
    const sys_days day = floor<days>(moment);
    const year_month_day date{day};
    const hh_mm_ss clock{moment - day};

    // Longest texts: "Dec 31 -32767" and "23:59:59", each with its terminating zero.
    std::array<char, 24> dateText{};
    // "%2u" pads a one-digit day with a blank, so 2 October 2006 gives "Oct  2 2006".
    std::snprintf(dateText.data(), dateText.size(), "%s %2u %d",
                  kMonths.at(static_cast<unsigned>(date.month()) - 1).data(),
                  static_cast<unsigned>(date.day()), static_cast<int>(date.year()));
    std::array<char, 16> timeText{};
    std::snprintf(
        timeText.data(), timeText.size(), "%02d:%02d:%02d", static_cast<int>(clock.hours().count()),
        static_cast<int>(clock.minutes().count()), static_cast<int>(clock.seconds().count()));
    return {dateText.data(), timeText.data()};
}

} // namespace trivox::lang
