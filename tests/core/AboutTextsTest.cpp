#include <gtest/gtest.h>

#include "lang/AboutTexts.h"

namespace trivox::test {

using namespace trivox::lang;

namespace {

TEST(AboutTexts, BuildMomentInTheFixedDateAndTimeForms) {
    struct Case {
        std::int64_t epoch;
        const char* date;
        const char* time;
    };
    const Case cases[] = {
        {0, "Jan  1 1970", "00:00:00"},
        {1159797240, "Oct  2 2006", "13:54:00"}, // one-digit day: a blank before it
        {1709251199, "Feb 29 2024", "23:59:59"}, // a leap day, the last second of the day
        {1709251200, "Mar  1 2024", "00:00:00"},
        {1767225599, "Dec 31 2025", "23:59:59"},
        {4102444800, "Jan  1 2100", "00:00:00"}, // past 2038: 64-bit seconds
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.epoch);
        const BuildStampTexts texts = BuildStampFromEpoch(c.epoch);
        EXPECT_EQ(texts.date, c.date);
        EXPECT_EQ(texts.time, c.time);
    }
}

// The captions of the four languages are checked on the window (AboutWindowTest).
TEST(AboutTexts, AnUnknownLanguageLeavesTheCaptionAsItWas) {
    EXPECT_EQ(AboutCaption(4), std::nullopt);
    EXPECT_EQ(AboutCaption(255), std::nullopt);
}

} // namespace
} // namespace trivox::test
